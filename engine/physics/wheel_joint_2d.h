#pragma once
/// A wheel joint: the body on this object (the wheel) rolls freely about its anchor and slides along a
/// sprung suspension axis fixed in the connected body (the chassis). Needs a Rigidbody2D on this object.
///
/// The joint exists while this component is enabled, both bodies are in the simulation and a connected
/// body is set; with none the wheel is free. Changing the body or an anchor or the axis rebuilds the joint
/// before the next step; frequency, damping ratio and the motor apply at once and may change every step.
/// Box2D 2.4 wants a stiffness and a damping: they are worked out from the frequency and ratio for the two
/// bodies' masses each time (b2LinearStiffness).

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class b2WheelJoint;

namespace engine {

class Rigidbody2D;

class WheelJoint2D : public Behaviour {
public:
    Rigidbody2D* ConnectedBody() const { return connected_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    /// The wheel's attachment point in its own body's frame (default 0, 0).
    const Vec2& Anchor() const { return anchor_; }
    void SetAnchor(const Vec2& anchor);
    /// The attachment point in the connected body's frame.
    const Vec2& ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vec2& anchor);
    /// Direction of the suspension axis in the connected body's frame, degrees from its +x (default 90: up).
    float SuspensionAngle() const { return angle_; }
    void SetSuspensionAngle(float degrees);

    /// Spring frequency in hertz (default 2) and damping ratio (default 0.7).
    float Frequency() const { return frequency_; }
    float DampingRatio() const { return dampingRatio_; }
    void SetSuspension(float frequencyHz, float dampingRatio);

    /// A motor turning the wheel at `speed` degrees per second with at most `maxTorque` newton metres.
    bool UseMotor() const { return useMotor_; }
    void SetMotor(bool use, float speedDegrees, float maxTorque);

    /// Travel along the suspension axis from the connected anchor (metres); 0 without a joint.
    float Translation() const;
    /// Whether the Box2D joint currently exists.
    bool IsConnected() const { return joint_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    void ApplySpring();
    void ApplyMotor();
    void MarkDirty();

    Ref<Rigidbody2D> connected_;
    Vec2 anchor_{0.0f};
    Vec2 connectedAnchor_{0.0f};
    float angle_ = 90.0f;
    float frequency_ = 2.0f;
    float dampingRatio_ = 0.7f;
    bool useMotor_ = false;
    float motorSpeed_ = 0.0f;
    float maxMotorTorque_ = 0.0f;

    // Kept by the physics world.
    b2WheelJoint* joint_ = nullptr;
    bool dirty_ = true;
};

}  // namespace engine
