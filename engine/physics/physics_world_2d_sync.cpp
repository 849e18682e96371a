// Handing the scene to Box2D before a step and the poses back after it (see the design note in
// physics_world_2d.h).

#include <algorithm>
#include <cmath>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world_2d_impl.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/wheel_joint_2d.h"

namespace engine {

namespace {

// Box2D welds polygon points closer than half its linear slop; such a piece would lose a corner.
constexpr float WELD_DISTANCE = 0.5f * b2_linearSlop;

// Reads the turn about z, in radians, from the world right axis; its z part is ignored.
float PlaneAngle(const Transform& transform) {
    const Vec3 right = transform.Right();
    return std::atan2(right.y, right.x);
}

/// The map from `transform`'s local plane into the frame of `host`.
Affine2D MapInto(const b2Body& host, const Transform& transform) {
    const Mat4 toWorld = transform.LocalToWorld();
    const b2Transform& frame = host.GetTransform();
    auto toHost = [&](const Vec2& v) { return FromB2(b2MulT(frame.q, ToB2(v))); };
    Affine2D map;
    map.column0 = toHost({toWorld[0][0], toWorld[0][1]});
    map.column1 = toHost({toWorld[1][0], toWorld[1][1]});
    // For a host at (10, 0) turned 90 degrees, an object at (10, 2) lands at (2, 0) in the host's
    // frame.
    map.translation = FromB2(b2MulT(frame, b2Vec2(toWorld[3][0], toWorld[3][1])));
    return map;
}

// Going through the host's frame leaves rounding noise, so exact equality would rebuild a collider
// that merely rode with its body. Each component may differ by 1e-5: 0.000005 passes, 0.00002 does
// not.
bool NearlySame(const Affine2D& a, const Affine2D& b) {
    auto near = [](const Vec2& x, const Vec2& y) {
        return glm::all(glm::lessThanEqual(glm::abs(x - y), Vec2(1e-5f)));
    };
    return near(a.column0, b.column0) && near(a.column1, b.column1) && near(a.translation, b.translation);
}

/// The nearest body at or above `object` that is in this world.
Rigidbody2D* OwningBody(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (Rigidbody2D* body = at->GetComponent<Rigidbody2D>(); body && body->IsActiveAndEnabled())
            return body;
    }
    return nullptr;
}

// True when no two points lie closer than WELD_DISTANCE, so that Box2D keeps every corner.
bool Weldable(const std::vector<Vec2>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if (glm::distance(points[i], points[j]) < WELD_DISTANCE) return false;
        }
    }
    return true;
}

}  // namespace

// The longer column is the larger stretch of the two axes: columns (2, 0) and (0, 3) give 3.
float Affine2D::Scale() const {
    return std::max(glm::length(column0), glm::length(column1));
}

// Bodies go first, because SyncCollider measures each collider against the Box2D pose of its host.
// PullPoses noted the change counts after its own writes, so a count that differs here means the
// transform was changed since.
void PhysicsWorld2D::Impl::PushTransforms() {
    for (Rigidbody2D* body : bodies) {
        Transform& transform = body->GetTransform();
        if (transform.ChangeCount() == body->seenTransformChange_) continue;
        body->seenTransformChange_ = transform.ChangeCount();
        const Vec3 position = transform.Position();
        body->body_->SetTransform(b2Vec2(position.x, position.y), PlaneAngle(transform));
        // SetTransform does not wake a sleeping body, which would otherwise hang where it was put.
        body->body_->SetAwake(true);
    }
    // A collider's owning body changes only when bodies come or go or something is re-parented; the
    // look-up walks the parents component by component, too dear for every collider that merely moved.
    const std::uint64_t parentChanges = Context::Current().world.ParentChanges();
    if (attachmentsDirty || parentChanges != seenParentChanges) {
        attachmentsDirty = false;
        seenParentChanges = parentChanges;
        for (Collider2D* collider : colliders) collider->needsAttach_ = true;
    }
    for (Collider2D* collider : colliders) SyncCollider(*collider);
    for (WheelJoint2D* joint : joints) SyncJoint(*joint);
}

