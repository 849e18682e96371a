#pragma once
// Inside of PhysicsWorld2D, shared by its two source files (the world and its scene synchronisation).

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world_2d.h"

namespace engine {

/// The collider a fixture was made for.
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(
        const_cast<b2Fixture*>(fixture)->GetUserData().pointer);  // Box2D has no const getter
}

inline b2Vec2 ToB2(const Vec2& v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

struct PhysicsWorld2D::Impl : b2ContactListener, b2ContactFilter, b2DestructionListener {
    static constexpr std::size_t TRIGGER_ROOM = 64;

    Impl();

    // Box2D callbacks: bookkeeping only, never game code.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    // Scene synchronisation (physics_world_2d_sync.cpp).
    void PushTransforms();
    void SyncCollider(Collider2D& collider);
    void BuildFixtures(Collider2D& collider);
    void DestroyFixtures(Collider2D& collider);
    void DetachColliders(const Rigidbody2D& body);
    void SyncJoint(WheelJoint2D& joint);
    void DestroyJoint(WheelJoint2D& joint);
    void PullPoses();
    void DeliverTriggerEntries();
    void ForgetPairsOf(const Collider2D& collider);

    /// A trigger and a collider inside it, with the number of their touching fixture pairs.
    struct TouchingPair {
        Collider2D* trigger;
        Collider2D* other;
        int fixturePairs;
    };
    struct Entry {
        Ref<Collider2D> trigger;
        Ref<Collider2D> other;
    };

    b2World world;
    LayerCollisionMatrix matrix;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<WheelJoint2D*> joints;
    bool attachmentsDirty = false;
    std::uint64_t seenParentChanges = 0;
    std::uint64_t nextSequence = 0;
    std::vector<TouchingPair> pairs;
    std::vector<Entry> entries;
    std::vector<Entry> delivering;
    std::vector<ShapePiece2D> pieces;  // scratch for rebuilding fixtures
};

}  // namespace engine
