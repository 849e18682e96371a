#pragma once
/// 3D colliders (Bullet underneath): boxes, spheres and capsules, for prop pieces and for the targets of
/// pointer rays.
///
/// A collider belongs to the nearest enabled Rigidbody3D at or above its object and moves with it; without
/// one it is static and follows its own transform. It takes part (in contacts and in ray tests) while it is
/// enabled on an object active in the hierarchy. Sizes are local and follow the object's scale; a ray test
/// reports the collider's object and its layer decides whether the ray sees it.

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Rigidbody3D;

class Collider3D : public Behaviour {
public:
    ~Collider3D() override;

    /// Centre of the shape in the object's local frame.
    const Vec3& Center() const { return center_; }
    void SetCenter(const Vec3& center);
    /// The body this collider moves with, or nullptr when static.
    Rigidbody3D* AttachedRigidbody() const { return attached_; }

protected:
    Collider3D();
    void OnEnable() override;
    void OnDisable() override;
    void MarkShapeChanged() { ++changeCount_; }
    /// A new Bullet shape for the collider's local sizes multiplied by `scale` (the object's absolute scale).
    virtual std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const = 0;

private:
    friend class PhysicsWorld3D;

    Vec3 center_{0.0f};
    std::uint32_t changeCount_ = 0;

    // Kept by the physics world.
    Rigidbody3D* attached_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> staticObject_;  // only while static
    bool needsAttach_ = true;
    std::uint32_t seenTransformChange_ = 0;
    std::uint32_t builtShapeChange_ = ~0u;
    Vec3 builtScale_{0.0f};
    Vec3 placedPosition_{0.0f};  // shape centre in the body's frame (or the world, when static)
    Quat placedRotation_{1, 0, 0, 0};
};

/// A box of full `Size` (default 1 x 1 x 1) around the centre.
class BoxCollider3D : public Collider3D {
public:
    const Vec3& Size() const { return size_; }
    void SetSize(const Vec3& size);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;

private:
    Vec3 size_{1.0f};
};

/// A sphere (default radius 0.5); a non-uniform scale uses its largest axis.
class SphereCollider3D : public Collider3D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;

private:
    float radius_ = 0.5f;
};

/// A capsule along the local y axis: `Height` from end to end including the caps (default 2), radius 0.5.
class CapsuleCollider3D : public Collider3D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
