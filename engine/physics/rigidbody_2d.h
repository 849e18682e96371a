#pragma once
/// A 2D rigid body (Box2D underneath). Colliders at or below its object give it its shape.
///
/// Units: metres, kilograms, seconds. Angles and angular velocity read in degrees (per second); torque
/// is in Box2D's units (newton metres, turning radians). The body joins the simulation while enabled on an
/// object active in the hierarchy, and leaves it (with its contacts and joints) when that stops.
///
/// Poses: a simulated dynamic or moving kinematic body writes x, y and its rotation about z into its
/// transform after each step (world values, even under a parent; z is kept). Changes that game code makes
/// to the transform between steps are handed to the body before the next step, so a kinematic body, or one
/// taken out of the simulation, follows its transform like any child.
///
/// Calls made while the body is not in the simulation are kept (type, mass, velocities as values) or do
/// nothing (forces), so a template can set a body up before it is switched on.

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

class b2Body;

namespace engine {

enum class BodyType2D { Static, Kinematic, Dynamic };

class Rigidbody2D : public Behaviour {
public:
    BodyType2D BodyType() const { return type_; }
    void SetBodyType(BodyType2D type);
    bool IsKinematic() const { return type_ == BodyType2D::Kinematic; }
    /// Kinematic (true) or dynamic (false).
    void SetKinematic(bool kinematic) {
        SetBodyType(kinematic ? BodyType2D::Kinematic : BodyType2D::Dynamic);
    }

    /// Out of the simulation (false), the body and its colliders take no part and it follows its transform.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    /// Mass in kilograms (default 1), whatever the colliders' areas; inertia follows the shapes.
    float Mass() const { return mass_; }
    void SetMass(float mass);
    /// Centre of mass in the body's local frame; the shapes' centroid until set.
    Vec2 CenterOfMass() const;
    void SetCenterOfMass(const Vec2& local);
    /// Centre of mass in world x-y.
    Vec2 WorldCenterOfMass() const;

    /// World x-y of the body's origin and its rotation about z in degrees.
    Vec2 Position() const;
    float Rotation() const;

    Vec2 Velocity() const;
    void SetVelocity(const Vec2& velocity);
    /// Degrees per second, counter-clockwise positive.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Linear and angular damping (default 0 and 0.05) and the factor on world gravity (default 1).
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    /// A force or impulse at the centre of mass (world axes).
    void AddForce(const Vec2& force, ForceMode mode = ForceMode::Force);
    /// A force or impulse at a world point; off the centre of mass it also turns the body.
    void AddForceAtPosition(const Vec2& force, const Vec2& point, ForceMode mode = ForceMode::Force);
    /// A torque (newton metres) or angular impulse.
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    /// Whether Box2D has put the body to sleep.
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    void ApplyMass();

    BodyType2D type_ = BodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1.0f;
    bool customCenter_ = false;
    Vec2 centerOfMass_{0.0f};
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    Vec2 velocity_{0.0f};
    float angularVelocity_ = 0.0f;  // degrees per second

    // Kept by the physics world.
    b2Body* body_ = nullptr;
    std::uint32_t seenTransformChange_ = 0;
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
