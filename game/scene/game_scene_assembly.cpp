#include "game/scene/game_scene_assembly.h"

#include <algorithm>
#include <memory>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/canvas.h"
#include "game/ads/ads_game_ads.h"
#include "game/core/pool/manager.h"
#include "game/flow/flow_templates.h"
#include "game/flow/game_controller.h"
#include "game/flow/ghost_behavior.h"
#include "game/flow/level_controller.h"
#include "game/level/physics_helper.h"
#include "game/look/look_templates.h"
#include "game/look/room.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/rover_templates.h"
#include "game/rover/slots_controller.h"
#include "game/rover/ui_touch_handler.h"
#include "game/scene/game_content.h"
#include "game/store/store_controller.h"
#include "game/ui/drag_clearance.h"
#include "game/ui/ui_complete.h"
#include "game/ui/ui_complete_layout.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game_over.h"
#include "game/ui/ui_game_over_layout.h"
#include "game/ui/ui_hints.h"
#include "game/ui/ui_store.h"
#include "game/ui/ui_store_layout.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_game_layout.h"
#include "game/ui/ui_game_screens.h"
#include "game/ui/ui_keyboard_shortcuts.h"
#include "game/ui/ui_main_menu.h"
#include "game/ui/ui_main_menu_layout.h"
#include "game/view/game_camera.h"

namespace game {

namespace {

/// Part kinds that get a control button: the spiked wheel, the fan, the rocket and the wings.
constexpr int PART_BUTTON_COUNT = 4;

/// Seconds the game-over page waits before it offers "No thanks", so the skip is seen first.
constexpr float GAME_OVER_NO_THANKS_DELAY = 1.5f;

/// What the rover's crash does to the screens: the part buttons go at once; once the break-apart has
/// played, the in-game page goes and the game-over page comes.
void HidePartButtons() {
    UIController::GamePage()->HidePartButtons();
}

void ShowGameOver() {
    UIController::HidePage(typeid(UIGame));
    UIController::ShowPage(typeid(UIGameOver));
}

/// Switches the boards on while the rover lies crashed, off otherwise.
class WreckCatcher : public engine::Behaviour {
public:
    WreckCatcher() : engine::Behaviour(engine::TickPhysicsStep) {}

    engine::Ref<engine::BoxCollider2D> boards;
    engine::Ref<RoverBehavior> rover;

protected:
    void OnPhysicsStep() override {
        engine::BoxCollider2D* catching = boards.Get();
        const bool crashed = rover && rover->IsCrashed();
        if (catching && catching->Enabled() != crashed) catching->SetEnabled(crashed);
    }
};

void AddFloor(engine::Object& room, const look::RoomLayout& layout, RoverBehavior& rover) {
    engine::Transform* floor = room.GetTransform().Find(look::FLOOR_TRIGGER_CHILD);
    if (!floor) return;
    floor->GetObject().SetLayer(static_cast<int>(PhysicsLayer::Floor));
    const engine::Vec2 size = look::FloorTriggerSize(layout);
    auto& trigger = floor->GetObject().AddComponent<engine::BoxCollider2D>();
    trigger.SetSize(size);
    trigger.SetTrigger(true);
    // The boards under the trigger catch what a crash throws about, so the break-apart stays in sight
    // instead of falling through the floor. Only once the rover has crashed: a running rover caught on
    // them could rest with its body above the trigger and never crash.
    engine::Object* boards = engine::Object::Create("Floor Boards", &room);
    boards->GetTransform().SetLocalPosition(floor->LocalPosition() - engine::Vec3(0.0f, size.y, 0.0f));
    auto& catcher = boards->AddComponent<WreckCatcher>();
    catcher.boards = &boards->AddComponent<engine::BoxCollider2D>();
    catcher.boards->SetSize(size);
    catcher.boards->SetEnabled(false);
    catcher.rover = &rover;
}

// Gives the number of tray slots that suits every level. Parts already placed on the rover are not
// offered, so a level with five parts, two of them placed, counts 3; levels counting 3, 1 and 4
// give 4. Starting at 1 keeps one slot even if no level offers a part.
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
    engine::Object* camera = CreateGameCamera(content.camera);

