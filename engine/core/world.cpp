/*
 * Owns the scene's objects and drives their behaviours through creation, activation, ticks,
 * routines and destruction. Objects and components each get a slot whose generation changes on
 * release, which is what makes old references go dead. Creation call-ins are held back during a
 * build and run when the outermost one closes; enabling a behaviour then queues it for OnStart and
 * for sorted insertion into its tick lists. Stopped ticks and routines are nulled first and
 * compacted later, so call-ins can change the world while it is being walked. Requested
 * destruction waits for EndFrame.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine {

World::World() { slots_.resize(1); }  // slot 0 never names anything, so a default Ref is empty

World::~World() { DestroyAll(); }

// ---- slots ---------------------------------------------------------------------------------------

std::uint32_t World::AllocateSlot() {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        // The slot freed last is reused first. It keeps the generation raised at its release, so
        // references to the former holder stay dead.
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[slot].used = true;
    return slot;
}

void World::ReleaseSlot(std::uint32_t slot) {
    slots_[slot].used = false;
    // Bumped at release, not at reuse, so references die at once: a slot at generation 4 moves to
    // 5, and a Ref holding 4 no longer names it.
    ++slots_[slot].generation;
    freeSlots_.push_back(slot);
}

void World::Register(Object& object) {
    object.slot_ = AllocateSlot();
    object.generation_ = slots_[object.slot_].generation;
}

void World::Register(Component& component) {
    component.slot_ = AllocateSlot();
    component.generation_ = slots_[component.slot_].generation;
}

// ---- objects -------------------------------------------------------------------------------------

Object* World::CreateObject(std::string name, Object* parent) {
    auto* object = new Object(std::move(name));
    Register(*object);
    ++objectCount_;
    if (parent) {
        // Links directly instead of through SetParent, so no parent or activity notification runs;
        // an object made under an inactive parent simply starts inactive.
        object->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&object->transform_);
        object->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(object);
    }
    return object;
}

Object* World::Find(std::string_view name) const {
    struct Search {
        static Object* In(Object& object, std::string_view wanted) {
            // An inactive object hides its whole subtree. The search is depth first, so a root's
            // descendants are tried before the next root.
            if (!object.ActiveInHierarchy()) return nullptr;
            if (object.Name() == wanted) return &object;
            for (Transform* child : object.GetTransform().Children()) {
                if (Object* found = In(child->GetObject(), wanted)) return found;
            }
            return nullptr;
        }
    };
    for (Object* root : roots_) {
        if (Object* found = Search::In(*root, name)) return found;
    }
    return nullptr;
}

void World::OnParentChanged(Object& object, Object* oldParent) {
    ++parentChanges_;
    const bool isRoot = object.Parent() == nullptr;
    // A move from one parent to another leaves the roots alone; only gaining or losing a parent
    // edits the list.
    if (oldParent && isRoot) roots_.push_back(&object);
    if (!oldParent && !isRoot) std::erase(roots_, &object);
    OnActivityChanged(object);
}

// ---- activation ----------------------------------------------------------------------------------

void World::OnActivityChanged(Object& object) {
    const Object* parent = object.Parent();
    // The parent's stored state already covers all its ancestors, so one level is enough to look
    // at.
    const bool nowActive = object.activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (nowActive == object.activeInHierarchy_) return;
    if (nowActive) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void World::Activate(Object& object) {
    object.activeInHierarchy_ = true;
    // During a build only the flags change here; EndBuild runs the call-ins for the behaviours it
    // collected.
    if (!Building()) {
        // Index loops: call-ins may add components or children while we walk.
        for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
            auto* behaviour = dynamic_cast<Behaviour*>(object.components_[i].get());
            if (behaviour && !behaviour->destroyRequested_) RunCreationCallIns(*behaviour);
        }
    }
    // The flag is checked again each round, since a call-in may have switched this object off and
    // its remaining children must then stay inactive.
    for (std::size_t i = 0; i < object.transform_.children_.size() && object.activeInHierarchy_; ++i) {
        Object& child = object.transform_.children_[i]->GetObject();
        if (child.activeSelf_ && !child.activeInHierarchy_) Activate(child);
    }
}

void World::Deactivate(Object& object) {
    // Cleared before the call-ins, so an OnDisable that sets a behaviour enabled again finds the
    // object inactive and OnEnabledChanged does nothing.
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.components_[i].get());
        if (behaviour && behaviour->live_) {
            StopRoutines(*behaviour);
            DisableNow(*behaviour);
        }
    }
    for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
        Object& child = object.transform_.children_[i]->GetObject();
        if (child.activeInHierarchy_) Deactivate(child);
    }
}

// OnCreate runs at the first activation even if the behaviour is disabled; OnEnable also needs the
// enabled flag.
void World::RunCreationCallIns(Behaviour& behaviour) {
    if (!behaviour.created_) {
        // Set before OnCreate, so a nested activation cannot run it a second time.
        behaviour.created_ = true;
        behaviour.sequence_ = nextSequence_++;
        if (behaviour.ticks_ != TickNone) {
            ++tickingBehaviours_;
            MakeRoomInTicks();
        }
        behaviour.OnCreate();
    }
    // OnCreate may have disabled, destroyed, deactivated or already enabled the behaviour, so its
    // state is read afresh here.
    if (behaviour.enabled_ && !behaviour.live_ && !behaviour.destroyRequested_ &&
        behaviour.GetObject().activeInHierarchy_) {
        EnableNow(behaviour);
    }
}

void World::EnableNow(Behaviour& behaviour) {
    behaviour.live_ = true;
    if (behaviour.ticks_ != TickNone) tickAdds_.push_back(&behaviour);
    // OnStart is owed once. The queued flag keeps a behaviour switched off and on before the next
    // RunStarts from being queued twice.
    if (!behaviour.started_ && !behaviour.startQueued_) {
        behaviour.startQueued_ = true;
        startQueue_.emplace_back(&behaviour);
    }
    behaviour.OnEnable();
}

void World::DisableNow(Behaviour& behaviour) {
    // Cleared before OnDisable, so a StartRoutine call made there returns 0.
    behaviour.live_ = false;
    RemoveFromTicks(behaviour);
    behaviour.OnDisable();
}

void World::OnAttached(Behaviour& behaviour) {
    if (Building()) {
        builtBehaviours_.push_back(&behaviour);
    } else if (behaviour.GetObject().activeInHierarchy_) {
        RunCreationCallIns(behaviour);
    }
}

void World::OnEnabledChanged(Behaviour& behaviour) {
    // A behaviour not yet created is left alone; RunCreationCallIns reads its enabled flag when
    // its turn comes.
    if (!behaviour.created_ || behaviour.destroyRequested_ || !behaviour.GetObject().activeInHierarchy_) return;
    if (behaviour.enabled_ && !behaviour.live_) EnableNow(behaviour);
    // Unlike Deactivate, switching off just the behaviour leaves its routines running.
    if (!behaviour.enabled_ && behaviour.live_) DisableNow(behaviour);
}

void World::BeginBuild() {
    // Nested builds only deepen the count; the outermost records where its entries begin.
    if (buildDepth_++ == 0) buildStarts_.push_back(builtBehaviours_.size());
}

void World::EndBuild() {
    // An unmatched call is ignored, and closing an inner build leaves the call-ins to the
    // outermost one.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // The depth is 0 again by now, so a build opened by a call-in counts as outermost. With
    // entries 0 to 2 collected here, it records start 3 and trims back to 3.
    const std::size_t start = buildStarts_.back();
    buildStarts_.pop_back();
    // A call-in below may open and close a build of its own; it handles the entries it appends and
    // trims them again, so this loop only ever sees its own.
    for (std::size_t i = start; i < builtBehaviours_.size(); ++i) {
        Behaviour& behaviour = *builtBehaviours_[i];
        if (!behaviour.destroyRequested_ && behaviour.GetObject().activeInHierarchy_) RunCreationCallIns(behaviour);
    }
    builtBehaviours_.resize(start);
}

// ---- ticks ---------------------------------------------------------------------------------------

void World::MakeRoomInTicks() {
    // A tick list holds no more than the ticking behaviours there are, so switching pooled objects on in
    // play never grows one; the lists grow (doubling) as behaviours are made.
    for (auto* list : {&update_, &physics_, &late_, &tickAdds_}) {
        // With a capacity of 8 and 9 ticking behaviours this asks for max(9, 16) = 16.
        if (list->capacity() < tickingBehaviours_) list->reserve(std::max(tickingBehaviours_, 2 * list->capacity()));
    }
}

void World::MergeTickAdds() {
    if (ticksHaveHoles_) {
        // Holes must go before the insertions below, whose ordering dereferences the entries it
        // compares.
        for (auto* list : {&update_, &physics_, &late_}) std::erase(*list, nullptr);
        ticksHaveHoles_ = false;
    }
    if (tickAdds_.empty()) return;
    const auto ticksBefore = [](const Behaviour* a, const Behaviour* b) {
        // Lower order ticks first and creation sequence breaks ties: among orders 0, 0, 5, a newer
        // behaviour of order 0 is inserted at index 2.
        return a->order_ != b->order_ ? a->order_ < b->order_ : a->sequence_ < b->sequence_;
    };
    for (Behaviour* behaviour : tickAdds_) {
        // Switched off again before it was merged.
        if (!behaviour) continue;
        const auto insert = [&](std::vector<Behaviour*>& list) {
            list.insert(std::upper_bound(list.begin(), list.end(), behaviour, ticksBefore), behaviour);
        };
        if (behaviour->ticks_ & TickUpdate) insert(update_);
        if (behaviour->ticks_ & TickPhysicsStep) insert(physics_);
        if (behaviour->ticks_ & TickLateUpdate) insert(late_);
    }
    tickAdds_.clear();
}

void World::RemoveFromTicks(Behaviour& behaviour) {
    // Switching pooled objects on and off is frequent: behaviours that tick nothing cost nothing here,
    // and the others only search the lists they are in.
    if (behaviour.ticks_ == TickNone) return;
    const auto erase = [&](std::vector<Behaviour*>& list) {
        for (Behaviour*& entry : list) {
            // Nulled instead of erased, so a RunTick loop walking this list keeps valid indices;
            // MergeTickAdds closes the holes later.
            if (entry == &behaviour) entry = nullptr;
        }
    };
    erase(tickAdds_);
    if (behaviour.ticks_ & TickUpdate) erase(update_);
    if (behaviour.ticks_ & TickPhysicsStep) erase(physics_);
    if (behaviour.ticks_ & TickLateUpdate) erase(late_);
    ticksHaveHoles_ = true;
}

template <typename CallIn>
void World::RunTick(std::vector<Behaviour*>& list, CallIn callIn) {
    MergeTickAdds();
    // Behaviours enabled during this loop go to tickAdds_, so the list never grows under us.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* behaviour = list[i];
        // A behaviour can be listed before its OnStart has run; it is skipped until RunStarts has
        // reached it.
        if (behaviour && behaviour->started_ && behaviour->live_) callIn(*behaviour);
    }
}

void World::RunStarts() {
    // Behaviours enabled by an OnStart below land in the other vector and wait for the next call.
    // Swapping also lets both keep their capacity.
    startBatch_.swap(startQueue_);
    for (const Ref<Behaviour>& queued : startBatch_) {
        Behaviour* behaviour = queued.Get();
        if (!behaviour) continue;
        // Cleared even when the behaviour is off, so its next enabling queues it again and OnStart
        // is delayed, not lost.
        behaviour->startQueued_ = false;
        if (behaviour->live_ && !behaviour->started_) {
            behaviour->started_ = true;
            behaviour->OnStart();
        }
    }
    startBatch_.clear();
}

void World::RunPhysicsStep() {
    RunTick(physics_, [](Behaviour& behaviour) { behaviour.OnPhysicsStep(); });
}

void World::RunUpdate() {
    RunTick(update_, [](Behaviour& behaviour) { behaviour.OnUpdate(); });
}

void World::RunLateUpdate() {
    RunTick(late_, [](Behaviour& behaviour) { behaviour.OnLateUpdate(); });
}

void World::BroadcastFocus(bool focused) {
    struct Walk {
        static void Visit(Object& object, bool hasFocus) {
            for (std::size_t i = 0; i < object.components_.size(); ++i) {
                auto* behaviour = dynamic_cast<Behaviour*>(object.components_[i].get());
                if (behaviour && behaviour->live_) behaviour->OnFocusChanged(hasFocus);
            }
            for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
                Visit(object.transform_.children_[i]->GetObject(), hasFocus);
            }
        }
    };
    for (std::size_t i = 0; i < roots_.size(); ++i) Walk::Visit(*roots_[i], focused);
}

// ---- routines ------------------------------------------------------------------------------------

RoutineId World::StartRoutine(Behaviour& owner, Routine routine) {
    if (!owner.live_ || !routine.Valid()) return 0;
    const RoutineId id = ++lastRoutineId_;
    // A routine is created suspended, so this first resume is what runs it up to its first wait.
    routine.Resume();
    // A routine that finishes in its first run still returns an id but is never stored.
    if (!routine.Done()) routines_.push_back({id, &owner, std::move(routine)});
    return id;
}

void World::StopRoutine(RoutineId id) {
    for (RoutineEntry& entry : routines_) {
        // Only marks the entry. Destroying the frame here would break a routine that stops itself
        // while it is running.
        if (entry.id == id) entry.owner = nullptr;
    }
}

void World::StopRoutines(const Behaviour& owner) {
    for (RoutineEntry& entry : routines_) {
        if (entry.owner == &owner) entry.owner = nullptr;
    }
}

void World::RunRoutines(double scaledNow, double unscaledNow) {
    // Routines started while we resume are appended; they already ran up to their first wait, so this
    // frame's loop stops at the count it began with.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!routines_[i].owner || !routines_[i].routine.ReadyToResume(scaledNow, unscaledNow)) continue;
        // The routine may start others and make routines_ reallocate, so entries are reached by
        // index each time and no reference is kept across this call.
        routines_[i].routine.Resume();
        if (routines_[i].routine.Done()) routines_[i].owner = nullptr;
    }
    // Destroys the frames of finished and stopped routines, now that this loop is no longer
    // resuming them.
    std::erase_if(routines_, [](const RoutineEntry& entry) { return entry.owner == nullptr; });
}

// ---- destruction ---------------------------------------------------------------------------------

void World::RequestDestroy(Object* object) {
    // Repeated requests for one object queue it just once.
    if (object->destroyRequested_) return;
    object->destroyRequested_ = true;
    destroyQueue_.push_back(object);
}

void World::RequestDestroy(Component* component) {
    if (component->destroyRequested_) return;
    component->destroyRequested_ = true;
    componentDestroyQueue_.push_back(component);
}

void World::EndFrame() {
    // Destroyed call-ins may ask for more destruction; keep going until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> components;
        // Swapped out so that requests made by call-ins go to a fresh queue, which the next round
        // takes.
        components.swap(componentDestroyQueue_);
        for (Component* component : components) {
            if (IsAlive(component->Slot(), component->Generation())) DestroyComponentNow(*component);
        }
        std::vector<Object*> objects;
        objects.swap(destroyQueue_);
        for (Object* object : objects) {
            if (IsAlive(object->Slot(), object->Generation())) DestroyNow(*object);
        }
    }
}

// Winds a behaviour down in order: routines, OnDisable if it was live, OnDestroy if OnCreate had
// run. Clearing created_ keeps a second pass from repeating OnDestroy.
void World::RunDestroyCallIns(Behaviour& behaviour) {
    StopRoutines(behaviour);
    if (behaviour.live_) DisableNow(behaviour);
    if (behaviour.created_) {
        behaviour.created_ = false;
        if (behaviour.ticks_ != TickNone) --tickingBehaviours_;
        behaviour.OnDestroy();
    }
}

void World::RunDestroyCallIns(Object& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(object.components_[i].get())) RunDestroyCallIns(*behaviour);
    }
    for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
        RunDestroyCallIns(object.transform_.children_[i]->GetObject());
    }
}

void World::FreeObject(Object& object) {
    for (Transform* child : object.transform_.children_) {
        // The list of children is not edited during this walk, so the loop stays valid while each
        // child's subtree is freed.
        child->parent_ = nullptr;
        FreeObject(child->GetObject());
    }
    // Slots are given back while the components still exist to name them.
    for (auto& component : object.components_) ReleaseSlot(component->Slot());
    ReleaseSlot(object.Slot());
    --objectCount_;
    delete &object;
}

void World::DestroyNow(Object& object) {
    // Scene changes and shutdown get here without a request; the flag stops an OnDestroy from
    // queuing this object again.
    object.destroyRequested_ = true;
    // The whole hierarchy gets its call-ins before FreeObject starts, so an OnDestroy can still
    // reach the children and siblings being destroyed with it.
    RunDestroyCallIns(object);
    if (Transform* parent = object.transform_.parent_) {
        std::erase(parent->children_, &object.transform_);
        object.transform_.parent_ = nullptr;
    } else {
        std::erase(roots_, &object);
    }
    FreeObject(object);
}

void World::DestroyComponentNow(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) RunDestroyCallIns(*behaviour);
    // Must come before the erase, which removes the component from its owner.
    ReleaseSlot(component.Slot());
    std::erase_if(component.object_->components_, [&](const auto& owned) { return owned.get() == &component; });
}

void World::DestroySceneObjects() {
    // Gathered first, because DestroyNow edits roots_ and would upset a loop over it.
    std::vector<Object*> doomed;
    for (Object* root : roots_) {
        if (!root->survivesSceneChanges_) doomed.push_back(root);
    }
    for (Object* root : doomed) {
        if (IsAlive(root->Slot(), root->Generation())) DestroyNow(*root);
    }
}

void World::DestroyAll() {
    if (shuttingDown_) return;
    // Makes a DestroyAll call from an OnDestroy return at once. The loop reads roots_ anew each
    // round, so roots created by call-ins are destroyed as well.
    shuttingDown_ = true;
    while (!roots_.empty()) DestroyNow(*roots_.back());
    routines_.clear();
    // The queued pointers are dropped without being followed, since their objects have been freed
    // by now.
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    shuttingDown_ = false;
}

}  // namespace engine
