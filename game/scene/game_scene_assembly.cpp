#include "game/scene/game_scene_assembly.h"

#include <algorithm>
#include <memory>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/canvas.h"
#include "game/core/pool_manager.h"
#include "game/flow/flow_templates.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/level/physics_helper.h"
#include "game/look/look_templates.h"
#include "game/look/room.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/rover_templates.h"
#include "game/rover/slots_controller.h"
#include "game/rover/ui_touch_handler.h"
#include "game/scene/game_content.h"
#include "game/scene/interim_screens.h"
#include "game/store/store_controller.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_game_layout.h"
#include "game/view/game_camera.h"

namespace game {

namespace {

/// Part kinds that get a control button: the spiked wheel, the fan, the rocket and the wings.
constexpr int PART_BUTTON_COUNT = 4;

/// The main menu's first frame stands in for it until it exists: the game opens on the build phase of the
/// current level (see InterimScreens).
class InterimMainMenu : public engine::Behaviour {
public:
    explicit InterimMainMenu(std::shared_ptr<GameScreens> screens)
        : engine::Behaviour(engine::TickNone), screens_(std::move(screens)) {}

protected:
    void OnStart() override { screens_->ShowMainMenu(true); }

private:
    std::shared_ptr<GameScreens> screens_;
};

void AddFloorTrigger(engine::Object& room, const look::RoomLayout& layout) {
    engine::Transform* floor = room.GetTransform().Find(look::FLOOR_TRIGGER_CHILD);
    if (!floor) return;
    floor->GetObject().SetLayer(static_cast<int>(PhysicsLayer::Floor));
    auto& trigger = floor->GetObject().AddComponent<engine::BoxCollider2D>();
    trigger.SetSize(look::FloorTriggerSize(layout));
    trigger.SetTrigger(true);
}

int MostOfferedParts(const LevelDatabase& levels) {
    std::size_t most = 1;
    for (const Level& level : levels.levels) {
        const auto offered = std::count_if(level.parts.begin(), level.parts.end(),
                                           [](const RoverPartData& data) { return !data.isPlacedAlready; });
        most = std::max(most, static_cast<std::size_t>(offered));
    }
    return static_cast<int>(most);
}

engine::Object* Copy(const std::string& name) {
    return engine::Context::Current().templates.Get(name).Instantiate();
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

    // The screens: one main canvas, the in-game page with the tray and the part buttons.
    engine::Object* ui = engine::Object::Create("UI");
    auto& canvas = ui->AddComponent<engine::Canvas>();
    ui->AddComponent<engine::CanvasScaler>();
    auto& pages = ui->AddComponent<UIController>(typeid(UIGame));
    const GamePageParts gamePage =
        BuildGamePage(*ui, BuildLevelNumberLabel(*ui), PART_BUTTON_COUNT, MostOfferedParts(*content.levels));
    pages.pages = {gamePage.page};

    auto* rover = engine::Context::Current().templates.Get(std::string(ROVER_TEMPLATE)).Instantiate()->GetComponent<RoverBehavior>();
    rover->partSource = [](const RoverPart& part) { return LevelController::GetPoolsHandler()->GetRoverPartBehavior(part); };

    auto& tray = engine::Object::Create("SlotsController")->AddComponent<SlotsController>();
    tray.slotsParent = gamePage.trayPanel;
    tray.slots = gamePage.traySlots;
    tray.mainCanvas = &canvas;
    tray.rover = rover;
    tray.visualsSource = [](const RoverPart& part) { return LevelController::GetPoolsHandler()->GetRoverpartVisuals(part); };
    tray.showPlayButton = [] { UIController::GamePage()->ShowPlayButton(); };
    gamePage.touchHandler->slotsController = &tray;

    engine::Object* finish = Copy(std::string(look::FINISH_TEMPLATE));
    auto& levelController = engine::Object::Create("LevelController")->AddComponent<LevelController>(content.levels);
    levelController.levelCompleteReward = content.levelCompleteReward;
    levelController.finishTransform = finish;
    levelController.rover = rover;
    levelController.slotsController = &tray;
    levelController.initPartButtons = [](const std::vector<RoverPartBehavior*>& parts) {
        UIController::GamePage()->InitPartButtons(parts);
    };

    auto screens = std::make_shared<InterimScreens>();
    rover->OnCrashed.Subscribe([screens] { screens->OnRoverCrashed(); });
    engine::Object* confetti = Copy(CONFETTI_TEMPLATE);
    confetti->SetActive(false);
    auto& gameController = engine::Object::Create("GameController")->AddComponent<GameController>(content.levels);
    gameController.finishConfetti = confetti;
    gameController.screens = screens;

    engine::Object::Create("InterimMainMenu")->AddComponent<InterimMainMenu>(screens);
}

}  // namespace game
