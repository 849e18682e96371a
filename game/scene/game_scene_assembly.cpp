#include "game/scene/game_scene_assembly.h"

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "game/core/pool_manager.h"
#include "game/core/prefs_settings.h"
#include "game/flow/level_controller.h"
#include "game/level/physics_helper.h"
#include "game/look/look_templates.h"
#include "game/look/room.h"
#include "game/look/walls_behaviour.h"
#include "game/scene/game_content.h"
#include "game/store/store_controller.h"
#include "game/view/camera_controller.h"
#include "game/view/game_camera.h"

namespace game {

namespace {

/// Until the game controller takes the level flow over, the scene opens on the build phase of the
/// player's current level: on the first frame, after the level pools are built and the camera has its
/// pose, the walls take the selected skin, the camera goes to its start pose and the level is laid out.
class CurrentLevelStart : public engine::Behaviour {
public:
    explicit CurrentLevelStart(std::shared_ptr<const LevelDatabase> levels)
        : engine::Behaviour(engine::TickNone), levels_(std::move(levels)) {}

protected:
    void OnStart() override {
        WallsBehaviour::Init();
        CameraController::ResetLevel();
        LevelController::LoadLevel(levels_->GetLevel(PrefsSettings::GetInt(PrefsSettings::Key::CurrentLevelNumber)));
    }

private:
    std::shared_ptr<const LevelDatabase> levels_;
};

void AddFloorTrigger(engine::Object& room, const look::RoomLayout& layout) {
    engine::Transform* floor = room.GetTransform().Find(look::FLOOR_TRIGGER_CHILD);
    if (!floor) return;
    floor->GetObject().SetLayer(static_cast<int>(PhysicsLayer::Floor));
    auto& trigger = floor->GetObject().AddComponent<engine::BoxCollider2D>();
    trigger.SetSize(look::FloorTriggerSize(layout));
    trigger.SetTrigger(true);
}

}  // namespace

void BuildGameScene() {
    const GameContent& content = CurrentGameContent();
    engine::ApplyPhysicsSettings(content.physics);
    engine::Object::Create("PoolManager")->AddComponent<PoolManager>(content.pools);
    engine::Object::Create("StoreController")->AddComponent<StoreController>(content.store);
    CreateGameCamera(content.camera);

    const look::RoomLayout layout = look::EncloseLevels(content.levels->levels);
    AddFloorTrigger(*look::BuildRoom(layout), layout);

    engine::Object* finish = engine::Context::Current().templates.Get(std::string(look::FINISH_TEMPLATE)).Instantiate();
    auto& levelController = engine::Object::Create("LevelController")->AddComponent<LevelController>(content.levels);
    levelController.levelCompleteReward = content.levelCompleteReward;
    levelController.finishTransform = finish;

    engine::Object::Create("CurrentLevelStart")->AddComponent<CurrentLevelStart>(content.levels);
}

}  // namespace game
