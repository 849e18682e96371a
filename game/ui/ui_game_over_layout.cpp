/*
 * Builds the object tree of the failed-level page and wires it to its UIGameOver component. The
 * builder creates the page object and component first, because the helpers bind their click
 * handlers to that component. Each helper then adds one group of widgets, and the rectangles,
 * buttons and text they yield are stored in the component's fields, which its show and hide steps
 * work on. Those fields must be filled before the page is first shown.
 */
#include "game/ui/ui_game_over_layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "game/ui/end_page_kit.h"
#include "game/ui/part_icons.h"
#include "game/ui/ui_game_over.h"
#include "game/ui/ui_kit.h"

namespace game {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using namespace ui_kit;
using end_page_kit::Centred;

// At an alpha of 0.74 about a quarter of the game's picture still shows through.
constexpr Color VEIL = Color(0.1f, 0.03f, 0.08f, 0.74f);

engine::RectTransform& Title(Object* page, UIGameOver& gameOver) {
    auto& title = end_page_kit::RibbonTitle(page, "Title", "Level failed", {palette::RED, palette::RED_DARK},
                                            {0.0f, 360.0f});
    // Over the ribbon, popping with it: the rover's wheel, struck out.
    auto& badge = Element(&title.GetObject(), "Badge", {0.5f, 1.0f}, {0.0f, 50.0f}, Vec2(250.0f));
    // With the pivot on its lower edge, the badge stands wholly above the ribbon: its bottom is 50
    // units over the title's top edge and its top 300.
    badge.pivot = {0.5f, 0.0f};
    // A corner radius of half the side, 125 of 250, makes the panel a disc; the cross below does
    // the same with 48 of 96.
    Panel(badge, palette::CARD, 125.0f);
    badge.GetObject().AddComponent<engine::Shadow>(palette::DROP, Vec2(0.0f, -12.0f), 22.0f);
    IconIn(badge, &part_icons::Wheel, 180.0f, palette::INK_SOFT);
    auto& cross = Element(&badge.GetObject(), "Cross", {1.0f, 1.0f}, {-30.0f, -30.0f}, Vec2(96.0f));
    // Centred on its position, the cross lies 95 units right of and 95 above the badge's centre,
    // about 134 away, so it straddles the rim of the disc with radius 125.
    cross.pivot = {0.5f, 0.5f};
    // The panel has to take raycasts for the button added to the same object to receive taps.
    Panel(cross, palette::RED, 48.0f).raycastTarget = true;
    IconIn(cross, &engine::icons::Close, 52.0f);
    // A cross reads as "close": it leaves the page as the decline does.
    cross.GetObject().AddComponent<engine::Button>().onClick.Subscribe([&gameOver] { gameOver.NoThanksButton(); });

    // Under the ribbon, popping with it.
    auto& hint = Element(&title.GetObject(), "Hint", {0.5f, 0.0f}, {0.0f, -150.0f}, {900.0f, 110.0f});
    Label(hint, "Watch a video to skip this level", 48.0f, Color(1.0f, 1.0f, 1.0f, 0.9f),
          engine::FontStyle::Regular);
    return title;
}

engine::RectTransform& SkipButton(Object* page, UIGameOver& gameOver) {
    // Skip and retry form one row: with positions as centres, skip spans -430 to 180 and retry 200
    // to 460, a gap of 20 units. Widening one means moving the other.
    auto& rect = Centred(page, "Skip", {-125.0f, -60.0f}, {610.0f, 200.0f});
    Button(rect, {palette::GREEN, palette::GREEN_DARK}, 100.0f).onClick.Subscribe([&gameOver] {
        gameOver.ContinueButton();
    });
    auto& advert = Element(&rect.GetObject(), "Advert", {0.0f, 0.5f}, {70.0f, 0.0f}, Vec2(116.0f));
    advert.GetObject()
        .AddComponent<engine::UIImage>(Color::White(), false)
        .SetIcon(&end_page_kit::AdvertIcon);
    // The caption sits 80 units right of centre to leave room for the icon: its box runs from -120
    // to 280 in a button reaching 305 to each side.
    auto& caption = Element(&rect.GetObject(), "Caption", {0.5f, 0.5f}, {80.0f, 4.0f}, {400.0f, 150.0f});
    Label(caption, "Skip level", 62.0f, Color::White());
    caption.GetObject().AddComponent<engine::Shadow>(Color(0.0f, 0.25f, 0.0f, 0.3f), Vec2(0.0f, -6.0f));
    return rect;
}

// Beside the skip: the same level again, free, with the rover as it was launched.
engine::Button* RetryButton(Object* page, UIGameOver& gameOver) {
    auto& rect = Centred(page, "Retry", {330.0f, -60.0f}, {260.0f, 200.0f});
    engine::Button& button = Button(rect, {palette::BLUE, palette::BLUE_DARK}, 100.0f);
    button.onClick.Subscribe([&gameOver] { gameOver.RetryButton(); });
    auto& icon = Element(&rect.GetObject(), "Icon", {0.5f, 0.5f}, {0.0f, 28.0f}, Vec2(96.0f));
    icon.GetObject().AddComponent<engine::UIImage>(Color::White(), false).SetIcon(&engine::icons::Restart);
    auto& caption = Element(&rect.GetObject(), "Caption", {0.5f, 0.0f}, {0.0f, 42.0f}, {240.0f, 60.0f});
    Label(caption, "Retry", 46.0f, Color::White());
    // The rectangle is stored here because the caller gets the button back instead, which it needs
    // for mainButton.
    gameOver.retryButton.rect = &rect;
    return &button;
}

}  // namespace

UIGameOver& BuildGameOverPage(Object& mainCanvas, float noThanksDelay) {
    Object* page = Object::Create("UIGameOver", &mainCanvas);
    page->AddComponent<engine::RectTransform>().StretchToParent();
    page->AddComponent<engine::Canvas>();
    auto& gameOver = page->AddComponent<UIGameOver>();
    gameOver.noThanksDelay = noThanksDelay;

    // The backdrop is created before the other widgets so that it lies beneath them.
    gameOver.backgroundFade.group = &end_page_kit::DimmedBackdrop(page, VEIL);
    gameOver.levelFailed.rect = &Title(page, gameOver);
    gameOver.continueButton.rect = &SkipButton(page, gameOver);
    engine::Button* retry = RetryButton(page, gameOver);
    const end_page_kit::TextButton decline = end_page_kit::NoThanksButton(page, {0.0f, -390.0f});
    // The handlers keep a plain reference to the component, which relies on the buttons being
    // children of the page's own object.
    decline.button->onClick.Subscribe([&gameOver] { gameOver.NoThanksButton(); });
    gameOver.noThanksButton = decline.button;
    gameOver.noThanksText = decline.text;

    // The main button is the free retry and the back button the decline, so neither leads straight
    // to the rewarded advert.
    gameOver.mainButton = retry;
    gameOver.backButton = decline.button;
    return gameOver;
}

}  // namespace game
