/*
 * Drives how a snap point looks. Each state change swaps the material and tint at once, then eases
 * the indicator's size through one shared tween, so a newer change takes over from the running
 * one. isRed remembers only red or green; gray leaves it untouched.
 */
#include "game/rover/snap_point.h"

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/view/camera_controller.h"

namespace game {

void SnapPoint::OnCreate() {
    // isRed starts true, so this sets the colours without starting a size animation.
    MakeRed();
    screenSize_.Reset(engine::Context::Current().screen);
}

void SnapPoint::OnLateUpdate() {
    if (screenSize_.Changed(engine::Context::Current().screen)) Init();
}

void SnapPoint::Init() {
    engine::Camera* camera = CameraController::MainCamera();
    if (!camera || !sprite) return;
    const engine::Vec3 point = GetTransform().Position();
    const engine::Ray ray = camera->ViewportPointToRay(camera->WorldToViewportPoint(point));
    const engine::Vec3 cameraPosition = camera->GetTransform().Position();
    // Solved along z, so direction.z must not be zero. With camera and ray origin at z -10 and
    // direction.z 0.8, t is 3 / 0.8 = 3.75 and the indicator lands at z -7.
    const float t = (ray.origin.z - (cameraPosition.z - INDICATOR_DEPTH_OFFSET)) / ray.direction.z;
    engine::Transform& indicator = sprite->GetTransform();
    indicator.SetPosition(ray.GetPoint(t));
    indicator.SetRotation(engine::LookRotation(-ray.direction));
}

void SnapPoint::MakeRed() {
    if (renderer) renderer->SetMaterial(redMaterial);
    Tint(redColor);
    // Tested before isRed changes, so repeated calls do not restart the animation.
    if (!isRed) AnimateIndicator(RED_SIZE);
    isRed = true;
}

void SnapPoint::MakeGreen() {
    if (renderer) renderer->SetMaterial(greenMaterial);
    Tint(greenColor);
    if (isRed) AnimateIndicator(GREEN_SIZE);
    isRed = false;
}

void SnapPoint::EnableCollider() {
    if (snapCollider) snapCollider->SetEnabled(true);
    // Forces MakeRed to animate: DisableCollider shrinks the indicator to zero without clearing
    // isRed.
    isRed = false;
    MakeRed();
}

void SnapPoint::DisableCollider() {
    if (snapCollider) snapCollider->SetEnabled(false);
    if (renderer) renderer->SetMaterial(grayMaterial);
    Tint(grayColor);
    AnimateIndicator(engine::Vec2(0.0f), SIZE_ANIMATION_DURATION, [self = engine::Ref<SnapPoint>(this)] {
        if (!self) return;
        if (self->shadowSprite) self->shadowSprite->SetEnabled(false);
        if (self->renderer) self->renderer->SetEnabled(false);
    });
}

void SnapPoint::SetActive(bool isActive) {
    if (sprite) sprite->SetEnabled(isActive);
    // With the collider already off, the marker and shadow are left for DisableCollider's shrink
    // to hide.
    if (!isActive && snapCollider && !snapCollider->Enabled()) return;
    if (shadowSprite) shadowSprite->SetEnabled(isActive);
    if (renderer) renderer->SetEnabled(isActive);
    if (!isActive) SetIndicatorSize(engine::Vec2(0.0f));
}

void SnapPoint::Pulse(float peakScale, float upTime, float downTime) {
    // Taken from the state, not the current size, so a pulse restarted midway still settles
    // correctly: red at peak 1.6 goes to 0.48, then 0.3.
    const engine::Vec2 rest = isRed ? RED_SIZE : GREEN_SIZE;
    AnimateIndicator(rest * peakScale, upTime, [self = engine::Ref<SnapPoint>(this), rest, downTime] {
        if (self) self->AnimateIndicator(rest, downTime);
    });
}

void SnapPoint::AnimateIndicator(engine::Vec2 target, float duration, TweenCallback::Handler onComplete) {
    KillIfActive(spriteSizeCase);
    // Starting from the present size avoids a jump when a tween is interrupted.
    const engine::Vec2 from = sprite ? sprite->Size() : engine::Vec2(0.0f);
    spriteSizeCase = DOAction<engine::Vec2>(
        [self = engine::Ref<SnapPoint>(this)](const engine::Vec2& start, const engine::Vec2& end, float t) {
            if (self) self->SetIndicatorSize(start + (end - start) * t);
        },
        from, target, duration);
    spriteSizeCase->SetEasing(Ease::Type::SineInOut);
    if (onComplete) spriteSizeCase->OnComplete(std::move(onComplete));
}

void SnapPoint::Tint(const engine::Color& color) {
    if (sprite) sprite->SetColor(color);
}

void SnapPoint::SetIndicatorSize(engine::Vec2 size) {
    if (sprite) sprite->SetSize(size);
    if (shadowSprite) shadowSprite->SetSize(size);
}

}  // namespace game
