/*
 * Keeps three shared lists of timed cases and advances them from the engine's frame, physics and
 * late handlers. The state belongs to the engine context and not to a scheduler object, so the
 * static functions can list cases even before a scheduler has registered. The first scheduler
 * created registers itself, and its handlers then feed the lists their time steps. A starting
 * function builds a case and hands it to StartCase; listing goes through AddTween, which also
 * feeds an open collection.
 */
#include "game/core/tween/tween.h"

#include <array>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/tween/list.h"

namespace game {

namespace {

struct TweenState {
    // The order must match the numeric values of TweenType, because ListOf uses the value as an
    // index. With two entries swapped, cases would be ticked with the wrong list's clock.
    std::array<TweenList, TWEEN_TYPE_COUNT> lists{TweenList(TweenType::Update, "update"),
                                                  TweenList(TweenType::PhysicsStep, "fixed"),
                                                  TweenList(TweenType::LateFrame, "late")};
    // Not owned: OnCreate sets it and OnDestroy of the same scheduler clears it.
    Tween* instance = nullptr;
    std::shared_ptr<TweenCaseCollection> activeTweenCaseCollection;
    // Changes together with the pointer above, so true means a collection is there.
    bool isActiveTweenCaseCollectionEnabled = false;
};

// The handle is const, but the state reached through it can be changed.
const engine::ContextStatic<TweenState> tweenState;

// Guards values cast from arbitrary integers. A negative one must be refused here, since ListOf's
// cast to size_t would turn -1 into a huge index.
bool IsListType(TweenType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < TWEEN_TYPE_COUNT;
}

// Does no range check: callers pass a fixed type or test the value first.
TweenList& ListOf(TweenType type) {
    return tweenState->lists[static_cast<std::size_t>(type)];
}

}  // namespace

Tween::Tween() : Behaviour(engine::TickUpdate | engine::TickPhysicsStep | engine::TickLateUpdate) {}

void Tween::Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool logs) {
    // Stored before the check below, so a second scheduler still gets its own logging flag. With
    // no scheduler registered yet, the check passes and the lists are set up.
    systemLogs = logs;
    // The lists are shared: a scheduler that is not the one ticking them must not reshape them.
    if (Instance() && Instance() != this) return;
    ListOf(TweenType::Update).Init(tweensUpdateCount);
    ListOf(TweenType::PhysicsStep).Init(tweensFixedUpdateCount);
    ListOf(TweenType::LateFrame).Init(tweensLateUpdateCount);
}

Tween* Tween::Instance() {
    return tweenState->instance;
}

void Tween::OnCreate() {
    TweenState& shared = tweenState;
    // A later scheduler leaves the registration alone, and its object is not marked to survive
    // scene changes.
    if (shared.instance) return;
    shared.instance = this;
    GetObject().SurviveSceneChanges();
}

void Tween::OnDestroy() {
    TweenState& shared = tweenState;
    // The comparison keeps the end of a second scheduler from unregistering the first. The lists
    // are not emptied here.
    if (shared.instance == this) shared.instance = nullptr;
}

// A second scheduler would tick the shared lists twice per frame, so only the first one ticks.
void Tween::OnUpdate() {
    if (Instance() != this) return;
    const engine::Time& time = engine::Context::Current().time;
    // Both steps are passed because cases in one list may differ in unscaledTime. The last
    // argument is true at a time scale of exactly 0, so slow motion at 0.1 does not count as
    // stopped.
    ListOf(TweenType::Update).Tick(time.DeltaTime(), time.UnscaledDeltaTime(), time.TimeScale() == 0.0f);
}

void Tween::OnPhysicsStep() {
    if (Instance() != this) return;
    const engine::Time& time = engine::Context::Current().time;
    ListOf(TweenType::PhysicsStep)
        .Tick(time.FixedDeltaTime(), time.FixedUnscaledDeltaTime(), time.TimeScale() == 0.0f);
}

void Tween::OnLateUpdate() {
    if (Instance() != this) return;
    const engine::Time& time = engine::Context::Current().time;
    // Runs once per frame, so it takes the frame steps like OnUpdate and not the fixed ones.
    ListOf(TweenType::LateFrame).Tick(time.DeltaTime(), time.UnscaledDeltaTime(), time.TimeScale() == 0.0f);
}

