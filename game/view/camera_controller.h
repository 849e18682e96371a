#pragma once
/// CameraController: the behaviour on the game's one camera object. It stands still at the build-phase
/// pose, eases into following the rover once it is launched, and widens the view while the rover drives.
///
/// Its state is static (kept in the engine context): one camera controller lives in the game scene and
/// the rest of the game reaches it through the static operations. On its first frame it copies the pose
/// CameraAspectSetuper chose for the screen, so the setuper must be created first.
///
/// A change of the screen's size is followed at once (a window resized, turned or made fullscreen): the
/// setuper picks the pose for the new aspect, and the camera stands at its start pose or follows with its
/// offsets.
///
/// The follow is a fixed half-way step per physics step, without a time factor: how stiffly the camera
/// trails the rover is tuned for the physics step rate. Angles go the short way round through 360, and
/// the camera never rolls (its z angle stays 0).

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/context.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/core/tween/case_kinds.h"
#include "game/view/camera_aspect_setuper.h"

namespace game {

class CameraController : public engine::Behaviour {
public:
    /// Seconds the camera takes to ease from where it stands into the follow offsets.
    static constexpr float FOLLOW_BLEND_DURATION = 1.0f;
    /// Vertical field of view at zoom factor 1, and the degrees added per unit of zoom above 1.
    static constexpr float BASE_FIELD_OF_VIEW = 60.0f;
    static constexpr float FIELD_OF_VIEW_PER_ZOOM = 40.0f;

    CameraController() : Behaviour(engine::TickPhysicsStep | engine::TickUpdate, UPDATE_ORDER) {}
    /// Before the tray and anything else that places objects from the camera's view.
    static constexpr int UPDATE_ORDER = -100;

    static engine::ContextStatic<engine::Ref<CameraController>> instance;
    /// Follow offset from the target's position, before the zoom factor.
    static engine::ContextStatic<engine::Vec3> offset;
    /// Follow offset from the target's Euler angles (x and y are used).
    static engine::ContextStatic<engine::Vec3> rotationOffset;
    /// Zoom factor applied to `offset`; 1 once the controller is created.
    static engine::ContextStatic<float> offsetMultiplier;
    /// The pose in use, copied from CameraAspectSetuper::CurrentSettings on the first frame.
    static engine::ContextStatic<CameraAspectSetuper::AspectRatioSettings> aspectSettings;
    /// The running zoom animation of DoOffset, if any.
    static engine::ContextStatic<std::shared_ptr<TweenCaseFloat>> offsetCase;

    /// The camera component on the controller's object (rays, facing, viewport positions), or nullptr.
    static engine::Camera* MainCamera();
    /// What the camera follows; nullptr while standing (the build phase).
    static engine::Transform* Target();
    /// The camera's transform. There must be a live controller.
    static engine::Transform& Transform();

    /// Starts following `target` from where the camera stands, without a jump: the offsets start as the
    /// camera's present ones and ease (SineInOut, FOLLOW_BLEND_DURATION, scaled frame time) into the
    /// pose's follow offsets.
    static void Follow(engine::Transform& target);
    /// Stops following and puts the camera at the pose's start position and angles. The zoom factor and
    /// the field of view stay as they are.
    static void ResetLevel();
    /// Sets the zoom factor at once, with the field of view BASE_FIELD_OF_VIEW + (value - 1) *
    /// FIELD_OF_VIEW_PER_ZOOM degrees (60 at 1, 80 at 1.5).
    static void SetOffset(float value);
    /// Animates the zoom factor to `value` over `duration` seconds (scaled frame time), stopping the one
    /// running before. Leaves the field of view alone.
    static void DoOffset(float value, float duration);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    engine::ScreenSizeWatch screenSize_;
};

}  // namespace game
