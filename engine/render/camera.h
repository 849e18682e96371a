#pragma once
/// The perspective camera: what part of the world is seen, from where, and into which picture.
///
/// The camera looks along its object's forward (+z) with its up (+y), in the left-handed world (x right,
/// y up, z away from the viewer). It draws every render component whose object's layer is in its culling
/// mask into its target texture, or onto the screen when it has none; enabled cameras draw in ascending
/// Depth(). With a post material, the camera's picture is first drawn offscreen and then through that
/// material (a full-screen shader, see Shader::FullScreen) into the target.
///
/// Coordinates: screen points are pixels of the camera's target with (0, 0) at the bottom-left corner;
/// viewport points run 0..1 over it; the z of either is the distance in world units in front of the
/// camera (along its forward axis).

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/render/ray.h"
#include "engine/render/render_component.h"

namespace engine {

class Material;
class RenderTarget;

enum class CameraClear : std::uint8_t {
    SolidColor,  ///< clear colour and depth to the background colour first
    DepthOnly,   ///< draw over what earlier cameras drew
    Nothing
};

class Camera : public Behaviour {
public:
    static constexpr std::uint32_t EVERYTHING = 0xffffffffu;

    /// Vertical field of view in degrees, kept within [1, 179].
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    /// Distances of the clip planes in world units; near is kept above 0 and far beyond near.
    float NearClipPlane() const { return near_; }
    float FarClipPlane() const { return far_; }
    void SetClipPlanes(float nearPlane, float farPlane);

    /// Bit n set: objects on layer n are drawn.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool SeesLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((cullingMask_ >> layer) & 1u) != 0;
    }

    const Color& BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
    CameraClear ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClear flags) { clearFlags_ = flags; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    /// The picture drawn into; nullptr draws onto the screen.
    const std::shared_ptr<RenderTarget>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTarget> target) { target_ = std::move(target); }
    /// The full-screen material the frame is drawn through after the camera rendered; nullptr: none.
    const std::shared_ptr<Material>& PostMaterial() const { return postMaterial_; }
    void SetPostMaterial(std::shared_ptr<Material> material) { postMaterial_ = std::move(material); }

    /// Size of the target in pixels: the target texture's, else the screen's (Context::screen).
    int PixelWidth() const;
    int PixelHeight() const;
    /// Width over height of the target.
    float Aspect() const;

    Mat4 WorldToCameraMatrix() const;
    Mat4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
    Mat4 ProjectionMatrix(float aspect) const;
    /// Everything a render component needs to draw for this camera, into its own target.
    CameraView MakeView() const { return MakeView(PixelWidth(), PixelHeight()); }
    /// The same for a target of the given size (the renderer's output target).
    CameraView MakeView(int pixelWidth, int pixelHeight) const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// The ray from the near plane through the screen point (pixels, z ignored).
    Ray ScreenPointToRay(const Vec3& screen) const;
    /// The ray from the near plane through the viewport point (z ignored).
    Ray ViewportPointToRay(const Vec3& viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float TanHalfFov() const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    std::uint32_t cullingMask_ = EVERYTHING;
    Color backgroundColor_ = Color::FromBytes(49, 77, 121);
    CameraClear clearFlags_ = CameraClear::SolidColor;
    float depth_ = 0.0f;
    std::shared_ptr<RenderTarget> target_;
    std::shared_ptr<Material> postMaterial_;
};

}  // namespace engine