std::shared_ptr<TweenCaseDefault> Tween::DelayedCall(float delay, TweenCallback callback, bool unscaledTime,
                                                     TweenType tweenType) {
    // The callback runs before this function returns and no case exists, so callers must expect
    // nullptr and an open collection receives nothing.
    if (delay <= 0.0f) {
        callback.Invoke();
        return nullptr;
    }
    auto tween = MakeCase<TweenCaseDefault>();
    // Set before the case starts, so a listed case already carries its callback. The delay becomes
    // the case's duration.
    tween->onCompleteCallback = std::move(callback);
    return StartCase(std::move(tween), delay, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseFloat> Tween::DoFloat(float startValue, float resultValue, float time,
                                               TweenCaseFloat::Callback callback, bool unscaledTime,
                                               TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseFloat>(startValue, resultValue, std::move(callback)), time,
                     unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseColor> Tween::DoColor(engine::Color startValue, engine::Color resultValue,
                                               float time, TweenCaseColor::Callback callback,
                                               bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseColor>(startValue, resultValue, std::move(callback)), time,
                     unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseCondition> Tween::DoWaitForCondition(TweenCaseCondition::Callback callback,
                                                              bool unscaledTime, TweenType tweenType) {
    // The endless duration leaves completion to the callback.
    return StartCase(MakeCase<TweenCaseCondition>(std::move(callback)), INFINITE_DURATION, unscaledTime,
                     tweenType);
}

std::shared_ptr<TweenCaseNextFrame> Tween::NextFrame(TweenCallback callback, int framesOffset,
                                                     bool unscaledTime, TweenType updateMethod) {
    std::shared_ptr<TweenCaseNextFrame> tween;
    // The list is a template argument, so the runtime value has to be mapped to one of three
    // concrete types; the base pointer holds whichever is made.
    switch (updateMethod) {
        case TweenType::Update:
            tween = MakeCase<TweenCaseNextFrameOf<TweenType::Update>>(std::move(callback), framesOffset);
            break;
        case TweenType::PhysicsStep:
            tween = MakeCase<TweenCaseNextFrameOf<TweenType::PhysicsStep>>(std::move(callback), framesOffset);
            break;
        case TweenType::LateFrame:
            tween = MakeCase<TweenCaseNextFrameOf<TweenType::LateFrame>>(std::move(callback), framesOffset);
            break;
        // Returns before anything starts, so the callback is dropped without being called.
        default:
            return nullptr;
    }
    // The case must go to the same list whose ticks it counts, hence updateMethod again.
    return StartCase(std::move(tween), INFINITE_DURATION, unscaledTime, updateMethod);
}

void Tween::Pause(TweenType tweenType) {
    if (IsListType(tweenType)) ListOf(tweenType).SetPaused(true);
}

// Clears the flag on held cases whoever set it, including a case paused on its own.
void Tween::Resume(TweenType tweenType) {
    if (IsListType(tweenType)) ListOf(tweenType).SetPaused(false);
}

void Tween::PauseAll() {
    for (TweenList& list : tweenState->lists) list.SetPaused(true);
}

void Tween::ResumeAll() {
    for (TweenList& list : tweenState->lists) list.SetPaused(false);
}

void Tween::Remove(TweenType tweenType) {
    if (IsListType(tweenType)) ListOf(tweenType).KillAll();
}

void Tween::RemoveAll() {
    for (TweenList& list : tweenState->lists) list.KillAll();
}

void Tween::KillTweensOf(const engine::Object& root) {
    for (TweenList& list : tweenState->lists) list.KillTargeting(root);
}

std::shared_ptr<TweenCaseCollection> Tween::BeginTweenCaseCollection() {
    TweenState& shared = tweenState;
    // Collections do not nest: a second Begin replaces the first, which stops receiving cases but
    // lives on while its caller holds it.
    shared.activeTweenCaseCollection = std::make_shared<TweenCaseCollection>();
    shared.isActiveTweenCaseCollectionEnabled = true;
    return shared.activeTweenCaseCollection;
}

void Tween::EndTweenCaseCollection() {
    TweenState& shared = tweenState;
    // Drops just the scheduler's share; the pointer returned by Begin stays valid. Calling this
    // with no open collection changes nothing.
    shared.activeTweenCaseCollection = nullptr;
    shared.isActiveTweenCaseCollectionEnabled = false;
}

engine::RoutineId Tween::InvokeRoutine(engine::Routine routine) {
    Tween* scheduler = Instance();
    // The 0 tells the caller that no routine was started.
    return scheduler ? scheduler->StartRoutine(std::move(routine)) : 0;
}

void Tween::StopCustomRoutine(engine::RoutineId handle) {
    if (Tween* scheduler = Instance()) scheduler->StopRoutine(handle);
}

void Tween::AddTween(const std::shared_ptr<TweenCase>& tween, TweenType tweenType) {
    // A running or killed case is not listed twice: a second slot would outlive its one removal.
    if (tween->isActive || tween->isKilling) return;
    TweenState& shared = tweenState;
    if (IsListType(tweenType)) ListOf(tweenType).Add(tween);
    // The flag guarantees a non-null pointer here. The early return above also keeps running or
    // killed cases out of the collection.
    if (shared.isActiveTweenCaseCollectionEnabled) shared.activeTweenCaseCollection->AddTween(tween);
}

void Tween::MarkForKilling(TweenCase& tween) {
    // A negative listed type means the case is in no list, so there is nothing to remove.
    if (tween.ListedType() >= 0) ListOf(static_cast<TweenType>(tween.ListedType())).MarkForKilling(tween);
}

const std::vector<std::shared_ptr<TweenCase>>& Tween::UpdateTweens() {
    // Refers to the list's own slots and is no snapshot: cases started or removed later show
    // through it.
    return ListOf(TweenType::Update).Tweens();
}
const std::vector<std::shared_ptr<TweenCase>>& Tween::FixedTweens() {
    return ListOf(TweenType::PhysicsStep).Tweens();
}
const std::vector<std::shared_ptr<TweenCase>>& Tween::LateTweens() {
    return ListOf(TweenType::LateFrame).Tweens();
}

int Tween::TweensCount(TweenType tweenType) {
    // An unknown type counts as an empty list instead of indexing past the array.
    return IsListType(tweenType) ? ListOf(tweenType).Count() : 0;
}

int Tween::UpdateFramesCount() {
    return ListOf(TweenType::Update).FramesCount();
}
int Tween::FixedUpdateFramesCount() {
    return ListOf(TweenType::PhysicsStep).FramesCount();
}
int Tween::LateUpdateFramesCount() {
    return ListOf(TweenType::LateFrame).FramesCount();
}

int Tween::FramesCount(TweenType tweenType) {
    return IsListType(tweenType) ? ListOf(tweenType).FramesCount() : 0;
}

}  // namespace game
