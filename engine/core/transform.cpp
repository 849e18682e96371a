/*
 * Stores only local placement and derives world values by recursing through the parents, so a
 * world read costs more the deeper the transform sits. World setters convert into the parent's
 * space and then use the local setters, which bump change counts down the whole subtree.
 * Re-parenting relinks both sides, optionally re-derives the local values and finally tells the
 * world, which updates its roots and the object's activity.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/context.h"
#include "engine/core/object.h"

namespace engine {

// Descendants are counted too, because their world placement moves with this one.
void Transform::Touched() {
    ++changeCount_;
    for (Transform* child : children_) child->Touched();
}

void Transform::SetLocalPosition(const Vec3& position) {
    localPosition_ = position;
    Touched();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    localRotation_ = glm::normalize(rotation);
    Touched();
}

void Transform::SetLocalScale(const Vec3& scale) {
    localScale_ = scale;
    Touched();
}

Mat4 Transform::LocalToWorld() const {
    // Scale applies to a point first, then rotation, then translation; the parent's matrix goes on
    // the left.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quat& rotation) {
    // Solves parent * local = world for the local rotation.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    SetRotation(LookRotation(target - Position(), worldUp));
}

Vec3 Transform::TransformPoint(const Vec3& localPoint) const {
    return Vec3(LocalToWorld() * Vec4(localPoint, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& worldPoint) const {
    return Vec3(glm::inverse(LocalToWorld()) * Vec4(worldPoint, 1.0f));
}

Vec3 Transform::InverseTransformDirection(const Vec3& worldDirection) const {
    return glm::inverse(Rotation()) * worldDirection;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->parent_) {
        if (at == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    // A parent from inside this subtree would close a cycle, and walks up the chain would never
    // end.
    if (parent && parent->IsChildOf(*this)) return;
    // World values must be read before relinking, since they are computed through the old parent.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();
    Object* oldParent = parent_ ? &parent_->GetObject() : nullptr;

    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);

    if (keepWorld) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * worldRotation) : worldRotation;
        const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 gives local 3. A zero parent scale cannot
        // be divided out, so that axis stores the world value unchanged.
        localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    Touched();
    // Comes after relinking, because the world reads the new parent to update its roots and the
    // activity.
    Context::Current().world.OnParentChanged(object_, oldParent);
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->GetObject().Name() == name) return child;
    }
    return nullptr;
}

}  // namespace engine
