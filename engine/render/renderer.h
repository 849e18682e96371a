#pragma once
/// The frame renderer: draws what every enabled camera sees, then each camera's post pass.
///
/// Per frame (Render, called by the frame loop after the late call-ins, with the GL context current):
/// enabled cameras are drawn in ascending depth; for each, the registered render components on layers in
/// its culling mask are collected, sorted (opaque queues by shader and near to far, then transparent ones
/// far to near) and drawn into the camera's target texture, or onto the screen (the default framebuffer,
/// Context::screen pixels), or into the output target when one is set. A camera with a post material draws
/// into an offscreen picture first and then through the material into its target. Screen overlays (the UI,
/// see screen_overlay.h) are drawn last, over the screen or the output target.
///
/// GL objects are made on first use; the renderer owns them all and frees them when it is destroyed, so
/// destroy it while its GL context is still current (before the window backend closes). A warm frame makes
/// no heap allocation. Without a GL 3.3 (desktop) or 3.0 (ES) context the first Render logs one error line
/// and every Render draws nothing.

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/render_component.h"

namespace engine {

class Camera;
class GpuResources;
class RenderTarget;
class ScreenOverlay;
struct GpuProgram;

class Renderer : public FrameRenderer {
public:
    /// What the last frame cost.
    struct Stats {
        int cameras = 0;
        int drawCalls = 0;
        /// Meshes and textures uploaded, shader programs built and targets made for the first time (or
        /// again, once changed) in the frame: 0 on a frame after Prepare, unless something new appeared.
        int uploads = 0;
        /// CPU seconds spent collecting, building streamed geometry and sorting (no GL calls).
        double prepareSeconds = 0.0;
        /// Seconds for the whole frame, GL submission included (the GPU may still be working after it).
        double frameSeconds = 0.0;
    };

    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Render() override;
    /// Draws every camera's view into a 1 x 1 picture nobody sees: the meshes, the textures (mipmaps made)
    /// and the shader programs the next frame draws with are uploaded and built now, and the driver makes
    /// the code of each drawing state, instead of at their first bind in the middle of a frame. The
    /// overlays (the UI) are left out: their pictures are laid out for the screen's size.
    void Prepare() override;
    /// Prepare in steps of about PREPARE_STEP_SECONDS of the main thread a frame (an item that takes
    /// longer, such as a large picture drawn by code, ends its step), in the order the cameras draw; the
    /// cameras' full-size pictures are made too. Without a GL context there is nothing to prepare.
    void BeginPreparation() override;
    bool Preparing() const override { return preparing_; }
    static constexpr double PREPARE_STEP_SECONDS = 0.008;

    /// Cameras without a target texture draw into `target` instead of the screen (nullptr: the screen).
    /// Camera conversions use the screen size, so give the target the screen's size.
    void SetOutputTarget(std::shared_ptr<RenderTarget> target) { output_ = std::move(target); }
    const std::shared_ptr<RenderTarget>& OutputTarget() const { return output_; }

    /// Reads the target's pixels into `image` (resized to fit; reused, so a steady size allocates nothing).
    /// False, with one error line, when there is no GL context or the target was never drawn into.
    bool ReadPixels(const std::shared_ptr<RenderTarget>& target, Image& image);

    /// Samples a pixel for the cameras that clear to a colour (the scene); 0 or 1: none. The scene is drawn
    /// into a multisampled picture and resolved, so its edges are smooth in a window, in a target and through
    /// a post pass alike. Clamped to what the context offers; a context that refuses it draws without, with
    /// one info line.
    void SetMultisampling(int samples) { samples_ = samples; }
    int Multisampling() const { return samples_; }
    static constexpr int DEFAULT_SAMPLES = 4;

    const Stats& LastFrame() const { return stats_; }
    /// Whether a usable GL context was found (false before the first Render).
    bool Ready() const { return gpu_ != nullptr; }

private:
    using Clock = std::chrono::steady_clock;
    /// What a camera draws into: the final framebuffer, the picture a post pass reads (`sceneColor`), and
    /// the framebuffer the items go to (multisampled when the camera clears); all made when missing.
    struct CameraTargets {
        unsigned finalFramebuffer = 0, sceneFramebuffer = 0, sceneColor = 0, drawFramebuffer = 0;
        int width = 0, height = 0;
        const Material* post = nullptr;
        bool ok = false;
    };
    static constexpr std::size_t ALL_DRAWN = static_cast<std::size_t>(-1);

    bool Initialise();
    /// `into` when given, else the camera's target texture or the output.
    CameraTargets TargetsFor(const Camera& camera, const std::shared_ptr<RenderTarget>* into);
    /// Draws the camera's items from `first` on, into `into` when given, else into the camera's target
    /// texture or the output. With a `deadline`, stops after the first item that ends past it and answers
    /// the index of the next one; ALL_DRAWN once every item and the post pass are drawn.
    std::size_t RenderCamera(const Camera& camera, const std::shared_ptr<RenderTarget>* into = nullptr,
                             std::size_t first = 0, const Clock::time_point* deadline = nullptr);
    /// One step of a preparation; false once everything is prepared.
    bool PrepareStep();
    /// The preparation walk back at its first camera, with the renderer and its 1 x 1 picture made; false
    /// when GL cannot be had.
    bool StartWalk();
    void SortCameras();
    void UnbindAll();
    void RenderOverlays();
    void UploadStream();
    void Draw(const DrawItem& item, const CameraView& view, bool screenSpace);
    void PostPass(const Material& material, unsigned sourceTexture, const CameraView& view);
    /// Uses the program and sets its engine uniforms and material properties (block over material over
    /// shader defaults); `sourceTexture`, when not 0, stands in for _MainTex.
    void Bind(const GpuProgram& program, const Material& material, const MaterialProperties* block,
              const CameraView& view, unsigned sourceTexture);
    /// `screenSpace` (post pass, overlays): no depth test or writes, no face culling.
    static void ApplyState(const Material& material, bool screenSpace);
    /// An offscreen picture of the size, samples and depth asked for, kept for the next frames; a few sizes are
    /// kept, and past those the oldest is remade at the new size, so a session of resizes does not pile up.
    std::shared_ptr<RenderTarget>& SceneTarget(int width, int height, int samples, bool depth);

    std::unique_ptr<GpuResources> gpu_;
    bool failed_ = false;
    std::shared_ptr<RenderTarget> output_;
    std::shared_ptr<RenderTarget> prepareTarget_;
    bool preparing_ = false;
    std::size_t prepareCamera_ = 0, prepareItem_ = 0;  ///< where the preparation's walk is
    bool prepareTargetsMade_ = false;                 ///< for the camera the walk is at
    std::vector<std::shared_ptr<RenderTarget>> sceneTargets_;
    int samples_ = DEFAULT_SAMPLES;
    std::vector<Camera*> cameras_;
    std::vector<ScreenOverlay*> overlays_;
    DrawList list_;
    std::shared_ptr<Texture> white_;
    unsigned streamVao_ = 0, streamVertices_ = 0, streamIndices_ = 0, emptyVao_ = 0;
    Stats stats_;
    long long frames_ = 0;
    bool reportedGlError_ = false;
};

}  // namespace engine
