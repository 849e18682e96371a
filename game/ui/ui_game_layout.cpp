#include "game/ui/ui_game_layout.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/context.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/icons.h"
#include "engine/ui/layout.h"
#include "engine/ui/shadow.h"
#include "game/rover/rover_part_button.h"
#include "game/rover/ui_touch_handler.h"
#include "game/ui/game_page_arranger.h"
#include "game/ui/part_icons.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_kit.h"
#include "game/ui/ui_level_number_text.h"

namespace game {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using namespace ui_kit;

constexpr float PART_BUTTON_RADIUS = 52.0f;
/// The face of a part button: white part icons read on it, and the kind's colours frame it.
constexpr Color PART_FACE = Color::FromBytes(64, 72, 104);

/// An element that pops about its centre: anchored at `anchor`, its centre `centre` away from it.
engine::RectTransform& Popping(Object* parent, const char* name, Vec2 anchor, Vec2 centre, Vec2 size) {
    auto& rect = Element(parent, name, anchor, centre, size);
    rect.pivot = {0.5f, 0.5f};
    return rect;
}

/// A strip along the bottom edge, `height` tall, spanning the width.
engine::RectTransform& BottomStrip(Object* parent, const char* name, float height) {
    auto& rect = Element(parent, name, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, height});
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    return rect;
}

/// A round raised button at the top right, its centre `drop` below the screen's top edge.
engine::RectTransform& CornerButton(Object* page, const char* name, float drop, const Look& look,
                                    engine::IconPainter icon, engine::Event<>::Handler onClick) {
    auto& rect =
        Popping(page, name, {1.0f, 1.0f}, {-EDGE_MARGIN - ROUND_BUTTON * 0.5f, -drop}, Vec2(ROUND_BUTTON));
    Button(rect, look, ROUND_BUTTON * 0.5f).onClick.Subscribe(std::move(onClick));
    IconIn(rect, icon, 72.0f);
    return rect;
}

engine::RectTransform& LaunchButton(Object* page, UIGame& game) {
    auto& play = Popping(page, "Play", {0.5f, 0.0f}, {0.0f, BANNER_SAFE_HEIGHT + BOTTOM_PANEL_HEIGHT + 130.0f}, {520.0f, 150.0f});
    engine::Button& launch = Button(play, {palette::GREEN, palette::GREEN_DARK}, 75.0f);
    launch.onClick.Subscribe([&game] { game.PlayButton(); });
    game.mainButton = &launch;
    auto& icon = Element(&play.GetObject(), "PlayIcon", {0.0f, 0.5f}, {56.0f, 0.0f}, {84.0f, 84.0f});
    icon.GetObject().AddComponent<engine::UIImage>(Color::White(), false).SetIcon(&engine::icons::Play);
    auto& caption = Element(&play.GetObject(), "PlayText", {0.5f, 0.5f}, {50.0f, 2.0f}, {340.0f, 120.0f});
    Label(caption, "LAUNCH", 64.0f, Color::White());
    return play;
}

