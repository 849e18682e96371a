#pragma once
/// The placement of a scene object: local position, rotation and scale under its parent.
/// World values are computed through the parent chain on demand. Rotations are quaternions; Euler
/// angles are degrees applied z, then x, then y. Every change bumps ChangeCount(), which is how the
/// physics layer learns that game code moved a body between steps.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : object_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return object_; }

    // Local values, relative to the parent.
    const Vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& position);
    const Quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vec3& scale);

    // World values.
    Vec3 Position() const;
    void SetPosition(const Vec3& position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    /// The product of the scales up the chain (exact only without rotated, non-uniform parents).
    Vec3 LossyScale() const;
    /// Local-to-world matrix (translation, rotation, scale of every ancestor).
    Mat4 LocalToWorld() const;

    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    /// Turns the object so its forward points at `target` (world point), up as close to `worldUp` as it can.
    void LookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));

    Vec3 TransformPoint(const Vec3& localPoint) const;
    Vec3 InverseTransformPoint(const Vec3& worldPoint) const;
    Vec3 TransformDirection(const Vec3& localDirection) const { return Rotation() * localDirection; }
    Vec3 InverseTransformDirection(const Vec3& worldDirection) const;

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    /// Re-parents (nullptr for the scene root). With keepWorld the world placement is kept, else the local one.
    /// A transform cannot become a child of itself or of one of its descendants; such a call is ignored.
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_[static_cast<std::size_t>(index)]; }
    int SiblingIndex() const;
    /// The first direct child with this name, or nullptr.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;

    std::uint32_t ChangeCount() const { return changeCount_; }

private:
    friend class World;
    void Touched();

    Object& object_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint32_t changeCount_ = 0;
};

}  // namespace engine
