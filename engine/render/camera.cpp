/*
 * Turns a camera's transform, field of view and clip planes into matrices, and converts points
 * between world, viewport and pixel space. The screen-space conversions divide or multiply by the
 * pixel size and pass through the viewport ones, which work from the tangent of half the vertical
 * angle instead of the projection matrix. Enabling and disabling adds the camera to and removes it
 * from the shared render registry.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/render_target.h"

namespace engine {

void Camera::SetFieldOfView(float degrees) {
    // Keeps the half-angle tangent above zero and finite: 0 degrees would make the viewport
    // conversion divide by zero, and 180 would send the tangent towards infinity.
    fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // Near is settled first because the far limit builds on it: planes of (0, 0) become 0.0001 and
    // 0.0011.
    near_ = std::max(nearPlane, 1e-4f);
    far_ = std::max(farPlane, near_ + 1e-3f);
}

int Camera::PixelWidth() const {
    // The screen's size is raised to at least 1 so that Aspect() has a nonzero divisor; a target's
    // size is passed on as it is.
    return target_ ? target_->Width() : std::max(Context::Current().screen.Width(), 1);
}

int Camera::PixelHeight() const {
    return target_ ? target_->Height() : std::max(Context::Current().screen.Height(), 1);
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

float Camera::TanHalfFov() const {
    return std::tan(glm::radians(fieldOfView_) * 0.5f);
}

Mat4 Camera::WorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    // The object's scale is left out, so camera-space distances stay in world units.
    const Mat4 cameraToWorld =
        glm::translate(Mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::inverse(cameraToWorld);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    // Left-handed to match +z forward, with clip depth running from -1 to 1 as OpenGL expects by
    // default.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect, near_, far_);
}

CameraView Camera::MakeView(int pixelWidth, int pixelHeight) const {
    const Transform& transform = GetTransform();
    const Quat rotation = transform.Rotation();
    CameraView view;
    view.view = WorldToCameraMatrix();
    pixelWidth = std::max(pixelWidth, 1);
    pixelHeight = std::max(pixelHeight, 1);
    view.projection = ProjectionMatrix(static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight));
    view.position = transform.Position();
    view.right = rotation * Vec3(1, 0, 0);
    view.up = rotation * Vec3(0, 1, 0);
    view.forward = rotation * Vec3(0, 0, 1);
    view.pixelWidth = pixelWidth;
    view.pixelHeight = pixelHeight;
    return view;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 local = Vec3(WorldToCameraMatrix() * Vec4(world, 1.0f));
    const float tanHalf = TanHalfFov();
    // A point on the camera plane has no projection; keep it finite at the centre.
    const float depth = std::abs(local.z) > 1e-7f ? local.z : 1e-7f;
    // At 90 degrees the tangent is 1, so a point 5 up and 10 ahead gets y = 0.5 + 0.5 * 5 / 10 =
    // 0.75. The unmodified z is returned, so a negative value tells that the point lies behind the
    // camera.
    return {0.5f + 0.5f * local.x / (depth * tanHalf * Aspect()), 0.5f + 0.5f * local.y / (depth * tanHalf),
            local.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const float tanHalf = TanHalfFov();
    const Vec3 local((viewport.x * 2.0f - 1.0f) * tanHalf * Aspect() * viewport.z,
                     (viewport.y * 2.0f - 1.0f) * tanHalf * viewport.z, viewport.z);
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()),
            viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(PixelWidth()),
                                 screen.y / static_cast<float>(PixelHeight()), screen.z});
}

Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
    // The near distance replaces the caller's z. Being above zero, it also keeps the difference
    // normalised below from having zero length.
    const Vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, near_});
    return {origin, glm::normalize(origin - GetTransform().Position())};
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
    return ViewportPointToRay(
        {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), 0.0f});
}

void Camera::OnEnable() {
    GetRenderRegistry().cameras.push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = GetRenderRegistry().cameras;
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

}  // namespace engine
