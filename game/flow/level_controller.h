#pragma once
/// LevelController: lays a level out in the game scene from its record.
///
/// InitProp draws the level's tracks, coins, tapes and props from the level pools (PoolsHandler) and
/// moves the finish: each track is rebuilt from its control points, each segment between battery toggles
/// gets one coin per two units of its estimated length (at t = j / count, turned to the track's normal),
/// tapes go on the flagged track ends, props are placed and re-armed through IInitialized.
/// LaunchVehicle ends the build phase: the tray hides, the rover drives, the camera follows it and the
/// in-game page gets the rover's mounted parts for its control buttons (`initPartButtons`, a hook the
/// scene assembly sets, since the page sits above the level flow).
/// LoadLevel gives the rover a body of the level's kind from the part pools with the level's snap points,
/// hands the tray the level's parts, then lays the rest out (InitProp).

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/flow/pools_handler.h"
#include "game/level/level_database.h"
#include "game/track/ground_renderer.h"

namespace game {

class RoverBehavior;
class RoverPartBehavior;
class SlotsController;

class LevelController : public engine::Behaviour {
public:
    /// `database` gives the prop kinds the pools are made for.
    explicit LevelController(std::shared_ptr<const LevelDatabase> database);

    /// Coins paid for completing a level before any multiplier (scene setting).
    int levelCompleteReward = 0;
    /// The finish object, moved to each level's finish position.
    engine::Ref<engine::Object> finishTransform;
    /// The tracks of the current level, in the order of its cardboards.
    std::vector<engine::Ref<GroundRenderer>> grounds;
    /// The scene's one rover and the parts tray (scene wiring).
    engine::Ref<RoverBehavior> rover;
    engine::Ref<game::SlotsController> slotsController;
    /// Set by the scene assembly: the in-game page's InitPartButtons, handed the rover's mounted parts.
    std::function<void(const std::vector<RoverPartBehavior*>&)> initPartButtons;

    static LevelController* Instance();
    /// The level being played (nullptr before the first load).
    static const Level* GetLevel();
    static PoolsHandler* GetPoolsHandler();
    static int LevelReward();
    static engine::Transform* Finish();
    static RoverBehavior* Rover();
    static game::SlotsController* GetSlotsController();

    /// Lays `level` out. The record must outlive the laid-out level (the database's records do).
    static void LoadLevel(const Level& level);

    /// Ends the build phase and starts the run (see the file comment).
    static void LaunchVehicle();

    void InitProp();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void LayOutCoins(const CardboardSave& track, const GroundRenderer& ground);
    void PutTape(const engine::Vec3& position);

    std::shared_ptr<const LevelDatabase> database_;
    std::unique_ptr<PoolsHandler> poolsHandler_;
    const Level* level_ = nullptr;
};

}  // namespace game
