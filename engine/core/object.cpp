/*
 * Passes creation, destruction, activity changes and routines on to the world of the current
 * context, so apart from the liveness check these calls need a context in force. The activity and
 * enabling setters store the new flag first and tell the world only when it differs from the old
 * one. Attaching links a component to its object, registers it, stores it, and notifies the world
 * last.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/context.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

Object* Object::Create(std::string name, Object* parent) {
    return Context::Current().world.CreateObject(std::move(name), parent);
}

void Object::Destroy(Object* object) {
    if (object) Context::Current().world.RequestDestroy(object);
}

void Object::Destroy(Component* component) {
    if (component) Context::Current().world.RequestDestroy(component);
}

void Object::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Context::Current().world.OnActivityChanged(*this);
}

void Object::SurviveSceneChanges() {
    transform_.SetParent(nullptr, true);
    survivesSceneChanges_ = true;
}

Object* Object::Parent() const {
    return transform_.Parent() ? &transform_.Parent()->GetObject() : nullptr;
}

void Object::Attach(std::unique_ptr<Component> component) {
    // Set before the world sees the component, since GetTransform and GetComponent follow this
    // pointer unchecked.
    component->object_ = this;
    World& world = Context::Current().world;
    world.Register(*component);
    // Taken before the move empties the unique_ptr; the component itself stays where it is.
    Component& attached = *component;
    components_.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<Behaviour*>(&attached)) world.OnAttached(*behaviour);
}

Transform& Component::GetTransform() const { return object_->GetTransform(); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Context::Current().world.OnEnabledChanged(*this);
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    return Context::Current().world.StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) { Context::Current().world.StopRoutine(id); }

void Behaviour::StopAllRoutines() { Context::Current().world.StopRoutines(*this); }

namespace detail {
bool IsEntityAlive(std::uint32_t slot, std::uint32_t generation) {
    // HasCurrent comes first, so without a context every entity counts as dead.
    return Context::HasCurrent() && Context::Current().world.IsAlive(slot, generation);
}
}  // namespace detail

}  // namespace engine
