/*
 * Sets up a level in the scene and launches its rover. OnCreate registers the controller and makes
 * the pools, OnStart initialises them from the database, and LoadLevel then draws on them: the
 * rover's body, the tray's parts, and through InitProp the tracks, coins, tapes, props and finish.
 * LaunchVehicle is the later step that hides the tray and starts the drive. The static functions
 * find the controller through `instance`; without one the getters return null or 0, while
 * LoadLevel and LaunchVehicle throw.
 */
#include "game/flow/level_controller.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/startup/init_module_content_asset.h"
#include "game/flow/coin_behavior.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/slots_controller.h"
#include "game/track/bezier.h"
#include "game/view/camera_controller.h"

namespace game {

namespace {

// Held per engine context, so games running in separate contexts each have their own controller.
engine::ContextStatic<engine::Ref<LevelController>> instance;

/// One coin per this many units of a segment's estimated length.
constexpr float UNITS_PER_COIN = 2.0f;

}  // namespace

LevelController::LevelController(std::shared_ptr<const LevelDatabase> database)
    : engine::Behaviour(engine::TickNone), database_(std::move(database)) {
    // Refused here because OnStart dereferences the database without a test.
    if (!database_) throw std::invalid_argument("[LevelController] needs a level database");
}

LevelController* LevelController::Instance() {
    return instance.Get().Get();
}

const Level* LevelController::GetLevel() {
    LevelController* controller = Instance();
    return controller ? controller->level_ : nullptr;
}

PoolsHandler* LevelController::GetPoolsHandler() {
    LevelController* controller = Instance();
    return controller ? controller->poolsHandler_.get() : nullptr;
}

int LevelController::LevelReward() {
    LevelController* controller = Instance();
    return controller ? controller->levelCompleteReward : 0;
}

engine::Transform* LevelController::Finish() {
    LevelController* controller = Instance();
    engine::Object* finish = controller ? controller->finishTransform.Get() : nullptr;
    return finish ? &finish->GetTransform() : nullptr;
}

RoverBehavior* LevelController::Rover() {
    LevelController* controller = Instance();
    return controller ? controller->rover.Get() : nullptr;
}

SlotsController* LevelController::GetSlotsController() {
    LevelController* controller = Instance();
    return controller ? controller->slotsController.Get() : nullptr;
}

void LevelController::OnCreate() {
    instance = this;
    poolsHandler_ = std::make_unique<PoolsHandler>();
}

void LevelController::OnStart() {
    poolsHandler_->Init(*database_);
}

void LevelController::OnDestroy() {
    // Cleared only by the controller still registered, so destroying an old one after its
    // successor was created leaves the successor in place.
    if (instance.Get() == this) instance = nullptr;
}

void LevelController::LoadLevel(const Level& level) {
    LevelController* controller = Instance();
    if (!controller) throw std::logic_error("[LevelController] no LevelController exists in the scene");
    // Only the address is kept, so `level` must outlive its use here. It is set before InitProp,
    // which reads it.
    controller->level_ = &level;
    RoverBehavior* rover = controller->rover.Get();
    if (rover && level.bodyPart) {
        RoverPartBehavior* body = controller->poolsHandler_->GetRoverPartBehavior(*level.bodyPart);
        rover->SetBody(dynamic_cast<BodyPartBehavior*>(body), level.bodyPart.get(), level.activeSlots);
    }
    if (SlotsController* tray = controller->slotsController.Get()) tray->InitSlots(level.parts);
    controller->InitProp();
}

void LevelController::LaunchVehicle() {
    LevelController* controller = Instance();
    if (!controller) throw std::logic_error("[LevelController] no LevelController exists in the scene");
    // The rover is required and checked before anything changes, so a failed launch leaves the
    // tray showing; the tray and the part buttons are optional.
    RoverBehavior* launched = controller->rover.Get();
    if (!launched) throw std::logic_error("[LevelController] the scene's rover is not wired");
    if (SlotsController* tray = controller->slotsController.Get()) tray->HideSlots();
    launched->Drive();
    CameraController::Follow(launched->GetTransform());
    if (controller->initPartButtons) controller->initPartButtons(launched->parts);
}

void LevelController::InitProp() {
    grounds.clear();
    for (const CardboardSave& track : level_->cardboards) {
        GroundRenderer* ground = poolsHandler_->GetCardboard();
        // When the pool gives no ground the whole track is skipped, its coins and tapes included,
        // and the load goes on.
        if (!ground) continue;
        ground->GetTransform().SetPosition(track.position);
        // The ground gets its points before the coins are laid, because LayOutCoins asks it for
        // normals.
        ground->RecalculateGround(track.points);
        grounds.emplace_back(ground);
        LayOutCoins(track, *ground);
        // Points are stored relative to their track, so the track's position is added to place the
        // tape.
        if (track.startTape) PutTape(track.position + track.points.front().position);
        if (track.endTape) PutTape(track.position + track.points.back().position);
    }
    for (const PropSave& placed : level_->itemSaves) {
        engine::Transform* prop = poolsHandler_->GetProp(placed.prop);
        if (!prop) continue;
        prop->SetPosition(placed.position);
        prop->SetEulerAngles(placed.rotation);
        // Init comes after the placing, so a prop that reads its transform there finds the final
        // one.
        if (auto* initialized = prop->GetObject().GetComponent<IInitialized>()) initialized->Init();
    }
    if (engine::Transform* finish = Finish()) finish->SetPosition(level_->finishPosition);
}

void LevelController::LayOutCoins(const CardboardSave& track, const GroundRenderer& ground) {
    const std::vector<GroundPoint>& points = track.points;
    bool withCoins = false;
    // The last point starts no segment, so its flag is not read. With flags on points 1 and 3 of
    // five, segments 1 and 2 get coins and segments 0 and 3 do not.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // A point's flag switches coins on or off for its own segment and those after it.
        if (points[i].battery) withCoins = !withCoins;
        if (!withCoins) continue;
        const engine::Vec3 p0 = points[i].position;
        // The keys are offsets from their own points; adding them gives the curve's two inner
        // control points.
        const engine::Vec3 p1 = p0 + points[i].rightKey;
        const engine::Vec3 p3 = points[i + 1].position;
        const engine::Vec3 p2 = p3 + points[i + 1].leftKey;
        // Rounded down: a length of 7 gives 3 coins and one under 2 gives none.
        const int count = static_cast<int>(std::floor(Bezier::AproximateLength(p0, p1, p2, p3) / UNITS_PER_COIN));
        for (int j = 0; j < count; ++j) {
            // t starts at 0 and stays below 1, here 0, 1/3 and 2/3 for three coins, so the joint
            // with the next segment does not get a coin from both.
            const float t = static_cast<float>(j) / static_cast<float>(count);
            CoinBehavior* coin = poolsHandler_->GetCoin();
            // An exhausted pool ends this track's coins; those already laid stay.
            if (!coin) return;
            coin->Init(Bezier::EvaluateCubic(p0, p1, p2, p3, t) + track.position, t);
            const engine::Vec3 normal = ground.CalculateNormal(static_cast<int>(i), t);
            // Turns the coin's up axis onto the ground's normal, so it stands square to the slope.
            coin->GetTransform().SetRotation(engine::FromToRotation(engine::Vec3(0.0f, 1.0f, 0.0f), normal));
        }
    }
}

void LevelController::PutTape(const engine::Vec3& position) {
    if (engine::Transform* tape = poolsHandler_->GetTape()) tape->SetPosition(position);
}

}  // namespace game
