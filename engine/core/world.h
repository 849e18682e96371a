#pragma once
/// The world: owner of every scene object of a context, keeper of the entity slots, and the engine
/// side of the behaviour call-in contract (see behaviour.h). The frame loop drives it.
///
/// Design note. Objects live in `roots_` (and their children in their transforms); the tick lists hold
/// behaviour pointers and are never shrunk while a tick runs: removal nulls the entry and a later
/// compaction closes the hole, so call-ins may create, enable, disable or destroy anything. Destruction
/// is always deferred to EndFrame. Builds (template copies, scene loads) defer OnCreate/OnEnable until
/// the whole hierarchy exists, then activate it in one pass.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Behaviour;
class Component;
class Object;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Object* CreateObject(std::string name, Object* parent);
    void RequestDestroy(Object* object);
    void RequestDestroy(Component* component);
    bool IsAlive(std::uint32_t slot, std::uint32_t generation) const {
        return slot < slots_.size() && slots_[slot].used && slots_[slot].generation == generation;
    }

    /// Root objects in creation order.
    const std::vector<Object*>& Roots() const { return roots_; }
    /// The first active object with this name anywhere in the hierarchy, or nullptr.
    Object* Find(std::string_view name) const;
    /// Every live object count (for tests and soak checks).
    int ObjectCount() const { return objectCount_; }
    /// Re-parents so far: caches of who sits under whom (the physics worlds' owning bodies) are good until
    /// this changes. Objects made under a parent do not count; they are new to every cache.
    std::uint64_t ParentChanges() const { return parentChanges_; }

    /// While a build is open, behaviours added to objects wait for the outermost EndBuild to be created.
    void BeginBuild();
    /// Closes a build; the outermost one creates and enables, in the order they were added, every
    /// behaviour it made whose object is active in the hierarchy. A build opened by one of those call-ins
    /// (a template copied in OnCreate) is a build of its own: its copy is created at once, and the rest of
    /// the outer build still waits its turn.
    void EndBuild();
    bool Building() const { return buildDepth_ > 0; }

    // Frame phases, called by the frame loop in this order.
    void RunStarts();
    void RunPhysicsStep();
    void RunUpdate();
    void RunRoutines(double scaledNow, double unscaledNow);
    void RunLateUpdate();
    void BroadcastFocus(bool focused);
    /// Destroys everything requested during the frame.
    void EndFrame();

    /// Destroys every root object that does not survive scene changes, at once (used by scene loads).
    void DestroySceneObjects();
    /// Destroys every object at once (context shutdown).
    void DestroyAll();

    // Used by Object, Transform and Behaviour.
    void Register(Object& object);
    void Register(Component& component);
    void OnAttached(Behaviour& behaviour);
    void OnActivityChanged(Object& object);
    void OnEnabledChanged(Behaviour& behaviour);
    void OnParentChanged(Object& object, Object* oldParent);
    RoutineId StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Behaviour& owner);

private:
    struct SlotEntry {
        std::uint32_t generation = 1;
        bool used = false;
    };
    struct RoutineEntry {
        RoutineId id;
        Behaviour* owner;
        Routine routine;
    };

    std::uint32_t AllocateSlot();
    void ReleaseSlot(std::uint32_t slot);
    void Activate(Object& object);
    void Deactivate(Object& object);
    void RunCreationCallIns(Behaviour& behaviour);
    void EnableNow(Behaviour& behaviour);
    void DisableNow(Behaviour& behaviour);
    void MakeRoomInTicks();
    void MergeTickAdds();
    void RemoveFromTicks(Behaviour& behaviour);
    template <typename CallIn>
    void RunTick(std::vector<Behaviour*>& list, CallIn callIn);
    void DestroyNow(Object& object);
    void RunDestroyCallIns(Behaviour& behaviour);
    void RunDestroyCallIns(Object& object);
    void FreeObject(Object& object);
    void DestroyComponentNow(Component& component);

    std::vector<SlotEntry> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Object*> roots_;
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<Behaviour>> startBatch_;
    std::vector<Behaviour*> update_, physics_, late_;
    std::vector<Behaviour*> tickAdds_;  // enabled since the lists were last merged
    bool ticksHaveHoles_ = false;
    std::size_t tickingBehaviours_ = 0;  // created and not yet destroyed, with a tick: the most a list holds
    std::vector<Object*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<RoutineEntry> routines_;
    RoutineId lastRoutineId_ = 0;
    int routineDepth_ = 0;
    int buildDepth_ = 0;
    std::vector<Behaviour*> builtBehaviours_;
    std::vector<std::size_t> buildStarts_;  // where each running outermost build begins in builtBehaviours_
    std::uint64_t nextSequence_ = 1;
    int objectCount_ = 0;
    std::uint64_t parentChanges_ = 0;
    bool shuttingDown_ = false;
};

}  // namespace engine
