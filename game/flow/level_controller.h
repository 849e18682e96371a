#pragma once
/// LevelController: lays a level out in the game scene from its record.
///
/// InitProp draws the level's tracks, coins, tapes and props from the level pools (PoolsHandler) and
/// moves the finish: each track is rebuilt from its control points, each segment between battery toggles
/// gets one coin per two units of its estimated length (at t = j / count, turned to the track's normal),
/// tapes go on the flagged track ends, props are placed and re-armed through IInitialized.
/// The body, the tray and the launch join LoadLevel and LaunchVehicle with the rover.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/flow/pools_handler.h"
#include "game/level/level_database.h"
#include "game/track/ground_renderer.h"

namespace game {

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

    static LevelController* Instance();
    /// The level being played (nullptr before the first load).
    static const Level* GetLevel();
    static PoolsHandler* GetPoolsHandler();
    static int LevelReward();
    static engine::Transform* Finish();

    /// Lays `level` out. The record must outlive the laid-out level (the database's records do).
    static void LoadLevel(const Level& level);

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
