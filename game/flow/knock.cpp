/*
 * Turns the rover's speed at contact into a braking impulse and a record of how the prop's pieces
 * fly. Brake runs once per contact and fills the record; Throw then reads it for each loose piece,
 * so the pieces share one speed, hit point and centre.
 */
#include "game/flow/knock.h"

#include "engine/core/context.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/flow/rest_poses.h"
#include "game/rover/rover_behavior.h"

namespace game {

namespace {

/// The direction of `v`, or nothing for a zero vector (where glm would give NaN).
template <typename Vector>
Vector Normalised(const Vector& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : Vector(0.0f);
}

}  // namespace

Knock Knock::Brake(RoverBehavior& rover, const engine::Collider2D& entering, float below, float centreDrop) {
    Knock knock;
    const engine::Rigidbody2D* body = rover.Rigidbody();
    // Without a body the velocity is zero and the rover's position stands in for its centre of
    // mass.
    const engine::Vec2 velocity = body ? body->Velocity() : engine::Vec2(0.0f);
    const engine::Vec2 mass = body ? body->WorldCenterOfMass() : engine::Vec2(rover.GetTransform().Position());
    const float depth = rover.GetTransform().Position().z;
    knock.speed = glm::length(velocity);
    // At speed 4 this gives (4 - 10) / (0 - 10) = 0.6, an impulse of 3 against the motion.
    knock.brake = engine::InverseLerp(FULL_SPEED, 0.0f, knock.speed);
    const engine::Vec2 hit = entering.ClosestPoint(mass - engine::Vec2(0.0f, below));
    knock.hit = {hit.x, hit.y, depth};
    knock.centre = {mass.x, mass.y - centreDrop, depth};
    if (knock.brake > 0.0f) {
        rover.AddForce(-BRAKE_IMPULSE * knock.brake * Normalised(velocity), hit, engine::ForceMode::Impulse);
    }
    return knock;
}

void Knock::Throw(engine::Rigidbody3D& piece, float scatter) const {
    // Released first, so that the impulse acts on a freed piece.
    Release(piece);
    const engine::Vec3 away = piece.GetTransform().Position() - centre;
    // A piece 2 units away gets near 0.6; with speed 4 and brake 0.6 the boost is 1.4 and the
    // impulse 4 × 0.6 × 1.4 = 3.36. From 5 units on, the piece is released but gets no push.
    const float near = engine::InverseLerp(REACH, 0.0f, glm::length(away));
    const float boost = 2.0f + (1.0f - 2.0f) * brake;
    const engine::Vec3 at = hit + scatter * engine::Context::Current().random.InsideUnitSphere();
    piece.AddForceAtPosition(speed * Normalised(away) * near * boost, at, engine::ForceMode::Impulse);
}

}  // namespace game
