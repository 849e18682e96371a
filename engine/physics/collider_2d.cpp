/*
 * Connects colliders to the 2D physics world and answers contact and distance queries from Box2D's
 * state. Enabling and disabling register and unregister the collider with the current world.
 * Surface settings are stored and also written straight to the existing fixtures, while changes to
 * offset or size only bump a counter that tells the world to rebuild. BuildPieces then describes
 * the shape in the body's frame.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cmath>
#include <limits>

#include "engine/core/object.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/physics_world_2d_impl.h"

namespace engine {

void Collider2D::OnEnable() {
    PhysicsWorld2D::Current().Add(*this);
}

void Collider2D::OnDisable() {
    PhysicsWorld2D::Current().Remove(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    trigger_ = trigger;
    // With no fixtures yet the loop does nothing and only the field keeps the value.
    for (b2Fixture* fixture : fixtures_) fixture->SetSensor(trigger);
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    for (b2Fixture* fixture : fixtures_) fixture->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* fixture : fixtures_) fixture->SetRestitution(bounciness);
}

void Collider2D::SetOffset(const Vec2& offset) {
    offset_ = offset;
    MarkShapeChanged();
}

bool Collider2D::IsTouchingLayers(LayerMask layers) const {
    if (!host_) return false;
    for (const b2ContactEdge* edge = host_->GetContactList(); edge; edge = edge->next) {
        const b2Contact* contact = edge->contact;
        // Box2D lists a contact once the bounding boxes overlap, so a listed pair need not touch.
        if (!contact->IsTouching()) continue;
        const Collider2D* a = ColliderOf(contact->GetFixtureA());
        const Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (a != this && b != this) continue;  // another collider of the same body
        const Collider2D* other = a == this ? b : a;
        if ((layers & LayerBit(other->GetObject().Layer())) != 0) return true;
    }
    return false;
}

Vec2 Collider2D::ClosestPoint(const Vec2& point) const {
    b2CircleShape probe;
    // A circle of radius zero stands for the point, so b2Distance can measure from it to any
    // fixture's shape.
    probe.m_radius = 0.0f;
    b2DistanceInput input;
    input.proxyA.Set(&probe, 0);
    input.transformA.Set(ToB2(point), 0.0f);
    // Counts the shapes' own radii: a point 2 from the centre of a circle of radius 0.5 is 1.5
    // away, not 2.
    input.useRadii = true;
    Vec2 best = point;
    float bestDistance = std::numeric_limits<float>::max();
    for (const b2Fixture* fixture : fixtures_) {
        input.proxyB.Set(fixture->GetShape(), 0);
        input.transformB = fixture->GetBody()->GetTransform();
        b2SimplexCache cache;
        // Box2D reads the cache as a starting guess; a zero count marks it as empty.
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        if (output.distance <= 0.0f) return point;
        if (output.distance < bestDistance) {
            bestDistance = output.distance;
            best = FromB2(output.pointB);
        }
    }
    return best;
}

void BoxCollider2D::SetSize(const Vec2& size) {
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider2D::BuildPieces(const Affine2D& toBody, std::vector<ShapePiece2D>& out) const {
    // A negative size gives the same box: (2, -4) has half extents (1, 2).
    const Vec2 half = 0.5f * glm::abs(size_);
    ShapePiece2D& piece = out.emplace_back();
    const Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    // The offset is added before the map, so it turns and scales with the object.
    for (const Vec2& corner : corners) piece.points.push_back(toBody.Apply(corner + Offset()));
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CircleCollider2D::BuildPieces(const Affine2D& toBody, std::vector<ShapePiece2D>& out) const {
    ShapePiece2D& piece = out.emplace_back();
    piece.circle = true;
    piece.center = toBody.Apply(Offset());
    piece.radius = std::abs(radius_) * toBody.Scale();
}

}  // namespace engine
