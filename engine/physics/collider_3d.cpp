/*
 * Registers 3D colliders with the physics world and turns their sizes into Bullet shapes. Setters
 * store the value and bump the change count without touching an existing shape; MakeShape builds a
 * new one from the current sizes, owned by the caller.
 */
#include "engine/physics/collider_3d.h"

#include <algorithm>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world_3d.h"

namespace engine {

// Defined here because the header only forward-declares the Bullet types that the unique_ptr
// members must be able to delete.
Collider3D::Collider3D() = default;
Collider3D::~Collider3D() = default;

void Collider3D::OnEnable() {
    PhysicsWorld3D::Current().Add(*this);
}

void Collider3D::OnDisable() {
    PhysicsWorld3D::Current().Remove(*this);
}

void Collider3D::SetCenter(const Vec3& center) {
    center_ = center;
    MarkShapeChanged();
}

void BoxCollider3D::SetSize(const Vec3& size) {
    size_ = size;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider3D::MakeShape(const Vec3& scale) const {
    // btBoxShape takes half extents.
    return std::make_unique<btBoxShape>(ToBt(0.5f * glm::abs(size_) * scale));
}

void SphereCollider3D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider3D::MakeShape(const Vec3& scale) const {
    return std::make_unique<btSphereShape>(std::abs(radius_) * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider3D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CapsuleCollider3D::SetHeight(float height) {
    height_ = height;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider3D::MakeShape(const Vec3& scale) const {
    const float radius = std::abs(radius_) * std::max(scale.x, scale.z);
    // Default sizes at scale 1 leave a straight part of 2 - 2 * 0.5 = 1. With scale.x = 3 the
    // radius is 1.5 and the clamp to 0 leaves a sphere 3 high.
    const float height = std::abs(height_) * scale.y;
    // Bullet's height is the straight part between the caps.
    return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
}

}  // namespace engine
