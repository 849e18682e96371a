/*
 * Lets game code set up and read a Box2D body whether or not one exists yet. Setters store the
 * value in a field and, when body_ is set, pass it on; the getters for pose, velocity and centre
 * of mass ask the body first and otherwise fall back to the fields or the transform. Forces have
 * no field, so without a body they are dropped. Mass goes through ApplyMass, which derives the
 * inertia from the fixtures attached at that moment.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include "engine/core/object.h"
#include "engine/physics/physics_world_2d.h"

namespace engine {

namespace {

b2BodyType ToB2(BodyType2D type) {
    switch (type) {
        case BodyType2D::Static:
            return b2_staticBody;
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// A body without shapes still turns: it gets the inertia of a disc of radius 0.5 around its centre.
constexpr float SHAPELESS_INERTIA_PER_KG = 0.5f * 0.5f * 0.5f;

}  // namespace

void Rigidbody2D::OnEnable() {
    PhysicsWorld2D::Current().Add(*this);
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld2D::Current().Remove(*this);
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    type_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    // SetType makes Box2D recompute the mass from the fixtures, which would discard mass_ and a
    // chosen centre.
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
}

void Rigidbody2D::SetMass(float mass) {
    // Zero, negative and NaN all fail the test and keep the old mass.
    mass_ = mass > 0.0f ? mass : mass_;
    ApplyMass();
}

Vec2 Rigidbody2D::CenterOfMass() const {
    if (!body_) return centerOfMass_;
    const b2Vec2 center = body_->GetLocalCenter();
    return {center.x, center.y};
}

void Rigidbody2D::SetCenterOfMass(const Vec2& local) {
    customCenter_ = true;
    centerOfMass_ = local;
    ApplyMass();
}

Vec2 Rigidbody2D::WorldCenterOfMass() const {
    if (!body_) return Position();
    const b2Vec2 center = body_->GetWorldCenter();
    return {center.x, center.y};
}

Vec2 Rigidbody2D::Position() const {
    if (!body_) return Vec2(GetTransform().Position());
    const b2Vec2 position = body_->GetPosition();
    return {position.x, position.y};
}

float Rigidbody2D::Rotation() const {
    if (!body_) {
        // atan2 gives -180 to 180 degrees, whereas a body's angle is not wrapped: after one and a
        // half turns it reads 540, not 180.
        const Vec3 right = GetTransform().Right();
        return glm::degrees(std::atan2(right.y, right.x));
    }
    return glm::degrees(body_->GetAngle());
}

Vec2 Rigidbody2D::Velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 velocity = body_->GetLinearVelocity();
    return {velocity.x, velocity.y};
}

void Rigidbody2D::SetVelocity(const Vec2& velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? glm::degrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float angularDrag) {
    angularDrag_ = angularDrag;
    if (body_) body_->SetAngularDamping(angularDrag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::AddForce(const Vec2& force, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Impulse) {
        // The true wakes a sleeping body; with false Box2D would ignore the push.
        body_->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    } else {
        body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    }
}

void Rigidbody2D::AddForceAtPosition(const Vec2& force, const Vec2& point, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Impulse) {
        body_->ApplyLinearImpulse(b2Vec2(force.x, force.y), b2Vec2(point.x, point.y), true);
    } else {
        body_->ApplyForce(b2Vec2(force.x, force.y), b2Vec2(point.x, point.y), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
    } else {
        body_->ApplyTorque(torque, true);
    }
}

bool Rigidbody2D::IsSleeping() const {
    return body_ && !body_->IsAwake();
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Box2D works the shapes' mass out from density 1; keep their centroid and inertia, rescaled to our mass.
    body_->ResetMassData();
    // The reset has to come before this read: otherwise GetMassData returns what the last call
    // set, and a centre chosen then would pass for the shapes' centroid.
    b2MassData shapes;
    body_->GetMassData(&shapes);
    b2MassData data;
    data.mass = mass_;
    const float inertiaAtCentroid =
        shapes.mass > 0.0f
            ? (shapes.I - shapes.mass * b2Dot(shapes.center, shapes.center)) * (mass_ / shapes.mass)
            : mass_ * SHAPELESS_INERTIA_PER_KG;
    data.center = customCenter_ ? b2Vec2(centerOfMass_.x, centerOfMass_.y) : shapes.center;
    const b2Vec2 shift =
        data.center - shapes.center;  // parallel axes: to the chosen centre, then to the origin
    data.I = inertiaAtCentroid + mass_ * (b2Dot(shift, shift) + b2Dot(data.center, data.center));
    body_->SetMassData(&data);
}

}  // namespace engine
