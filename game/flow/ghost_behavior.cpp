/*
 * Records the rover's run piece by piece while replaying the level's best stored run as
 * transparent pieces. OnPhysicsStep watches the rover: a new launch starts a recording and, if
 * ghosts are shown, a replay; a crash or finish offers the recording to the store; a run left
 * early is dropped. Both share the clock runTime_, advanced by physics steps and read by
 * OnLateUpdate, so the two runs are compared at equal times since launch.
 */
#include "game/flow/ghost_behavior.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/material_properties.h"
#include "game/flow/level_controller.h"
#include "game/look/model.h"
#include "game/rover/part_assembly.h"
#include "game/rover/rover_part_behavior.h"

namespace game {

namespace {

engine::ContextStatic<engine::Ref<GhostBehavior>> instance;

const engine::Color GHOST_COLOR(0.78f, 0.9f, 1.0f, GhostBehavior::ALPHA);

/// The piece's turn about z since the launch, from its rotation then (`turn`) and now.
float AngleSince(const engine::Quat& turn, const engine::Quat& now) {
    // For a turn about z, the quaternion's z and w are the sine and cosine of half the angle,
    // hence the doubling. A quarter turn has z = w = 0.707: atan2 gives 45 degrees, the result is
    // 90. The negated quaternion gives -270, the same pose.
    const engine::Quat about = now * glm::inverse(turn);
    return glm::degrees(2.0f * std::atan2(about.z, about.w));
}

}  // namespace

GhostBehavior::GhostBehavior(std::shared_ptr<const LevelDatabase> database)
    : Behaviour(engine::TickPhysicsStep | engine::TickLateUpdate, PHYSICS_ORDER),
      database_(std::move(database)) {}

GhostBehavior* GhostBehavior::Instance() {
    return instance.Get().Get();
}

void GhostBehavior::OnCreate() {
    instance = this;
    store.SetDatabase(database_.get());
    material_ = look::GhostMaterial(GHOST_COLOR);
    root_ = engine::Object::Create("Ghost Pieces", &GetObject());
    recorded_.reserve(GhostRun::MAX_PIECES);
    recording_.pieces.reserve(GhostRun::MAX_PIECES);
    recording_.poses.reserve(GhostRun::MAX_SAMPLES * GhostRun::MAX_PIECES);
    ghost_.pieces.reserve(GhostRun::MAX_PIECES);
    ghost_.poses.reserve(GhostRun::MAX_SAMPLES * GhostRun::MAX_PIECES);
    pieces_.reserve(GhostRun::MAX_PIECES);
}

void GhostBehavior::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

engine::Object* GhostBehavior::GhostPiece(std::size_t index) const {
    if (!playing_ || index >= pieces_.size() || !pieces_[index]) return nullptr;
    return pieces_[index]->object.Get();
}

void GhostBehavior::OnPhysicsStep() {
    RoverBehavior* watched = rover.Get();
    if (!watched) return;
    if (launch_ != 0) {
        if (watched->Launches() != launch_ || (!watched->IsRunning() && !watched->IsFinished())) {
            // Left before its end (a reset, or a reset and the next launch since the last step).
            launch_ = 0;
            StopGhost();
        } else if (watched->IsCrashed() || watched->IsFinished()) {
            EndRun();
        } else {
            runTime_ += engine::Context::Current().time.DeltaTime();
            Sample();
        }
    } else if (playing_ && !watched->IsCrashed() && !watched->IsFinished()) {
        StopGhost();  // the fading ghost of a run the player has left
    }
    const bool live = watched->IsRunning() && !watched->IsCrashed() && !watched->IsFinished();
    // Also reached in the step that dropped an old run, so an immediate relaunch is recorded from
    // here. lastLaunch_ keeps a launch from being tried twice, for instance when StartRun found no
    // level.
    if (launch_ == 0 && live && watched->Launches() != lastLaunch_) StartRun(*watched);
}

void GhostBehavior::StartRun(RoverBehavior& launched) {
    const Level* current = LevelController::GetLevel();
    StopGhost();
    recording_.pieces.clear();
    recording_.poses.clear();
    recorded_.clear();
    lastLaunch_ = launched.Launches();
    if (!current) return;
    const auto add = [this](RoverPartBehavior* part) {
        // A part enters both lists or neither, which keeps recorded_[i] and recording_.pieces[i]
        // the same piece.
        if (!part || !part->Data() || recorded_.size() == GhostRun::MAX_PIECES) return;
        recorded_.emplace_back(&part->GetObject());
        recording_.pieces.push_back({part->Data()->name, part->GetTransform().Rotation()});
    };
    // The body goes first because distance is measured on recorded_.front().
    add(launched.Body());
    for (RoverPartBehavior* part : launched.parts) add(part);
    if (recorded_.empty()) return;
    launch_ = launched.Launches();
    recordedLevel_ = current;
    recording_.level = current->name;
    runTime_ = 0.0f;
    nextSample_ = 0.0f;
    startX_ = recorded_.front()->GetTransform().Position().x;
    recording_.distance = 0.0f;
    Sample();
    if (GhostStore::Shown()) {
        if (const GhostRun* best = store.Best(*current)) StartGhost(*best);
    }
}

void GhostBehavior::Sample() {
    // The run's furthest point counts between samples too.
    const float x = recorded_.front() ? recorded_.front()->GetTransform().Position().x : startX_;
    recording_.distance = std::max(recording_.distance, x - startX_);
    // The first sample falls at time 0, the next whenever nextSample_ is reached; the small
    // tolerance accepts a summed time that is a rounding error short. A full buffer ends the
    // sampling, but the distance above still grows.
    if (runTime_ + 1e-4f < nextSample_ || recording_.SampleCount() == GhostRun::MAX_SAMPLES) return;
    nextSample_ += GhostRun::SAMPLE_INTERVAL;
    const std::size_t count = recorded_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Object* piece = recorded_[i].Get();
        if (!piece) {
            // Gone from the scene: it stays where the sample before saw it (the buffer never moves).
            std::vector<GhostPose>& poses = recording_.poses;
            // Samples lie one after another, `count` poses each, so `count` back is this piece's
            // last pose: with 3 pieces, piece 1 of the second sample finds size 4 and reads index
            // 1.
            poses.push_back(poses.size() >= count ? poses[poses.size() - count] : GhostPose{});
            continue;
        }
        const engine::Transform& transform = piece->GetTransform();
        recording_.poses.push_back(
            {transform.Position(), AngleSince(recording_.pieces[i].turn, transform.Rotation())});
    }
}

