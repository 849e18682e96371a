/*
 * Fills lists of switched-off copies and hands out the first free one, using a copy's active state
 * as the only sign of being taken. The public getters all lead to TakeObject, which initialises
 * the pool if needed, settles which list to use and lets TakeFrom scan it or grow it. New copies
 * are spawned, named, switched off, listed and passed to a virtual hook before SetUp places them
 * and switches them on. Templates and copy lists share one index, so both must keep the same
 * order. Bulk calls such as Clear walk the lists through ForEachCopy.
 */
#include "game/core/pool/pool.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "game/core/pool/manager.h"
#include "game/core/tween/tween.h"

namespace game {

namespace {
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The demangler allocates its result with malloc, hence std::free as the deleter. When demangling
// fails the raw type name is used, so the log line still names something.
std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

// The two tests differ for a copy that is switched on under an inactive parent: busy by its own
// switch, free by the hierarchy.
bool IsBusy(const engine::Object& copy, bool useActiveOnHierarchy) {
    return useActiveOnHierarchy ? copy.ActiveInHierarchy() : copy.ActiveSelf();
}

// The order matters: the animations and delayed steps of the copy's last life end first (a coin's pop
// would otherwise switch the new coin off); then a new parent (keeping the local placement), so that the
// world values set after it land where asked; the switch last, so that enable call-ins see the copy
// already in place.
void SetUp(engine::Object& copy, const PooledObjectSettings& settings) {
    Tween::KillTweensOf(copy);
    engine::Transform& transform = copy.GetTransform();
    if (settings.ApplyParrent()) transform.SetParent(settings.Parrent(), false);
    if (settings.ApplyPosition()) transform.SetPosition(settings.Position());
    // Comes after the world position, so when both are set the local one wins.
    if (settings.ApplyLocalPosition()) transform.SetLocalPosition(settings.LocalPosition());
    if (settings.ApplyEulerRotation()) transform.SetEulerAngles(settings.EulerRotation());
    if (settings.ApplyLocalScale()) transform.SetLocalScale(settings.LocalScale());
    // A copy set up with activate false stays off and therefore still counts as free: the next
    // hand-out can return the same copy unless the caller switches it on first.
    copy.SetActive(settings.Activate());
}
}  // namespace

// Copies the settings, so later changes to them do not reach the pool. PoolExists is asked during
// construction, so the pool has to be built before its own name is registered, or it would not
// count as runtime-created.
Pool::Pool(const PoolSettings& settings)
    : name(settings.name),
      type(settings.type),
      singlePoolTemplate(settings.singlePoolTemplate),
      multiPoolTemplatesList(settings.multiPoolTemplatesList),
      size(settings.size),
      autoSizeIncrement(settings.autoSizeIncrement),
      objectsContainer(settings.objectsContainer),
      isRuntimeCreated(!PoolManager::PoolExists(settings.name)) {}

engine::Transform* Pool::ObjectsContainer() const {
    engine::Object* container = objectsContainer.Get();
    return container ? &container->GetTransform() : nullptr;
}

void Pool::Initialize() {
    if (inited) return;
    if (type == PoolType::Single) {
        if (!singlePoolTemplate.IsSet()) {
            engine::GetLog().Error("[PoolManager] Pool " + Quoted(name) + " has no template assigned.");
            return;
        }
        inited = true;  // first: a copy's creation call-in may already take from this pool
        for (int i = 0; i < size; ++i) AddObjectToPoolSingleType(" ");
        return;
    }
    // One list per template, also for entries without a template, so that a template's position is
    // also the position of its list.
    multiPooledObjects.assign(multiPoolTemplatesList.size(), ObjectList());
    for (int index = 0; index < MultiPoolTemplatesAmount(); ++index) {
        if (!multiPoolTemplatesList[static_cast<std::size_t>(index)].templateObject.IsSet()) {
            engine::GetLog().Error("[PoolManager] Pool " + Quoted(name) + " has no template at position " +
                                   std::to_string(index) + ".");
            continue;
        }
        // Set only once a template is found, so a pool whose entries all lack one stays
        // uninitialised. With size 5 and two set templates the loop makes ten copies.
        inited = true;
        for (int i = 0; i < size; ++i) AddObjectToPoolMultiType(index, " ");
    }
}

engine::Object* Pool::GetPooledObject(bool activate) {
    return GetPooledObject(true, activate, false, {});
}

engine::Object* Pool::GetPooledObject(const engine::Vec3& position, bool activate) {
    return GetPooledObject(true, activate, true, position);
}

engine::Object* Pool::GetHierarchyPooledObject(bool activate) {
    return GetPooledObject(false, activate, false, {});
}

engine::Object* Pool::GetHierarchyPooledObject(const engine::Vec3& position, bool activate) {
    return GetPooledObject(false, activate, true, position);
}

engine::Object* Pool::GetPooledObject(const PooledObjectSettings& settings) {
    return TakeObject(settings, -1).object;
}

engine::Object* Pool::GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& settings) {
    return TakeObject(settings, index).object;
}

