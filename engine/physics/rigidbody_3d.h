#pragma once
/// A 3D rigid body (Bullet underneath), for the pieces of props that burst apart.
///
/// Units: metres, kilograms, seconds; angular velocity in degrees per second. The body joins the world while
/// enabled on an object active in the hierarchy. A dynamic body writes its world position and rotation into
/// its transform after each step; a kinematic one follows its transform (changes made by game code are
/// handed over before the next step), as does any body when game code moves it. The centre of mass is the
/// object's origin. Calls made while the body is not in the world keep their values; forces are dropped.

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Rigidbody3D : public Behaviour {
public:
    Rigidbody3D();
    ~Rigidbody3D() override;

    /// Kinematic bodies are moved by their transform only; dynamic ones by the simulation.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    /// Whether world gravity pulls the body (default true).
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    /// Mass in kilograms (default 1); inertia follows the colliders' shapes.
    float Mass() const { return mass_; }
    void SetMass(float mass);
    /// Linear and angular damping, 0..1 per second (default 0 and 0.05).
    void SetDrag(float drag, float angularDrag);

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    /// Degrees per second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& degreesPerSecond);

    /// A force or impulse through the centre of mass (world axes).
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// A force or impulse at a world point; off the centre it also spins the body.
    void AddForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode = ForceMode::Force);
    /// A torque (newton metres, radians) or angular impulse about world axes.
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld3D;
    /// Pushes kinematic flag, gravity and mass into the Bullet body (re-adding it to the world when in it).
    void ApplyState();

    bool kinematic_ = false;
    bool useGravity_ = true;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};

    // Kept by the physics world.
    std::unique_ptr<btCompoundShape> shape_;
    std::unique_ptr<btRigidBody> body_;
    bool inWorld_ = false;
    bool shapeDirty_ = true;
    std::uint32_t seenTransformChange_ = 0;
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