// Relies on OnPhysicsStep having checked that the rover exists. runTime_ stops here, so a ghost
// still showing holds its pose while it fades.
void GhostBehavior::EndRun() {
    launch_ = 0;
    runEnded_ = true;
    recording_.finished = rover->IsFinished();
    recording_.time = runTime_;
    if (recordedLevel_) store.Offer(*recordedLevel_, recording_);
}

void GhostBehavior::StartGhost(const GhostRun& best) {
    // Copied, so that offering the new run to the store at its end cannot disturb the ghost still
    // on screen.
    ghost_ = best;
    for (const GhostRun::Piece& piece : ghost_.pieces) pieces_.push_back(TakePiece(piece.part));
    playing_ = true;
    runEnded_ = false;
    fade_ = 0.0f;
    // Poses the pieces at once, instead of leaving them where they last stood until the next late
    // update.
    OnLateUpdate();
}

void GhostBehavior::StopGhost() {
    for (Shown* shown : pieces_) {
        if (!shown) continue;
        shown->inUse = false;
        if (engine::Object* object = shown->object.Get()) object->SetActive(false);
    }
    pieces_.clear();
    playing_ = false;
    runEnded_ = false;
}

GhostBehavior::Shown* GhostBehavior::TakePiece(const std::string& part) {
    const RoverPart* data = database_->FindPart(part);
    if (!data) return nullptr;
    // inUse makes two pieces with the same model take two copies; the check on the object passes
    // over a copy destroyed meanwhile.
    for (const std::unique_ptr<Shown>& shown : kept_) {
        if (!shown->inUse && shown->visuals == data->BuildVisuals() && shown->object) {
            shown->inUse = true;
            shown->object->SetActive(true);
            return shown.get();
        }
    }
    const engine::Template& visuals = engine::Context::Current().templates.Get(data->BuildVisuals());
    if (!visuals.IsSet()) return nullptr;
    engine::Object* copy = visuals.Instantiate(root_.Get());
    TurnIntoGhost(*copy, material_);
    kept_.push_back(std::make_unique<Shown>(Shown{data->BuildVisuals(), copy, true}));
    return kept_.back().get();
}

void GhostBehavior::OnLateUpdate() {
    if (!playing_) return;
    // Fading starts as soon as either run is over. fade_ grows from 0 to 1 over FADE_SECONDS, so
    // halfway through the alpha is ALPHA * 0.5; one colour serves all the pieces, which share
    // material_.
    if (runEnded_ || runTime_ >= ghost_.Length()) {
        fade_ += engine::Context::Current().time.DeltaTime() / FADE_SECONDS;
        if (fade_ >= 1.0f) {
            StopGhost();
            return;
        }
    }
    material_->SetColor(engine::properties::COLOR,
                        engine::Color(GHOST_COLOR.r, GHOST_COLOR.g, GHOST_COLOR.b, ALPHA * (1.0f - fade_)));
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        engine::Object* object = pieces_[i] ? pieces_[i]->object.Get() : nullptr;
        if (!object) continue;
        const GhostPose pose = ghost_.PoseAt(i, runTime_);
        engine::Transform& transform = object->GetTransform();
        transform.SetPosition(pose.position + engine::Vec3(0.0f, 0.0f, DEPTH_BEHIND));
        transform.SetRotation(ghost_.Rotation(i, pose));
    }
}

}  // namespace game
