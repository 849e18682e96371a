#pragma once
/// PoolGeneric<T>: a pool that also keeps each copy's component T (looked up once, when the copy is made),
/// so callers get the component they want directly. Every template of a typed pool must carry T; a copy
/// without it logs an error and is listed with an empty component, so the component lists stay parallel to
/// the copies and such a copy hands out nullptr.

#include <vector>

#include "engine/core/ref.h"
#include "game/core/pool/pool.h"

namespace game {

template <typename T>
class PoolGeneric : public Pool {
public:
    using Pool::Pool;

    /// The T of a free copy judged by its own switch, switched on (or off), not moved; nullptr when none.
    T* GetPooledComponent(bool activate = true) { return GetPooledComponent(true, activate, false, {}); }
    /// The same, placed at `position` (world units).
    T* GetPooledComponent(const engine::Vec3& position, bool activate = true) {
        return GetPooledComponent(true, activate, true, position);
    }
    /// The T of a free copy set up by `settings` (a Multi pool picks its template at random by weight).
    T* GetPooledComponent(const PooledObjectSettings& settings) {
        return ComponentOf(TakeObject(settings, -1));
    }
    /// The full form, as Pool::GetPooledObject.
    T* GetPooledComponent(bool checkTypeActiveSelf, bool activate, bool setPosition,
                          const engine::Vec3& position) {
        return ComponentOf(
            TakeObject(FullFormSettings(checkTypeActiveSelf, activate, setPosition, position), -1));
    }

protected:
    void InitGenericSingleObject(engine::Object* object) override {
        pooledComponents.emplace_back(Lookup(*object));
    }

    void InitGenericMultiObject(int poolIndex, engine::Object* object) override {
        const auto index = static_cast<std::size_t>(poolIndex);
        if (multiPooledComponents.size() <= index) multiPooledComponents.resize(index + 1);
        multiPooledComponents[index].emplace_back(Lookup(*object));
    }

    void OnPoolCleared() override {
        pooledComponents.clear();
        multiPooledComponents.clear();
    }

private:
    T* Lookup(const engine::Object& object) const {
        T* component = object.GetComponent<T>();
        if (!component) ReportMissingComponent(typeid(T), object);
        return component;
    }

    T* ComponentOf(const HandOut& handOut) const {
        if (!handOut.object) return nullptr;
        const auto position = static_cast<std::size_t>(handOut.objectIndex);
        if (handOut.templateIndex < 0) return pooledComponents[position].Get();
        return multiPooledComponents[static_cast<std::size_t>(handOut.templateIndex)][position].Get();
    }

    std::vector<engine::Ref<T>> pooledComponents;
    std::vector<std::vector<engine::Ref<T>>> multiPooledComponents;
};

}  // namespace game
