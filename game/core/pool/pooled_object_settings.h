#pragma once
/// What to do with a copy a pool hands out: switch it on or off, and optionally re-parent, place, turn and
/// scale it. Setters store the value, raise the matching apply flag and return the same settings, so calls
/// chain: `PooledObjectSettings(true, false).SetPosition(p).SetEulerRotation(r)`.

#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace game {

class PooledObjectSettings {
public:
    /// `judgeByHierarchy` (useActiveOnHierarchy): a copy is free when it is inactive in the hierarchy,
    /// instead of when its own switch is off. Every apply flag starts cleared.
    explicit PooledObjectSettings(bool activateCopy = true, bool judgeByHierarchy = false)
        : activate(activateCopy), useActiveOnHierarchy(judgeByHierarchy) {}

    PooledObjectSettings& SetActivate(bool value) {
        activate = value;
        return *this;
    }
    /// World position, world units.
    PooledObjectSettings& SetPosition(const engine::Vec3& value) {
        position = value;
        applyPosition = true;
        return *this;
    }
    PooledObjectSettings& SetLocalPosition(const engine::Vec3& value) {
        localPosition = value;
        applyLocalPosition = true;
        return *this;
    }
    /// World rotation as Euler angles in degrees.
    PooledObjectSettings& SetEulerRotation(const engine::Vec3& value) {
        eulerRotation = value;
        applyEulerRotation = true;
        return *this;
    }
    PooledObjectSettings& SetLocalScale(const engine::Vec3& value) {
        localScale = value;
        applyLocalScale = true;
        return *this;
    }
    /// The new parent (nullptr: the scene root); the copy keeps its local placement, not its world one.
    /// The transform must still exist when the settings are used.
    PooledObjectSettings& SetParrent(engine::Transform* value) {
        parrent = value;
        applyParrent = true;
        return *this;
    }

    bool Activate() const { return activate; }
    bool UseActiveOnHierarchy() const { return useActiveOnHierarchy; }
    const engine::Vec3& Position() const { return position; }
    bool ApplyPosition() const { return applyPosition; }
    const engine::Vec3& LocalPosition() const { return localPosition; }
    bool ApplyLocalPosition() const { return applyLocalPosition; }
    const engine::Vec3& EulerRotation() const { return eulerRotation; }
    bool ApplyEulerRotation() const { return applyEulerRotation; }
    const engine::Vec3& LocalScale() const { return localScale; }
    bool ApplyLocalScale() const { return applyLocalScale; }
    engine::Transform* Parrent() const { return parrent; }
    bool ApplyParrent() const { return applyParrent; }

private:
    bool activate;
    bool useActiveOnHierarchy;
    engine::Vec3 position{0.0f};
    bool applyPosition = false;
    engine::Vec3 localPosition{0.0f};
    bool applyLocalPosition = false;
    engine::Vec3 eulerRotation{0.0f};
    bool applyEulerRotation = false;
    engine::Vec3 localScale{1.0f};
    bool applyLocalScale = false;
    engine::Transform* parrent = nullptr;
    bool applyParrent = false;
};

}  // namespace game