engine::Object* Pool::GetPooledObject(bool checkTypeActiveSelf, bool activate, bool setPosition,
                                      const engine::Vec3& position) {
    return TakeObject(FullFormSettings(checkTypeActiveSelf, activate, setPosition, position), -1).object;
}

// The flag is inverted on the way: checkTypeActiveSelf true becomes useActiveOnHierarchy false.
PooledObjectSettings Pool::FullFormSettings(bool checkTypeActiveSelf, bool activate, bool setPosition,
                                            const engine::Vec3& position) {
    PooledObjectSettings settings(activate, !checkTypeActiveSelf);
    if (setPosition) settings.SetPosition(position);
    return settings;
}

Pool::HandOut Pool::TakeObject(const PooledObjectSettings& settings, int templateIndex) {
    if (!inited) Initialize();
    if (type == PoolType::Single) return TakeFrom(pooledObjects, -1, settings);
    // The draw comes before the range check, so the 0 that a failed draw answers is also caught
    // when the pool has no lists at all.
    if (templateIndex < 0) templateIndex = DrawTemplateIndex();
    if (templateIndex >= static_cast<int>(multiPooledObjects.size())) {
        engine::GetLog().Error("[PoolManager] Pool " + Quoted(name) + " has no template at position " +
                               std::to_string(templateIndex) + ".");
        return {};
    }
    return TakeFrom(multiPooledObjects[static_cast<std::size_t>(templateIndex)], templateIndex, settings);
}

// A linear scan that skips entries whose copy was destroyed; they stay in the list, so the indices
// of the others do not shift. An empty HandOut (null object, both indices -1) means nothing was
// free and no copy could be added.
Pool::HandOut Pool::TakeFrom(ObjectList& list, int templateIndex, const PooledObjectSettings& settings) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::Object* copy = list[i].Get();
        if (copy && !IsBusy(*copy, settings.UseActiveOnHierarchy())) {
            SetUp(*copy, settings);
            return {copy, templateIndex, static_cast<int>(i)};
        }
    }
    if (!autoSizeIncrement) return {};
    // A negative index stands for the Single list here, since TakeObject has already replaced it
    // with a drawn one for Multi pools.
    engine::Object* added =
        templateIndex < 0 ? AddObjectToPoolSingleType(" e") : AddObjectToPoolMultiType(templateIndex, " e");
    if (!added) return {};
    const HandOut handOut{added, templateIndex, static_cast<int>(list.size()) - 1};
    SetUp(*added, settings);  // enable call-ins may take from this pool again; the index is already known
    return handOut;
}

// Walks the running sum of weights until it reaches the drawn number. With weights 60 and 40, a
// draw of 60 picks index 0 and 61 picks index 1. An entry of weight 0 adds nothing to the sum and
// is passed over. If the weights add up to less than the draw, the error is logged and the first
// template is used.
int Pool::DrawTemplateIndex() const {
    const int drawn = engine::Context::Current().random.Range(1, 101);
    int sum = 0;
    for (int index = 0; index < MultiPoolTemplatesAmount(); ++index) {
        sum += multiPoolTemplatesList[static_cast<std::size_t>(index)].weight;
        if (sum >= drawn) return index;
    }
    engine::GetLog().Error("[Pool Manager] Random value(" + std::to_string(drawn) +
                           ") is out of weights sum range at pool: " + Quoted(name));
    return 0;
}