    const look::RoomLayout layout = look::EncloseLevels(content.levels->levels);
    engine::Object* room = look::BuildRoom(layout);

    // The screens: one main canvas over the level. Beneath every page lie the build phase's touch area and
    // tray, taken out of the in-game page, since the player assembles the rover under the main menu; then
    // the level label, the in-game page with the part buttons, and the main menu on top.
    engine::Object* ui = engine::Object::Create("UI");
    auto& canvas = ui->AddComponent<engine::Canvas>();
    // Expanding, so every page made for the portrait reference fits every shape of window whole.
    ui->AddComponent<engine::CanvasScaler>().screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    auto& pages = ui->AddComponent<UIController>(typeid(UIMainMenu));
    ui->AddComponent<UIKeyboardShortcuts>();
    engine::Object* buildPhase = engine::Object::Create("BuildPhase", ui);
    buildPhase->AddComponent<engine::RectTransform>().StretchToParent();
    const GamePageParts gamePage =
        BuildGamePage(*ui, BuildLevelNumberLabel(*ui), PART_BUTTON_COUNT, MostOfferedParts(*content.levels));
    gamePage.touchHandler->GetTransform().SetParent(&buildPhase->GetTransform(), false);
    gamePage.trayPanel->GetTransform().SetParent(&buildPhase->GetTransform(), false);
    const MainMenuParts mainMenu = BuildMainMenuPage(*ui, typeid(UIStore), content.settings);
    BuildHints(*ui, content.hints);
    auto& clearance = ui->AddComponent<DragClearance>();
    clearance.touch = gamePage.touchHandler;
    clearance.MakeWay(mainMenu.page->playButtonRect->GetObject());
    clearance.MakeWay(mainMenu.page->storeButtonRect.rect->GetObject());
    clearance.MakeWay(*gamePage.page->playButton);
    UIComplete& complete = BuildCompletePage(*ui);
    UIGameOver& gameOver = BuildGameOverPage(*ui, GAME_OVER_NO_THANKS_DELAY);
    UIStore& store = BuildStorePage(*ui, typeid(UIMainMenu), {camera->GetComponent<engine::Camera>()});
    BuildCoinsCloud(*ui);
    pages.pages = {gamePage.page, mainMenu.page, &complete, &gameOver, &store};

    auto* rover = engine::Context::Current().templates.Get(std::string(ROVER_TEMPLATE)).Instantiate()->GetComponent<RoverBehavior>();
    rover->stall = content.stall;
    rover->partSource = [](const RoverPart& part) { return LevelController::GetPoolsHandler()->GetRoverPartBehavior(part); };
    AddFloor(*room, layout, *rover);

    auto& tray = engine::Object::Create("SlotsController")->AddComponent<SlotsController>();
    tray.slotsParent = gamePage.trayPanel;
    tray.slots = gamePage.traySlots;
    if (engine::Transform* strip = gamePage.trayPanel->GetTransform().Find("Backdrop")) tray.backdrop = &strip->GetObject();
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

    engine::Object::Create("Ghost")->AddComponent<GhostBehavior>(content.levels).rover = rover;

    rover->OnCrashed.Subscribe(HidePartButtons);
    rover->OnGameOver.Subscribe(ShowGameOver);
    engine::Object* confetti = Copy(CONFETTI_TEMPLATE);
    confetti->SetActive(false);
    auto& gameController = engine::Object::Create("GameController")->AddComponent<GameController>(content.levels);
    gameController.finishConfetti = confetti;
    gameController.ads = std::make_shared<AdsGameAds>();
    gameController.screens = std::make_shared<UIGameScreens>(UIGameScreens::Pages{
        typeid(UIMainMenu), UIMainMenu::HideDuration(), typeid(UIComplete), UIComplete::HideDuration});
}

}  // namespace game