/// The tray panel and its slots; GamePageArranger places and sizes them for the screen.
void Tray(Object* page, int slotCount, GamePageParts& parts) {
    auto& panel = Element(page, "Tray", {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, BOTTOM_PANEL_HEIGHT});
    auto& backdrop = Element(&panel.GetObject(), "Backdrop", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    backdrop.StretchToParent();
    backdrop.sizeDelta = {-2.0f * EDGE_MARGIN * 0.6f, -40.0f};
    Panel(backdrop, palette::PILL, 56.0f);
    for (int i = 0; i < slotCount; ++i) {
        const std::string name = "Slot " + std::to_string(i);
        auto& slot = Element(&panel.GetObject(), name.c_str(), {0.0f, 1.0f}, {0.0f, 0.0f}, Vec2(0.0f));
        // See-through: the part waiting in a slot is drawn in the world, beneath the page.
        parts.traySlots.emplace_back(&Panel(slot, engine::Color(1.0f, 1.0f, 1.0f, 0.22f), 44.0f));
    }
    parts.trayPanel = &panel;
}

RoverPartButton& PartButton(Object* panel, int index) {
    const std::string name = "PartButton " + std::to_string(index);
    auto& cell = Element(panel, name.c_str(), {0.5f, 0.5f}, {0.0f, 0.0f}, Vec2(UIGame::PART_BUTTON_SIZE));
    Object* object = &cell.GetObject();
    // Off until a launch needs it, so the button hears its face only once everything below is wired.
    object->SetActive(false);
    auto& partButton = object->AddComponent<RoverPartButton>();
    partButton.iconForSprite = &part_icons::ForButtonSprite;

    auto& base = Element(object, "ToggleBottom", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    base.StretchToParent();
    partButton.toggleBottomImage = &Panel(base, palette::INK, PART_BUTTON_RADIUS);

    auto& face = Element(object, "Face", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    face.StretchToParent();
    Panel(face, PART_FACE, PART_BUTTON_RADIUS).raycastTarget = true;
    partButton.buttonShadow = &face.GetObject().AddComponent<engine::Shadow>(
        palette::DROP, Vec2(0.0f, -RoverPartButton::RAISED_FACE_POSITION.y), 6.0f);
    partButton.button = &face.GetObject().AddComponent<engine::Button>();

    // Beneath the icon, so the icon stays readable while the cooldown sweeps.
    auto& progress = Element(&face.GetObject(), "Cooldown", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    progress.StretchToParent();
    engine::UIImage& fill = Panel(progress, palette::ORANGE, PART_BUTTON_RADIUS);
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.SetEnabled(false);
    partButton.progressImage = &fill;
    partButton.iconImage = &IconIn(face, nullptr, 120.0f);
    return partButton;
}

void PartButtonsPanel(Object* page, int buttonCount, UIGame& game) {
    auto& panel = BottomStrip(page, "PartButtons", BOTTOM_PANEL_HEIGHT);
    panel.pivot = {0.5f, 0.0f};
    panel.anchoredPosition = {0.0f, -BOTTOM_PANEL_HEIGHT};
    // A row along the bottom, or a column at the side (GamePageArranger).
    panel.GetObject().AddComponent<engine::GridLayoutGroup>();
    for (int i = 0; i < buttonCount; ++i) {
        game.partButtons.emplace_back(&PartButton(&panel.GetObject(), i));
    }
    game.buttonsParent = &panel;
}

}  // namespace

CoinCounterParts BuildCoinCounter(Object& page) {
    auto& coins = Popping(&page, "Coins", {0.0f, 1.0f}, {EDGE_MARGIN + 150.0f, -88.0f}, {300.0f, 96.0f});
    Panel(coins, palette::PILL, 48.0f);
    auto& coin = Element(&coins.GetObject(), "Coin", {0.0f, 0.5f}, {6.0f, 0.0f}, {84.0f, 84.0f});
    coin.GetObject().AddComponent<engine::UIImage>().SetIcon(&engine::icons::Coin);
    auto& amount = Element(&coins.GetObject(), "Amount", {0.0f, 0.5f}, {104.0f, 2.0f}, {180.0f, 80.0f});
    auto& text = Label(amount, "0", 48.0f, Color::White());
    text.alignment = engine::TextAlign::Left;
    return {&coins, &text};
}

engine::Text& BuildLevelNumberLabel(Object& mainCanvas) {
    auto& rect = Popping(&mainCanvas, "LevelNumber", {0.5f, 1.0f}, {0.0f, -215.0f}, {900.0f, 130.0f});
    rect.GetTransform().SetLocalScale(engine::Vec3(0.0f));
    auto& text = Label(rect, std::string(UIGame::LEVEL_LABEL), 104.0f, Color::White());
    rect.GetObject().AddComponent<engine::Shadow>(Color(0.1f, 0.25f, 0.5f, 0.45f), Vec2(0.0f, -7.0f));
    // Faded by the settings column while it is unfolded over the label.
    rect.GetObject().AddComponent<engine::CanvasGroup>();
    text.SetEnabled(false);
    auto& label = rect.GetObject().AddComponent<UILevelNumberText>();
    label.uIScalableObject.rect = &rect;
    return text;
}

GamePageParts BuildGamePage(Object& mainCanvas, engine::Text& levelLabel, int partButtonCount,
                            int traySlotCount) {
    Object* page = Object::Create("UIGame", &mainCanvas);
    auto& pageRect = page->AddComponent<engine::RectTransform>();
    pageRect.StretchToParent();
    page->AddComponent<engine::Canvas>();
    auto& game = page->AddComponent<UIGame>();
    game.canvasRect = &pageRect;
    game.levelText = &levelLabel;

    GamePageParts parts;
    parts.page = &game;
    // First, so that it lies under everything else of the page and only takes what they let through.
    Object* touch = Object::Create("TouchArea", page);
    // The whole picture: a part on the rover under a notch can still be taken off.
    auto& touchRect = touch->AddComponent<engine::RectTransform>();
    touchRect.StretchToParent();
    touchRect.bleeds = true;
    touch->AddComponent<engine::UIImage>(engine::Color(0.0f, 0.0f, 0.0f, 0.0f), true);
    parts.touchHandler = &touch->AddComponent<UITouchHandler>();
    Tray(page, traySlotCount, parts);
    PartButtonsPanel(page, partButtonCount, game);
    game.playButton = &LaunchButton(page, game).GetObject();

    const CoinCounterParts coins = BuildCoinCounter(*page);
    game.coinsLabel.rect = coins.rect;
    game.coinsAmountText = coins.amount;
    game.homeScalable.rect = &CornerButton(page, "Home", 88.0f, {palette::BLUE, palette::BLUE_DARK},
                                           &engine::icons::Home, [&game] { game.MainMenuButton(); });
    game.replayButton =
        &CornerButton(page, "Replay", 88.0f + ROUND_BUTTON + 40.0f, {palette::ORANGE, palette::ORANGE_DARK},
                      &engine::icons::Restart, [&game] { game.RestartLevel(); })
             .GetObject();

    auto& arranger = page->AddComponent<GamePageArranger>();
    arranger.scaler = mainCanvas.GetComponent<engine::CanvasScaler>();
    arranger.trayPanel = parts.trayPanel;
    for (const engine::Ref<engine::UIImage>& slot : parts.traySlots)
        arranger.slots.emplace_back(slot->GetComponent<engine::RectTransform>());
    arranger.partButtonsLayout = game.buttonsParent->GetComponent<engine::GridLayoutGroup>();
    arranger.page = &game;
    arranger.Arrange(engine::Context::Current().screen.Width(), engine::Context::Current().screen.Height());
    return parts;
}

}  // namespace game
