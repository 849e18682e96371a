#pragma once
/// Object pools: copies of one template (Single) or one list of copies per template (Multi, where a weighted
/// random choice picks the template) made up front, handed out and taken back without creating or
/// destroying anything.
///
/// A copy is free while it is switched off: handing one out switches it on (and places it), and returning it
/// is nothing more than switching it off, so a copy that switches itself off has returned itself. The pool
/// keeps no other record of hand-outs. Hand-outs scan for the first free copy; when every copy is busy a
/// growing pool makes one more (named with " e"), otherwise the hand-out answers nullptr. A pool that is not
/// initialised yet initialises itself on its first hand-out. Main thread only.

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/templates.h"
#include "game/core/pool/settings.h"
#include "game/core/pool/types.h"
#include "game/core/pool/pooled_object_settings.h"

namespace game {

class Pool {
public:
    using PoolType = game::PoolType;
    using MultiPoolTemplate = game::MultiPoolTemplate;
    using ObjectList = std::vector<engine::Ref<engine::Object>>;

    /// A pool with the described fields, not yet initialised. It is runtime-created when no registered pool
    /// had its name at this moment.
    explicit Pool(const PoolSettings& settings);
    virtual ~Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& Name() const { return name; }
    PoolType Type() const { return type; }
    const engine::Template& SingleTemplate() const { return singlePoolTemplate; }
    const std::vector<MultiPoolTemplate>& MultiPoolTemplatesList() const { return multiPoolTemplatesList; }
    int MultiPoolTemplatesAmount() const { return static_cast<int>(multiPoolTemplatesList.size()); }
    /// Copies made per template at initialisation.
    int Size() const { return size; }
    bool AutoSizeIncrement() const { return autoSizeIncrement; }
    /// Parent of the copies, or nullptr for the scene root (also when the container is gone).
    engine::Transform* ObjectsContainer() const;
    bool IsRuntimeCreated() const { return isRuntimeCreated; }
    bool Inited() const { return inited; }
    /// The copies of a Single pool, in hand-out scan order. Entries of destroyed copies read nullptr.
    const ObjectList& PooledObjects() const { return pooledObjects; }
    /// The copies of a Multi pool, one list per template, in template order.
    const std::vector<ObjectList>& MultiPooledObjects() const { return multiPooledObjects; }

    /// Makes `size` copies (per set template), switched off, named "<name> <count>". A missing template
    /// logs an error naming the pool; a Single pool without its template stays uninitialised. Does nothing
    /// on a pool that is already initialised.
    void Initialize();

    /// A free copy, judged by its own switch, switched on (or off) and not moved; nullptr when none.
    engine::Object* GetPooledObject(bool activate = true);
    /// The same, placed at `position` (world units).
    engine::Object* GetPooledObject(const engine::Vec3& position, bool activate = true);
    /// A free copy judged by its activity in the hierarchy, not moved.
    engine::Object* GetHierarchyPooledObject(bool activate = true);
    /// The same, placed at `position` (world units).
    engine::Object* GetHierarchyPooledObject(const engine::Vec3& position, bool activate = true);
    /// A free copy set up by `settings`; a Multi pool picks its template at random by weight.
    engine::Object* GetPooledObject(const PooledObjectSettings& settings);
    /// A free copy of the template at `index` of a Multi pool (a Single pool ignores the index). An index
    /// outside the list logs an error and answers nullptr.
    engine::Object* GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& settings);
    /// The full form every short one leads to.
    engine::Object* GetPooledObject(bool checkTypeActiveSelf, bool activate, bool setPosition,
                                    const engine::Vec3& position);

    /// Switches every copy off; with `resetParrent` also moves each back under the container (or to the
    /// scene root), keeping its world placement.
    void ReturnToPoolEverything(bool resetParrent = false);
    /// Moves every copy back under the container (or to the scene root), keeping its world placement.
    void ResetParrents();
    /// Destroys every copy (at the end of the frame), empties the lists and marks the pool uninitialised, so
    /// a later hand-out builds it afresh; then OnPoolCleared().
    void Clear();

    /// The template record at `index` (0 .. MultiPoolTemplatesAmount() - 1; std::out_of_range outside).
    const MultiPoolTemplate& MultiPoolTemplateByIndex(int index) const {
        return multiPoolTemplatesList.at(index);
    }
    /// Rebalances the weights to a sum of 100 (see RebalanceWeights).
    void RecalculateWeights() { RebalanceWeights(multiPoolTemplatesList); }
    /// Single: the template is set. Multi: the list is not empty and every entry has a template.
    bool IsAllTemplatesAssigned() const;

protected:
    /// Called for every copy added to a Single pool, after it was switched off and listed.
    virtual void InitGenericSingleObject(engine::Object* /*object*/) {}
    /// Called for every copy added to a Multi pool, with the position of its template.
    virtual void InitGenericMultiObject(int /*poolIndex*/, engine::Object* /*object*/) {}
    /// Called at the end of Clear().
    virtual void OnPoolCleared() {}

    /// A handed-out copy and where it sits: `templateIndex` is -1 for a Single pool.
    struct HandOut {
        engine::Object* object = nullptr;
        int templateIndex = -1;
        int objectIndex = -1;
    };
    /// The shared hand-out: `templateIndex` -1 draws a Multi pool's template by weight.
    HandOut TakeObject(const PooledObjectSettings& settings, int templateIndex);
    static PooledObjectSettings FullFormSettings(bool checkTypeActiveSelf, bool activate, bool setPosition,
                                                 const engine::Vec3& position);
    /// Logs that a copy of this typed pool lacks its component type.
    void ReportMissingComponent(const std::type_info& componentType, const engine::Object& copy) const;

private:
    HandOut TakeFrom(ObjectList& list, int templateIndex, const PooledObjectSettings& settings);
    int DrawTemplateIndex() const;
    engine::Object* AddObjectToPoolSingleType(const char* nameAddition);
    engine::Object* AddObjectToPoolMultiType(int templateIndex, const char* nameAddition);
    engine::Object* SpawnNamedCopy(const engine::Template& source, const char* nameAddition);
    template <typename Action>
    void ForEachCopy(Action action);

    std::string name;
    PoolType type;
    engine::Template singlePoolTemplate;
    std::vector<MultiPoolTemplate> multiPoolTemplatesList;
    int size;
    bool autoSizeIncrement;
    engine::Ref<engine::Object> objectsContainer;
    bool isRuntimeCreated;
    bool inited = false;
    ObjectList pooledObjects;
    std::vector<ObjectList> multiPooledObjects;
};

}  // namespace game
