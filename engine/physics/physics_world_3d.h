#pragma once
/// The 3D physics world of the current context: one Bullet dynamics world stepped by the frame loop, and
/// ray tests against it.
///
/// Like the 2D world (see physics_world_2d.h): components join in OnEnable and leave in OnDisable; each step
/// first hands over moved transforms, re-parented or reshaped colliders and switched bodies, then Bullet
/// steps once by the fixed step (no sub-steps, so the same inputs give the same poses), then dynamic bodies
/// write their poses into their transforms, parents first. Once warm a step allocates nothing.

#include <memory>

#include "engine/core/frame_loop.h"
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace engine {

class Collider3D;
class Rigidbody3D;

/// The nearest thing a ray hit.
struct RaycastHit {
    Collider3D* collider = nullptr;
    Rigidbody3D* rigidbody = nullptr;  ///< the collider's body, or nullptr for a static collider
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

class PhysicsWorld3D : public PhysicsStepper {
public:
    /// Registers with the current context's frame loop; made on first use by Current().
    PhysicsWorld3D();
    ~PhysicsWorld3D() override;
    PhysicsWorld3D(const PhysicsWorld3D&) = delete;
    PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;

    static PhysicsWorld3D& Current();

    /// World gravity (default 0, -9.81, 0).
    Vec3 Gravity() const;
    void SetGravity(const Vec3& gravity);
    /// Which layers make contacts with which (ray tests use their own mask).
    void SetCollisionMatrix(const LayerCollisionMatrix& matrix);

    /// The nearest collider on `layers` hit by the ray from `origin` along `direction` within `maxDistance`.
    /// False (and `hit` untouched) when there is none. Sees the colliders as of the last step or as switched
    /// on since.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layers,
                 RaycastHit& hit) const;

    void Step(float seconds) override;

    // Used by the components' OnEnable / OnDisable and setters.
    void Add(Rigidbody3D& body);
    void Remove(Rigidbody3D& body);
    void Add(Collider3D& collider);
    void Remove(Collider3D& collider);
    /// Takes the body out of the Bullet world and puts it back, so a new kinematic or mass state counts.
    void Readd(Rigidbody3D& body);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    FrameLoop& loop_;
};

}  // namespace engine
