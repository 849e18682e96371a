#pragma once
/// 2D colliders: the shapes Box2D simulates, attached to scene objects.
///
/// A collider belongs to the nearest enabled Rigidbody2D at or above its object; without one it is static
/// and follows its own transform. The owning body is looked up again whenever the collider's transform
/// changes (a re-parent counts) and whenever a body comes or goes. A collider takes part while it is enabled
/// on an object active in the hierarchy; under a body that is out of the simulation it takes no part.
/// Shapes are given in the collider object's local x-y plane and follow its scale.
///
/// Triggers report OnTriggerEnter2D to the behaviours of both sides after the step (see PhysicsWorld2D).

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

/// One convex piece of a collider, in the frame of the body it is built for.
struct ShapePiece2D {
    bool circle = false;
    Vec2 center{0.0f};         ///< circles
    float radius = 0.0f;       ///< circles
    std::vector<Vec2> points;  ///< convex polygons, 3..8 points in either winding
};

/// The map from a collider's local plane to its body's frame (a 2x2 linear part and a translation).
struct Affine2D {
    Vec2 column0{1.0f, 0.0f};
    Vec2 column1{0.0f, 1.0f};
    Vec2 translation{0.0f};

    Vec2 Apply(const Vec2& p) const { return column0 * p.x + column1 * p.y + translation; }
    /// How much a length grows under the map (the larger column length).
    float Scale() const;
    bool operator==(const Affine2D&) const = default;
};

class Collider2D : public Behaviour {
public:
    /// A trigger (sensor) reports entries but pushes nothing.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    /// Friction coefficient (default 0.4) and restitution (default 0) of the surface.
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    /// Local offset of the shape (world units before the object's scale).
    const Vec2& Offset() const { return offset_; }
    void SetOffset(const Vec2& offset);
    /// Bumped by every change of the shape; the physics world rebuilds the fixtures when it moves.
    std::uint32_t ChangeCount() const { return changeCount_; }

    /// The body this collider is part of, or nullptr when static or not in the simulation yet.
    Rigidbody2D* AttachedRigidbody() const { return attached_; }
    /// Whether any contact of this collider with a collider on `layers` is touching (as of the last step).
    bool IsTouchingLayers(LayerMask layers = ALL_LAYERS) const;
    /// The point of this collider nearest to `point` (world x-y); `point` itself when inside or not built.
    Vec2 ClosestPoint(const Vec2& point) const;

    /// Appends this collider's convex pieces mapped by `toBody` into `out`.
    virtual void BuildPieces(const Affine2D& toBody, std::vector<ShapePiece2D>& out) const = 0;

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    void MarkShapeChanged() { ++changeCount_; }

private:
    friend class PhysicsWorld2D;

    bool trigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    Vec2 offset_{0.0f};
    std::uint32_t changeCount_ = 0;

    // Kept by the physics world.
    Rigidbody2D* attached_ = nullptr;
    b2Body* host_ = nullptr;  // the attached body's, or a static body of the collider's own
    std::vector<b2Fixture*> fixtures_;
    bool needsAttach_ = true;
    bool built_ = false;  // fixtures made for the current shape (a shape may make none)
    std::uint32_t seenTransformChange_ = 0;
    std::uint32_t builtShapeChange_ = 0;
    Affine2D builtMap_;
    int builtLayer_ = -1;
};

/// An axis-aligned box in the object's plane, centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    /// Full width and height (default 1 x 1).
    const Vec2& Size() const { return size_; }
    void SetSize(const Vec2& size);
    void BuildPieces(const Affine2D& toBody, std::vector<ShapePiece2D>& out) const override;

private:
    Vec2 size_{1.0f, 1.0f};
};

/// A circle centred on the offset; a non-uniform scale uses the larger axis.
class CircleCollider2D : public Collider2D {
public:
    /// Radius (default 0.5).
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    void BuildPieces(const Affine2D& toBody, std::vector<ShapePiece2D>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
