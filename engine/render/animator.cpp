/*
 * Plays one clip at a time on an object and its descendants. SetTrigger only records a request;
 * OnUpdate starts it, then Advance moves the time, delivers events and writes the pose. Start
 * resolves tracks to objects and saves their base pose, and ApplyPose relies on both until the
 * next Start. Event handlers run in the middle of Advance and may call back into the animator, so
 * triggers wait for the next tick.
 */
#include "engine/render/animator.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/object.h"

namespace engine {

namespace {
// Indices into base, pose and moves. They must match the order of AnimatedProperty, whose values
// come in groups of three.
constexpr int POSITION = 0, EULER = 1, SCALE = 2;
}

// Replacing a clip keeps the state's index, so current_ and pending_ stay valid. A state already
// playing goes on with its old clip, held by playing_.
void Animator::AddState(std::string trigger, std::shared_ptr<const AnimationClip> clip) {
    for (State& state : states_) {
        if (state.trigger == trigger) {
            state.clip = std::move(clip);
            return;
        }
    }
    states_.push_back({std::move(trigger), std::move(clip)});
}

void Animator::SetIdleClip(std::shared_ptr<const AnimationClip> clip) {
    idle_ = std::move(clip);
    if (current_ < 0) playing_.reset();  // the new idle clip starts at the next tick
}

void Animator::SetTrigger(std::string_view trigger) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].trigger == trigger) {
            // A later trigger in the same tick replaces an earlier one.
            pending_ = static_cast<int>(i);
            return;
        }
    }
    GetLog().Warning("[Animator]: '" + GetObject().Name() + "' has no state for the trigger '" +
                     std::string(trigger) + "'");
}

void Animator::OnUpdate() {
    // A request wins over idle and restarts even the state that is already playing.
    if (pending_ >= 0) {
        Start(pending_);
        pending_ = -1;
    } else if (!playing_ && current_ < 0 && idle_) {
        Start(-1);
    }
    Advance(Context::Current().time.DeltaTime() * speed_);
}

// "arm/hand" looks up "arm", then "hand" below it; an empty path gives the animator's own object.
// A missing child ends the walk with null.
Object* Animator::FindTarget(std::string_view path) const {
    Transform* transform = &GetTransform();
    while (transform && !path.empty()) {
        const std::size_t slash = path.find('/');
        transform = transform->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return transform ? &transform->GetObject() : nullptr;
}

void Animator::Start(int index) {
    current_ = index;
    playing_ = index >= 0 ? states_[static_cast<std::size_t>(index)].clip : idle_;
    time_ = 0.0f;
    fresh_ = true;
    targets_.clear();
    trackTargets_.clear();
    if (!playing_) return;
    for (const AnimationClip::Track& track : playing_->Tracks()) {
        Object* object = FindTarget(track.path);
        if (!object) {
            GetLog().Warning("[Animator]: clip '" + playing_->Name() + "' animates '" + track.path +
                             "', which '" + GetObject().Name() + "' does not have");
            // The placeholder keeps trackTargets_ parallel to the clip's tracks.
            trackTargets_.push_back(-1);
            continue;
        }
        // Tracks of the same object share one target, so their components end up in one pose.
        auto found = std::find_if(targets_.begin(), targets_.end(),
                                  [object](const Target& target) { return target.object.Get() == object; });
        if (found == targets_.end()) {
            const Transform& transform = object->GetTransform();
            Target& target = targets_.emplace_back();
            target.object = object;
            target.base[POSITION] = transform.LocalPosition();
            target.base[EULER] = transform.LocalEulerAngles();
            target.base[SCALE] = transform.LocalScale();
            found = targets_.end() - 1;
        }
        found->moves[static_cast<int>(track.property) / 3] = true;
        // An index is stored because growing targets_ may move its elements.
        trackTargets_.push_back(static_cast<int>(found - targets_.begin()));
    }
}

void Animator::Advance(float seconds) {
    if (!playing_) return;
    const std::shared_ptr<const AnimationClip> clip = playing_;  // an event handler may replace the state
    const float length = clip->Length();
    float from = time_;
    // A negative speed holds the clip still instead of playing it backwards.
    float to = time_ + std::max(seconds, 0.0f);
    bool includeFrom = fresh_;
    fresh_ = false;
    // The idle clip loops whatever its own flag says. A zero length is kept out, since subtracting
    // it would never end the loop.
    if ((clip->Loop() || current_ < 0) && length > 0.0f) {
        // With length 1, a step from 0.9 to 1.2 delivers events up to 1.0, then those up to 0.2,
        // and time_ becomes 0.2.
        while (to > length) {
            Deliver(*clip, from, length, includeFrom);
            from = 0.0f;
            to -= length;
            includeFrom = false;  // the event at 0 is the one at the end just delivered
        }
        Deliver(*clip, from, to, includeFrom);
        time_ = to;
        ApplyPose(*clip, time_);
        return;
    }
    const bool finished = to >= length;
    time_ = std::min(to, length);
    Deliver(*clip, from, time_, includeFrom);
    ApplyPose(*clip, time_);
    // The last pose is written first, so idle takes it as its base. A trigger set by a handler
    // cancels the return to idle.
    if (finished && playing_ == clip && current_ >= 0 && pending_ < 0) Start(-1);
}

void Animator::Deliver(const AnimationClip& clip, float from, float to, bool includeFrom) {
    if (!handler_) return;
    for (const AnimationEvent& event : clip.Events()) {
        // An event added at -0.5 is delivered at 0.
        const float at = std::clamp(event.time, 0.0f, clip.Length());
        if ((at > from || (includeFrom && at == from)) && at <= to) handler_(event);
    }
}

void Animator::ApplyPose(const AnimationClip& clip, float time) {
    for (Target& target : targets_) std::copy(target.base, target.base + 3, target.pose);
    const auto& tracks = clip.Tracks();
    for (std::size_t i = 0; i < tracks.size() && i < trackTargets_.size(); ++i) {
        if (trackTargets_[i] < 0) continue;
        // EulerY is 4: 4 / 3 = 1 selects the Euler angles and 4 % 3 = 1 the y component.
        const int property = static_cast<int>(tracks[i].property);
        targets_[static_cast<std::size_t>(trackTargets_[i])].pose[property / 3][property % 3] =
            tracks[i].curve.Evaluate(time);
    }
    for (const Target& target : targets_) {
        Object* object = target.object.Get();
        if (!object) continue;
        Transform& transform = object->GetTransform();
        // Whole vectors are written: a lone PositionX curve also puts y and z back to their base
        // values each tick. Groups without a curve are left alone.
        if (target.moves[POSITION]) transform.SetLocalPosition(target.pose[POSITION]);
        if (target.moves[EULER]) transform.SetLocalEulerAngles(target.pose[EULER]);
        if (target.moves[SCALE]) transform.SetLocalScale(target.pose[SCALE]);
    }
}

}  // namespace engine
