/*
 * Keeps a 3D body's settings in fields and mirrors them into a Bullet body once there is one.
 * Damping and velocities are written straight to the live body, while the kinematic flag, gravity
 * and mass go through ApplyState, which has the world re-add it. Forces act only on an existing,
 * non-kinematic body.
 */
#include "engine/physics/rigidbody_3d.h"

#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world_3d.h"

namespace engine {

// Both are defined here because the header only forward-declares the Bullet types, and unique_ptr
// needs them complete to delete them.
Rigidbody3D::Rigidbody3D() = default;
Rigidbody3D::~Rigidbody3D() = default;

void Rigidbody3D::OnEnable() {
    PhysicsWorld3D::Current().Add(*this);
}

void Rigidbody3D::OnDisable() {
    PhysicsWorld3D::Current().Remove(*this);
}

void Rigidbody3D::ApplyState() {
    if (body_) PhysicsWorld3D::Current().Readd(*this);
}

void Rigidbody3D::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    ApplyState();
}

void Rigidbody3D::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    ApplyState();
}

void Rigidbody3D::SetMass(float mass) {
    // Bullet treats mass 0 as static, so values that are not positive keep the old mass.
    mass_ = mass > 0.0f ? mass : mass_;
    ApplyState();
}

void Rigidbody3D::SetDrag(float drag, float angularDrag) {
    drag_ = drag;
    angularDrag_ = angularDrag;
    if (body_) body_->setDamping(drag, angularDrag);
}

Vec3 Rigidbody3D::Velocity() const {
    return body_ ? FromBt(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody3D::SetVelocity(const Vec3& velocity) {
    velocity_ = velocity;
    if (body_) body_->setLinearVelocity(ToBt(velocity));
}

Vec3 Rigidbody3D::AngularVelocity() const {
    return body_ ? glm::degrees(FromBt(body_->getAngularVelocity())) : angularVelocity_;
}

void Rigidbody3D::SetAngularVelocity(const Vec3& degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->setAngularVelocity(ToBt(glm::radians(degreesPerSecond)));
}

void Rigidbody3D::AddForce(const Vec3& force, ForceMode mode) {
    if (!body_ || kinematic_) return;
    // Bullet does not wake a body when a force is applied, so a sleeping one would stay put
    // without this.
    body_->activate(true);
    if (mode == ForceMode::Impulse) {
        body_->applyCentralImpulse(ToBt(force));
    } else {
        body_->applyCentralForce(ToBt(force));
    }
}

void Rigidbody3D::AddForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode) {
    if (!body_ || kinematic_) return;
    body_->activate(true);
    // Bullet wants the point relative to the centre of mass, in world axes. With the centre at (0,
    // 2, 0) and the point at (1, 2, 0) the arm is (1, 0, 0).
    const btVector3 arm = ToBt(point) - body_->getCenterOfMassPosition();
    if (mode == ForceMode::Impulse) {
        body_->applyImpulse(ToBt(force), arm);
    } else {
        body_->applyForce(ToBt(force), arm);
    }
}

void Rigidbody3D::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!body_ || kinematic_) return;
    body_->activate(true);
    if (mode == ForceMode::Impulse) {
        body_->applyTorqueImpulse(ToBt(torque));
    } else {
        body_->applyTorque(ToBt(torque));
    }
}

}  // namespace engine
