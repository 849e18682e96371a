/*
 * Ties a wheel's joint to the rover's body on mounting, unties it on removal or explosion, and
 * turns ground contact into forces on the body rather than torque on the wheel. DriveUpdate uses
 * Master() and its rigid body unchecked, so it may run only while the part has a master. In the
 * spiked variant isPressed switches the grip on and off at once, while the tween in spikesCase
 * only scales the spikes object.
 */
#include "game/rover/wheel_part_behavior.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/physics_world_2d.h"
#include "game/core/tween/transform.h"
#include "game/rover/rover_behavior.h"

namespace game {

namespace {

constexpr engine::Vec3 SPIKES_IN{0.0f, 0.0f, 1.0f};
constexpr engine::Vec3 SPIKES_OUT{1.0f, 1.0f, 1.0f};

}  // namespace

void WheelPartBehavior::Connect(const RoverPart* newData, RoverBehavior* newMaster, game::SnapPoint* point) {
    RoverPartBehavior::Connect(newData, newMaster, point);
    // The wheel hangs by its own centre from the snap point's local position, so that position has
    // to be in the space of the rover's body. The joint is planar, so z is dropped.
    wheelJoint->SetAnchor(engine::Vec2(0.0f));
    wheelJoint->SetConnectedBody(newMaster->Rigidbody());
    const engine::Vec3 local = point->GetTransform().LocalPosition();
    wheelJoint->SetConnectedAnchor({local.x, local.y});
    startPos = wheelJoint->GetTransform().LocalPosition();
    if (rendererRef) rendererRef->SetEnabled(true);
}

void WheelPartBehavior::Disconect(bool immediately) {
    RoverPartBehavior::Disconect(immediately);
    wheelJoint->SetConnectedBody(nullptr);
}

void WheelPartBehavior::Explode() {
    RoverPartBehavior::Explode();
    if (rendererRef) rendererRef->SetEnabled(false);
    wheelJoint->SetConnectedBody(nullptr);
}

void WheelPartBehavior::DriveUpdate() {
    RoverBehavior& rover = *Master();
    if (colliderRef->IsTouchingLayers(PhysicsHelper::GetLayerMask(PhysicsLayer::Ground))) {
        // The push follows the rover's axis, which tilts with the body; the wheel's own axes turn
        // as it rolls.
        const engine::Vec3 right = rover.GetTransform().Right();
        rover.AddForce(engine::Vec2(right.x, right.y) * force, engine::ForceMode::Force);
    }
    const engine::Vec2 velocity = rover.Rigidbody()->Velocity();
    // Half of full speed gives k = 0.25, so the frequency is 20 + 100 * 0.25 = 45 and the damping
    // 0.7 + 0.3 * 0.25 = 0.775. The clamp holds them at 120 and 1.0 above full speed.
    const float k = std::clamp(glm::dot(velocity, velocity) / RoverBehavior::FULL_SPEED_SQUARED, 0.0f, 1.0f);
    wheelJoint->SetSuspension(REST_FREQUENCY + FREQUENCY_GAIN * k, REST_DAMPING_RATIO + DAMPING_RATIO_GAIN * k);
}

void SpikedWheelsPart::OnCreate() {
    WheelPartBehavior::OnCreate();
    // The grip test needs a radius, so a spiked part has to be built with a circle collider; the
    // cast gives null for another shape.
    circleCollider = dynamic_cast<engine::CircleCollider2D*>(colliderRef.Get());
    spikes->GetTransform().SetLocalScale(SPIKES_IN);
    isPressed = false;
}

void SpikedWheelsPart::OnButtonPressed() {
    MoveSpikes(SPIKES_OUT);
    isPressed = true;
}

void SpikedWheelsPart::OnButtonReleased() {
    MoveSpikes(SPIKES_IN);
    isPressed = false;
}

void SpikedWheelsPart::MoveSpikes(const engine::Vec3& scale) {
    // The running tween is stopped first, or two of them would write the same scale when a release
    // follows a press quickly.
    KillIfActive(spikesCase);
    spikesCase = DOScale(spikes->GetTransform(), scale, SPIKES_DURATION);
}

void SpikedWheelsPart::DriveUpdate() {
    WheelPartBehavior::DriveUpdate();
    if (!isPressed) return;
    const engine::Transform& transform = GetTransform();
    const engine::Vec3 position = transform.Position();
    const engine::Vec2 center{position.x, position.y};
    // Measured from the part's own transform: a wheel of radius 0.5 still grips with its centre up
    // to 0.8 from the ground, so a short hop does not end the grip.
    if (!engine::PhysicsWorld2D::Current().OverlapCircle(center, GRIP_RADIUS_FACTOR * circleCollider->Radius(),
                                                         PhysicsHelper::GetLayerMask(PhysicsLayer::Ground))) {
        return;
    }
    engine::Rigidbody2D& roverBody = *Master()->Rigidbody();
    const engine::Vec2 velocity = roverBody.Velocity();
    const engine::Vec3 up = transform.Up();
    // At speed 4 this is 0.5 * 16 + 10 = 18. It acts at the part's position, so it can also turn
    // the body.
    const float grip = GRIP_PER_SPEED_SQUARED * glm::dot(velocity, velocity) + GRIP_BASE;
    roverBody.AddForceAtPosition(-engine::Vec2(up.x, up.y) * grip, center, engine::ForceMode::Force);
}

void SpikedWheelsPart::OnDisable() {
    // The scale is set directly because no tween should outlive the disabled part; it comes back
    // with its spikes in and its button up.
    KillIfActive(spikesCase);
    spikes->GetTransform().SetLocalScale(SPIKES_IN);
    isPressed = false;
}

}  // namespace game
