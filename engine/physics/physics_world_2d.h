#pragma once
/// The 2D physics world of the current context: one Box2D world stepped by the frame loop.
///
/// Design note. Components (Rigidbody2D, Collider2D and its shapes, WheelJoint2D) join this world in
/// OnEnable and leave it in OnDisable, so deactivation, destruction and builds need no special paths. Each
/// step, after the physics-step call-ins:
///  1. hand over what game code changed: moved transforms (by their change counts), re-parented colliders
///     (which may now belong to another body), changed shapes, layers, and joints waiting to be (re)built;
///  2. Box2D steps; its callbacks only record what happened (contact filtering reads the layer matrix);
///  3. simulated bodies write their poses into their transforms, parents before children;
///  4. trigger entries recorded in step 2 are delivered: OnTriggerEnter2D(other) to the behaviours of the
///     trigger's object, and OnTriggerEnter2D(trigger) to those of the entering collider's object and of its
///     body's object. A pair of colliders is entered once however many of their pieces touch.
/// Once warm a step allocates nothing: Box2D uses its own block allocator and every list here keeps its
/// capacity. The same scene stepped from the same state gives the same poses.

#include <memory>

#include "engine/core/frame_loop.h"
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace engine {

class Collider2D;
class Object;
class Rigidbody2D;
class WheelJoint2D;

class PhysicsWorld2D : public PhysicsStepper {
public:
    /// Registers with the current context's frame loop; made on first use by Current().
    PhysicsWorld2D();
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    /// The current context's world.
    static PhysicsWorld2D& Current();

    /// World gravity in metres per second squared (default 0, -9.81).
    Vec2 Gravity() const;
    void SetGravity(const Vec2& gravity);
    /// Which layers collide (contacts and triggers alike). Changing it re-filters every existing contact.
    const LayerCollisionMatrix& CollisionMatrix() const;
    void SetCollisionMatrix(const LayerCollisionMatrix& matrix);

    /// One collider on `layers` overlapping the circle (world x-y, metres), triggers included: the first the
    /// broad phase finds, or nullptr. Sees the colliders as of the last step.
    Collider2D* OverlapCircle(const Vec2& center, float radius, LayerMask layers = ALL_LAYERS) const;

    /// Advances the world by `seconds` (the frame loop calls this once per physics step).
    void Step(float seconds) override;

    // Used by the components' OnEnable / OnDisable.
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(WheelJoint2D& joint);
    void Remove(WheelJoint2D& joint);

    struct Impl;

private:
    /// OnTriggerEnter2D(other) on every live behaviour of `object`.
    static void TellBehaviours(Object& object, Collider2D& other);

    std::unique_ptr<Impl> impl_;
    FrameLoop& loop_;
};

}  // namespace engine