// Works in stages that build on each other: find the owning body, settle the host, then rebuild or
// refilter the fixtures. The map is relative to the host and the fixtures live on it, so the host
// has to be right first.
void PhysicsWorld2D::Impl::SyncCollider(Collider2D& collider) {
    Transform& transform = collider.GetTransform();
    const bool moved = transform.ChangeCount() != collider.seenTransformChange_;
    if (collider.needsAttach_) {
        Rigidbody2D* owner = OwningBody(collider.GetObject());
        if (owner != collider.attached_ || !collider.host_) {
            // This clears attached_, host_ and built_, so the new owner is stored after it and the
            // rebuild below is certain. It also raises needsAttach_, which is why that flag is
            // lowered last.
            DestroyFixtures(collider);
            collider.attached_ = owner;
        }
        collider.needsAttach_ = false;
    }
    if (!collider.attached_ && (moved || !collider.host_)) {
        // A collider without a body is static on a body of its own placed at its object.
        if (!collider.host_) {
            b2BodyDef def;
            collider.host_ = world.CreateBody(&def);
        }
        const Vec3 position = transform.Position();
        // The static body takes on position and angle and leaves scale to the map: moving a wall
        // keeps its fixtures, scaling it rebuilds them.
        collider.host_->SetTransform(b2Vec2(position.x, position.y), PlaneAngle(transform));
    }
    if (collider.attached_) collider.host_ = collider.attached_->body_;
    collider.seenTransformChange_ = transform.ChangeCount();

    const bool reshaped = !collider.built_ || collider.builtShapeChange_ != collider.ChangeCount();
    if (moved || reshaped) {
        // Moving with its body (or a static host following it) keeps the map; only a real change rebuilds.
        const Affine2D map = MapInto(*collider.host_, transform);
        // The comparison is with the map last built, not last seen, so slow drift adds up until it
        // passes the tolerance.
        if (reshaped || !NearlySame(map, collider.builtMap_)) {
            collider.builtMap_ = map;
            BuildFixtures(collider);
        }
    }
    // A rebuild has already brought builtLayer_ up to date, so this catches a change of layer
    // alone.
    if (collider.builtLayer_ != collider.GetObject().Layer()) {
        collider.builtLayer_ = collider.GetObject().Layer();
        for (b2Fixture* fixture : collider.fixtures_) fixture->Refilter();
    }
}

void PhysicsWorld2D::Impl::BuildFixtures(Collider2D& collider) {
    b2Body* host = collider.host_;
    for (b2Fixture* fixture : collider.fixtures_) host->DestroyFixture(fixture);
    collider.fixtures_.clear();
    collider.builtShapeChange_ = collider.ChangeCount();
    collider.builtLayer_ = collider.GetObject().Layer();
    collider.built_ = true;

    pieces.clear();
    collider.BuildPieces(collider.builtMap_, pieces);
    b2FixtureDef def;
    def.friction = collider.Friction();
    def.restitution = collider.Bounciness();
    def.isSensor = collider.IsTrigger();
    def.density = 1.0f;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    for (const ShapePiece2D& piece : pieces) {
        if (piece.circle) {
            if (piece.radius <= 0.0f) continue;
            b2CircleShape circle;
            circle.m_p = ToB2(piece.center);
            circle.m_radius = piece.radius;
            def.shape = &circle;
            collider.fixtures_.push_back(host->CreateFixture(&def));
        } else {
            // A polygon needs 3 points, and the array below has room for b2_maxPolygonVertices.
            // Other pieces are left out; since built_ is already true, they are not tried again
            // until the shape or the map changes.
            if (piece.points.size() < 3 || piece.points.size() > b2_maxPolygonVertices ||
                !Weldable(piece.points))
                continue;
            b2Vec2 points[b2_maxPolygonVertices];
            for (std::size_t i = 0; i < piece.points.size(); ++i) points[i] = ToB2(piece.points[i]);
            b2PolygonShape polygon;
            polygon.Set(points, static_cast<int32>(piece.points.size()));
            def.shape = &polygon;
            collider.fixtures_.push_back(host->CreateFixture(&def));
        }
    }
    // Box2D recomputes a body's mass from density as fixtures come and go, so ApplyMass runs after
    // the last one.
    if (collider.attached_) collider.attached_->ApplyMass();
}