engine::Object* Pool::AddObjectToPoolSingleType(const char* nameAddition) {
    engine::Object* copy = SpawnNamedCopy(singlePoolTemplate, nameAddition);
    if (!copy) return nullptr;
    // Listed before the hook runs, so an override already finds the copy in PooledObjects().
    pooledObjects.emplace_back(copy);
    InitGenericSingleObject(copy);
    return copy;
}

engine::Object* Pool::AddObjectToPoolMultiType(int templateIndex, const char* nameAddition) {
    const auto index = static_cast<std::size_t>(templateIndex);
    engine::Object* copy = SpawnNamedCopy(multiPoolTemplatesList[index].templateObject, nameAddition);
    if (!copy) return nullptr;
    multiPooledObjects[index].emplace_back(copy);
    InitGenericMultiObject(templateIndex, copy);
    return copy;
}

// Builds the name from the spawned copy's own name, the addition and the manager's spawn count:
// "Coin" becomes "Coin 7" at initialisation or "Coin e7" when the pool grew. The copy is switched
// off before the caller lists it, which is what marks it as free.
engine::Object* Pool::SpawnNamedCopy(const engine::Template& source, const char* nameAddition) {
    // A missing template was reported by Initialize, which every hand-out of such a pool retries.
    if (!source.IsSet()) return nullptr;
    engine::Object* copy = PoolManager::SpawnObject(source, ObjectsContainer());
    if (!copy) return nullptr;
    copy->SetName(copy->Name() + nameAddition + std::to_string(PoolManager::SpawnedObjectsAmount()));
    copy->SetActive(false);
    return copy;
}

// Visits both containers without asking for the type, because the one that does not match the
// pool's type stays empty. References to destroyed copies are skipped, so the action gets a live
// object.
template <typename Action>
void Pool::ForEachCopy(Action action) {
    for (const engine::Ref<engine::Object>& copy : pooledObjects) {
        if (engine::Object* object = copy.Get()) action(*object);
    }
    for (const ObjectList& list : multiPooledObjects) {
        for (const engine::Ref<engine::Object>& copy : list) {
            if (engine::Object* object = copy.Get()) action(*object);
        }
    }
}

// Switching off is the whole return. The container is looked up once, before the walk, and is null
// when there is none, which puts the copies at the scene root.
void Pool::ReturnToPoolEverything(bool resetParrent) {
    engine::Transform* container = ObjectsContainer();
    ForEachCopy([&](engine::Object& copy) {
        copy.SetActive(false);
        if (resetParrent) copy.GetTransform().SetParent(container);
    });
}

void Pool::ResetParrents() {
    engine::Transform* container = ObjectsContainer();
    ForEachCopy([&](engine::Object& copy) { copy.GetTransform().SetParent(container); });
}

// The lists are emptied at once, so copies still waiting for destruction cannot be handed out
// again. The pool is already marked uninitialised when OnPoolCleared runs, so a hand-out from
// there would build new copies.
void Pool::Clear() {
    ForEachCopy([](engine::Object& copy) { engine::Object::Destroy(&copy); });
    pooledObjects.clear();
    multiPooledObjects.clear();
    inited = false;
    OnPoolCleared();
}

// Looks only at the field that belongs to the pool's type; a Single pool's template list is
// ignored, and so is a Multi pool's single template.
bool Pool::IsAllTemplatesAssigned() const {
    if (type == PoolType::Single) return singlePoolTemplate.IsSet();
    if (multiPoolTemplatesList.empty()) return false;
    for (const MultiPoolTemplate& entry : multiPoolTemplatesList) {
        if (!entry.templateObject.IsSet()) return false;
    }
    return true;
}

// Names the pool, the copy and the component type in one line, so the faulty template can be found
// from the log.
void Pool::ReportMissingComponent(const std::type_info& componentType, const engine::Object& copy) const {
    engine::GetLog().Error("[PoolManager] Pool " + Quoted(name) + ": copy " + Quoted(copy.Name()) +
                           " has no component " + ReadableTypeName(componentType) + ".");
}

}  // namespace game
