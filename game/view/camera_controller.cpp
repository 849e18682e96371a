/*
 * Moves the game camera between a standing pose and a trailing one. Follow records the target and
 * the offsets the camera has at that moment, a tween carries those offsets to the pose's own, and
 * each physics step closes part of the gap to target plus offset. The frame update only watches
 * for a new screen size. The state is shared through context statics, so OnCreate must have run
 * before Follow or ResetLevel, and OnStart before the pose they read is filled in.
 */
#include "game/view/camera_controller.h"

#include <stdexcept>

#include "engine/core/object.h"
#include "game/core/tween/tween.h"

namespace game {

namespace {

engine::ContextStatic<engine::Ref<engine::Camera>> mainCamera;
engine::ContextStatic<engine::Ref<engine::Object>> target;

// Half of the way to `desired`, turning the short way round: an angle more than half a turn away is
// taken as the same direction one turn nearer.
float HalfWayAngle(float current, float desired) {
    // From 350 towards 10 the gap is 340, so desired becomes 370 and the result is 360, not 180.
    // One turn at most is added or taken away, which gives the short way for gaps of up to 540
    // degrees. The result is not wrapped back into 0 to 360.
    if (current - desired > 180.0f) desired += 360.0f;
    if (current - desired < -180.0f) desired -= 360.0f;
    return current + 0.5f * (desired - current);
}

}  // namespace

engine::ContextStatic<engine::Ref<CameraController>> CameraController::instance;
engine::ContextStatic<engine::Vec3> CameraController::offset;
engine::ContextStatic<engine::Vec3> CameraController::rotationOffset;
engine::ContextStatic<float> CameraController::offsetMultiplier;
engine::ContextStatic<CameraAspectSetuper::AspectRatioSettings> CameraController::aspectSettings;
engine::ContextStatic<std::shared_ptr<TweenCaseFloat>> CameraController::offsetCase;

engine::Camera* CameraController::MainCamera() {
    return mainCamera.Get().Get();
}

engine::Transform* CameraController::Target() {
    engine::Object* followed = target.Get().Get();
    return followed ? &followed->GetTransform() : nullptr;
}

engine::Transform& CameraController::Transform() {
    CameraController* controller = instance.Get().Get();
    if (!controller) throw std::logic_error("[CameraController] no CameraController exists in the scene");
    return controller->GetTransform();
}

void CameraController::Follow(engine::Transform& followed) {
    target = &followed.GetObject();
    engine::Transform& camera = Transform();
    // With the present gap as the first offset, target plus offset is where the camera already
    // stands, so at zoom factor 1 the first physics step has nothing to jump to.
    const engine::Vec3 startOffset = camera.Position() - followed.Position();
    const engine::Vec3 startRotationOffset = camera.EulerAngles() - followed.EulerAngles();
    offset = startOffset;
    rotationOffset = startRotationOffset;
    // The start offsets are captured by value because the tween outlives this call. The pose is
    // looked up on each value instead, so its end point may change during the blend.
    Tween::DoFloat(0.0f, 1.0f, FOLLOW_BLEND_DURATION, [startOffset, startRotationOffset](float value) {
        const float v = engine::Clamp01(value);
        const CameraAspectSetuper::AspectRatioSettings& pose = aspectSettings.Get();
        offset = startOffset + (pose.targetOffset - startOffset) * v;
        rotationOffset = startRotationOffset + (pose.targetRotationOffset - startRotationOffset) * v;
    })->SetEasing(Ease::Type::SineInOut);
}

void CameraController::ResetLevel() {
    // With a target still set, the next physics step would pull the camera off the start pose
    // again.
    target = nullptr;
    engine::Transform& camera = Transform();
    camera.SetPosition(aspectSettings->startPosition);
    camera.SetEulerAngles(aspectSettings->startRotation);
}

void CameraController::SetOffset(float value) {
    offsetMultiplier = value;
    if (engine::Camera* camera = MainCamera()) {
        camera->SetFieldOfView(BASE_FIELD_OF_VIEW + (value - 1.0f) * FIELD_OF_VIEW_PER_ZOOM);
    }
}

void CameraController::DoOffset(float value, float duration) {
    std::shared_ptr<TweenCaseFloat>& running = offsetCase.Get();
    // Two live tweens would both write the zoom factor. The new one starts from the factor reached
    // so far, so an interrupted zoom continues without a jump.
    KillIfActive(running);
    running = Tween::DoFloat(offsetMultiplier, value, duration, [](float zoom) { offsetMultiplier = zoom; });
}

void CameraController::OnCreate() {
    instance = this;
    mainCamera = GetComponent<engine::Camera>();
    // At a factor of 0 the follow offset would vanish and the camera would close in on the
    // target's own position.
    offsetMultiplier = 1.0f;
}

void CameraController::OnStart() {
    aspectSettings = CameraAspectSetuper::CurrentSettings();
    screenSize_.Reset(engine::Context::Current().screen);
}

void CameraController::OnUpdate() {
    if (!screenSize_.Changed(engine::Context::Current().screen)) return;
    aspectSettings = CameraAspectSetuper::GetSettings();
    if (!Target()) {
        ResetLevel();
        return;
    }
    // A follow still blending in reads the new pose on its next value; one that has ended is moved on.
    offset = aspectSettings->targetOffset;
    rotationOffset = aspectSettings->targetRotationOffset;
}

void CameraController::OnPhysicsStep() {
    engine::Transform* followed = Target();
    if (!followed) return;
    engine::Transform& camera = GetTransform();

    const engine::Vec3 desiredPosition = followed->Position() + offset.Get() * offsetMultiplier.Get();
    const engine::Vec3 position = camera.Position();
    // Behind a target at rest, a gap of 8 units shrinks to 4, 2 and 1 in three steps.
    camera.SetPosition(position + 0.5f * (desiredPosition - position));

    const engine::Vec3 desiredAngles = followed->EulerAngles() + rotationOffset.Get();
    const engine::Vec3 angles = camera.EulerAngles();
    camera.SetEulerAngles(
        {HalfWayAngle(angles.x, desiredAngles.x), HalfWayAngle(angles.y, desiredAngles.y), 0.0f});
}

void CameraController::OnDestroy() {
    // A controller created later has already taken the slot, and must keep it when this one goes.
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace game
