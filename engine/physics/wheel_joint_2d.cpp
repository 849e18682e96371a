/*
 * Holds the settings of a Box2D wheel joint and splits changes in two. The connected body, anchors
 * and angle only raise dirty_, because Box2D fixes them when a joint is created. Spring and motor
 * values are written to the live joint at once, or just kept while joint_ is null.
 */
#include "engine/physics/wheel_joint_2d.h"

#include <box2d/box2d.h>

#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

void WheelJoint2D::OnEnable() {
    PhysicsWorld2D::Current().Add(*this);
}

void WheelJoint2D::OnDisable() {
    PhysicsWorld2D::Current().Remove(*this);
}

void WheelJoint2D::MarkDirty() {
    dirty_ = true;
}

void WheelJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connected_ = body;
    MarkDirty();
}

void WheelJoint2D::SetAnchor(const Vec2& anchor) {
    anchor_ = anchor;
    MarkDirty();
}

void WheelJoint2D::SetConnectedAnchor(const Vec2& anchor) {
    connectedAnchor_ = anchor;
    MarkDirty();
}

void WheelJoint2D::SetSuspensionAngle(float degrees) {
    angle_ = degrees;
    MarkDirty();
}

void WheelJoint2D::SetSuspension(float frequencyHz, float dampingRatio) {
    frequency_ = frequencyHz;
    dampingRatio_ = dampingRatio;
    ApplySpring();
}

void WheelJoint2D::SetMotor(bool use, float speedDegrees, float maxTorque) {
    useMotor_ = use;
    motorSpeed_ = speedDegrees;
    maxMotorTorque_ = maxTorque;
    ApplyMotor();
}

float WheelJoint2D::Translation() const {
    return joint_ ? joint_->GetJointTranslation() : 0.0f;
}

void WheelJoint2D::ApplySpring() {
    if (!joint_) return;
    float stiffness = 0.0f;
    float damping = 0.0f;
    // Stiffness depends on both bodies' masses, so a mass change needs another call to count. Two
    // 1 kg bodies act as 0.5 kg: 2 Hz and ratio 0.5 give a stiffness of about 79 and a damping of
    // about 6.3.
    b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, joint_->GetBodyA(), joint_->GetBodyB());
    joint_->SetStiffness(stiffness);
    joint_->SetDamping(damping);
}

void WheelJoint2D::ApplyMotor() {
    if (!joint_) return;
    joint_->EnableMotor(useMotor_);
    joint_->SetMotorSpeed(glm::radians(motorSpeed_));
    joint_->SetMaxMotorTorque(maxMotorTorque_);
}

}  // namespace engine