// The host is either the body of a Rigidbody2D, which loses only this collider's fixtures, or a
// static body made for this collider alone, which is destroyed along with them. Afterwards the
// collider has no host and is marked for a new look-up.
void PhysicsWorld2D::Impl::DestroyFixtures(Collider2D& collider) {
    if (!collider.host_) return;
    if (collider.attached_) {
        for (b2Fixture* fixture : collider.fixtures_) collider.host_->DestroyFixture(fixture);
        if (collider.attached_->body_) collider.attached_->ApplyMass();
    } else {
        world.DestroyBody(collider.host_);
    }
    collider.fixtures_.clear();
    collider.built_ = false;
    collider.host_ = nullptr;
    collider.attached_ = nullptr;
    collider.needsAttach_ = true;
}

void PhysicsWorld2D::Impl::DetachColliders(const Rigidbody2D& body) {
    for (Collider2D* collider : colliders) {
        if (collider->attached_ == &body) DestroyFixtures(*collider);
    }
}

void PhysicsWorld2D::Impl::SyncJoint(WheelJoint2D& joint) {
    Rigidbody2D* wheel = joint.GetComponent<Rigidbody2D>();
    Rigidbody2D* chassis = joint.ConnectedBody();
    // Both bodies must be in Box2D and differ. While they do not, the joint is dropped and stays
    // dirty, and each step tries again.
    const bool possible = wheel && wheel->body_ && chassis && chassis->body_ && chassis != wheel;
    if (joint.joint_ && (joint.dirty_ || !possible)) DestroyJoint(joint);
    if (joint.joint_ || !possible) return;
    b2WheelJointDef def;
    // The chassis is body A because the suspension axis is given in A's frame: an angle of 90
    // degrees yields the axis (0, 1).
    def.bodyA = chassis->body_;
    def.bodyB = wheel->body_;
    def.localAnchorA = ToB2(joint.ConnectedAnchor());
    def.localAnchorB = ToB2(joint.Anchor());
    const float angle = glm::radians(joint.SuspensionAngle());
    def.localAxisA.Set(std::cos(angle), std::sin(angle));
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&joint);
    joint.joint_ = static_cast<b2WheelJoint*>(world.CreateJoint(&def));
    joint.dirty_ = false;
    joint.ApplySpring();
    joint.ApplyMotor();
}

// Box2D calls SayGoodbye only for joints that die with a body, so an explicit destroy has to reset
// the link itself.
void PhysicsWorld2D::Impl::DestroyJoint(WheelJoint2D& joint) {
    if (!joint.joint_) return;
    world.DestroyJoint(joint.joint_);
    joint.joint_ = nullptr;
    joint.dirty_ = true;
}

void PhysicsWorld2D::Impl::PullPoses() {
    // Parents first: writing a parent's pose moves its children, so a child body is written after it.
    auto depth = [](const Rigidbody2D* body) {
        int levels = 0;
        for (const Transform* at = body->GetTransform().Parent(); at; at = at->Parent()) ++levels;
        return levels;
    };
    // std::sort does not keep the order of equals, so sequence_ settles ties between bodies of the
    // same depth and the order is repeatable.
    std::sort(bodies.begin(), bodies.end(), [&](const Rigidbody2D* a, const Rigidbody2D* b) {
        const int da = depth(a), db = depth(b);
        return da != db ? da < db : a->sequence_ < b->sequence_;
    });
    for (Rigidbody2D* body : bodies) {
        const b2Body& simulated = *body->body_;
        // Writing these would raise their change counts for nothing: sleeping bodies have not been
        // moved by the step, nor have static or disabled ones.
        if (simulated.GetType() == b2_staticBody || !simulated.IsEnabled() || !simulated.IsAwake()) continue;
        Transform& transform = body->GetTransform();
        const b2Vec2 position = simulated.GetPosition();
        // Box2D knows no z, so the transform keeps its own.
        transform.SetPosition(Vec3(position.x, position.y, transform.Position().z));
        transform.SetRotation(glm::angleAxis(simulated.GetAngle(), Vec3(0, 0, 1)));
    }
    // Only now, after every write, are the change counts the ones game code must differ from.
    for (Rigidbody2D* body : bodies) body->seenTransformChange_ = body->GetTransform().ChangeCount();
    for (Collider2D* collider : colliders)
        collider->seenTransformChange_ = collider->GetTransform().ChangeCount();
}

}  // namespace engine
