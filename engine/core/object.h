#pragma once
/// Scene objects: a name, a tag, a layer, an active switch, a transform and components.
///
/// Objects are owned by the world of the current context. Make them with Object::Create (or by copying
/// a template) and end them with Object::Destroy, which takes effect at the end of the frame. Hold
/// objects that may die through Ref<Object>, never through a raw pointer kept across frames.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

inline constexpr std::string_view UNTAGGED = "Untagged";

class Object : public Entity {
public:
    /// Makes an object under `parent` (nullptr: the scene root), active, on layer 0, untagged.
    static Object* Create(std::string name, Object* parent = nullptr);
    /// Destroys the object, its children and their components at the end of the frame.
    static void Destroy(Object* object);
    /// Destroys one component at the end of the frame.
    static void Destroy(Component* component);

    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// Layer 0..31; values outside are clamped.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object on or off; its subtree's behaviours get OnCreate/OnEnable or OnDisable as their
    /// effective activity changes.
    void SetActive(bool active);

    /// Pending destruction (Destroy was called this frame) or already destroyed.
    bool IsDestroyRequested() const { return destroyRequested_; }
    /// Keeps this object (and its subtree) when another scene is loaded. The object is moved to the root.
    void SurviveSceneChanges();
    bool SurvivesSceneChanges() const { return survivesSceneChanges_; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Object* Parent() const;

    /// Adds a component. A behaviour added to an active object outside a build gets OnCreate/OnEnable at once.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component of type T (or derived from it), or nullptr.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (component->destroyRequested_) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        }
        return nullptr;
    }

    /// Appends every component of type T on this object to `out`.
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : components_) {
            if (component->destroyRequested_) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
        }
    }

    /// Depth-first search of this object and its descendants; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const Transform* child : transform_.Children()) {
            if (T* found = child->GetObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    /// Appends every component of type T on this object and its descendants (depth first) to `out`.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (const Transform* child : transform_.Children()) {
            child->GetObject().GetComponentsInChildren(out, includeInactive);
        }
    }

    /// This object or the nearest ancestor that has a T, or nullptr.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Object* object = this; object; object = object->Parent()) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    explicit Object(std::string name);
    void Attach(std::unique_ptr<Component> component);

    std::string name_;
    std::string tag_{UNTAGGED};
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool survivesSceneChanges_ = false;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace engine
