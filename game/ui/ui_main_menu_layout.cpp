/*
 * Builds the main menu's object tree in code and wires it to UIMainMenu and SettingsPanel.
 * BuildMainMenuPage makes the page with its canvas and behaviour, then adds the coin counter, the
 * store button, the play button and the settings corner. The button helpers create the elements,
 * hook each click to a method of the page or panel, and store references in public fields that the
 * behaviours use later. Creation order counts, since a later sibling draws over an earlier one.
 */
#include "game/ui/ui_main_menu_layout.h"

#include <type_traits>

#include "engine/ui/canvas.h"
#include "engine/ui/icons.h"
#include "engine/ui/shadow.h"
#include "game/ui/menu_icons.h"
#include "game/ui/settings_panel.h"
#include "game/ui/ui_game_layout.h"
#include "game/ui/ui_kit.h"
#include "game/ui/ui_main_menu.h"

namespace game {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using namespace ui_kit;

constexpr float GEAR_DROP = 88.0f;
constexpr float SETTING_SIZE = 104.0f;
constexpr Vec2 PLAY_SIZE{560.0f, 176.0f};
constexpr Vec2 STORE_SIZE{184.0f, 184.0f};
/// The store button's centre above the screen's bottom edge.
constexpr float STORE_HEIGHT = 700.0f;
// Clear space between the store button's right edge and the screen's: the centre goes 40 + 184 / 2
// = 132 units in from the right.
constexpr float STORE_MARGIN = 40.0f;
/// The store button's slide, eased by the curves below.
constexpr float STORE_SLIDE_DURATION = 0.45f;

/// An element that pops about its centre: anchored at `anchor`, its centre `centre` away from it.
engine::RectTransform& Popping(Object* parent, const char* name, Vec2 anchor, Vec2 centre, Vec2 size) {
    auto& rect = Element(parent, name, anchor, centre, size);
    // Scaling works about the pivot, so a centred one makes the element grow evenly to all sides
    // instead of out of a corner or edge.
    rect.pivot = {0.5f, 0.5f};
    return rect;
}

void PlayButton(Object* page, UIMainMenu& menu) {
    auto& play = Popping(page, "Play", {0.5f, 0.0f}, {0.0f, BANNER_SAFE_HEIGHT + BOTTOM_PANEL_HEIGHT + 220.0f}, PLAY_SIZE);
    engine::Button& button = Button(play, {palette::GREEN, palette::GREEN_DARK}, PLAY_SIZE.y * 0.5f);
    // The lambda keeps a plain reference to the menu, which holds because the button lives under
    // the page that carries the menu.
    button.onClick.Subscribe([&menu] { menu.TapToPlayButton(); });
    auto& icon = Element(&play.GetObject(), "PlayIcon", {0.0f, 0.5f}, {70.0f, 0.0f}, {100.0f, 100.0f});
    icon.GetObject().AddComponent<engine::UIImage>(Color::White(), false).SetIcon(&engine::icons::Play);
    auto& caption = Element(&play.GetObject(), "PlayText", {0.5f, 0.5f}, {45.0f, 2.0f}, {380.0f, 130.0f});
    Label(caption, "PLAY", 88.0f, Color::White());
    caption.GetObject().AddComponent<engine::Shadow>(Color(0.1f, 0.35f, 0.1f, 0.45f), Vec2(0.0f, -5.0f));
    menu.playButtonRect = &play;
    menu.playButton = &button;
    menu.mainButton = &button;
}

void StoreButton(Object* page, UIMainMenu& menu) {
    auto& store = Popping(page, "Store", {1.0f, 0.0f}, {-STORE_MARGIN - STORE_SIZE.x * 0.5f, BANNER_SAFE_HEIGHT + STORE_HEIGHT}, STORE_SIZE);
    engine::Button& storeButton = Button(store, {palette::ORANGE, palette::ORANGE_DARK}, 48.0f);
    storeButton.onClick.Subscribe([&menu] { menu.StoreButton(); });
    menu.storeButton = &storeButton;
    auto& icon = Element(&store.GetObject(), "StoreIcon", {0.5f, 0.5f}, {0.0f, 22.0f}, {104.0f, 104.0f});
    icon.GetObject().AddComponent<engine::UIImage>(Color::White(), false).SetIcon(&menu_icons::ShoppingBag);
    auto& caption = Element(&store.GetObject(), "StoreText", {0.5f, 0.0f}, {0.0f, 26.0f}, {180.0f, 50.0f});
    Label(caption, "STORE", 38.0f, Color::White());
    menu.storeButtonRect.rect = &store;
    menu.storeButtonRect.showHideDuration = STORE_SLIDE_DURATION;
    // In with a small overshoot, out with a run-up.
    menu.storeButtonRect.showStoreAdButtonsCurve = engine::Curve({{0.0f, 0.0f, 0.0f, 2.6f}, {0.7f, 1.06f, 0.0f, 0.0f},
                                                                  {1.0f, 1.0f, 0.0f, 0.0f}});
    // Dips to -0.06 at 30% of the slide, 0.135 s into 0.45 s, so the button first moves a little
    // further in before it leaves; the steep last tangent makes it go off at speed.
    menu.storeButtonRect.hideStoreAdButtonsCurve = engine::Curve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.3f, -0.06f, 0.0f, 0.0f},
                                                                  {1.0f, 1.0f, 2.6f, 0.0f}});
}

/// The button's name on a dark pill to its left, growing and shrinking with it; it takes no touch.
void NameTag(engine::RectTransform& button, const std::string& name) {
    auto& tag = Element(&button.GetObject(), "Name", {0.0f, 0.5f}, {-14.0f, 0.0f}, {290.0f, 64.0f});
    // With the pivot on its right edge, the tag ends 14 units left of the button however wide it
    // is.
    tag.pivot = {1.0f, 0.5f};
    Panel(tag, palette::PILL, 32.0f);
    auto& text = Element(&tag.GetObject(), "Text", {0.5f, 0.5f}, {0.0f, 2.0f}, {270.0f, 60.0f});
    Label(text, name, 32.0f, Color::White());
}

/// A round raised button of the column wearing `icon` and its `label`; its object carries `T`.
template <typename T>
T& SettingButton(Object* column, const char* name, engine::IconPainter icon, const std::string& label) {
    // The column's buttons all start at the same centre, which is also the gear's, as column and
    // gear both fill the panel's square; spreading them is left to the panel.
    auto& rect = Popping(column, name, {0.5f, 0.5f}, {0.0f, 0.0f}, Vec2(SETTING_SIZE));
    NameTag(rect, label);
    auto& setting = rect.GetObject().AddComponent<T>();
    // The component is added first so the click can capture it; it sits on the button's own
    // element and so lives as long as the button.
    Button(rect, {Color::White(), palette::MIST}, SETTING_SIZE * 0.5f).onClick.Subscribe([&setting] {
        setting.OnClick();
    });
    engine::UIImage& image = IconIn(rect, icon, 64.0f, palette::SKY_DEEP);
    // Tested at compile time, because T is also the consent or link button, and this assignment
    // need only compile for types derived from SettingsToggleButton.
    if constexpr (std::is_base_of_v<SettingsToggleButton, T>) setting.imageRef = &image;
    return setting;
}

template <typename T>
T& ToggleButton(Object* column, const char* name, engine::IconPainter on, engine::IconPainter off) {
    T& toggle = SettingButton<T>(column, name, on, name);
    toggle.activeSprite = on;
    toggle.disableSprite = off;
    return toggle;
}

SettingsPanel& Settings(Object* page, const SettingsContent& content) {
    auto& root = Popping(page, "Settings", {1.0f, 1.0f}, {-EDGE_MARGIN - ROUND_BUTTON * 0.5f, -GEAR_DROP}, Vec2(ROUND_BUTTON));
    Object* panelObject = &root.GetObject();
    // Off while it is put together: the panel takes its buttons when it is created.
    panelObject->SetActive(false);
    auto& panel = panelObject->AddComponent<SettingsPanel>(content.animation);
    panel.mainRect.rect = &root;
    panel.xPanelPosition = content.xPanelPosition;
    panel.yPanelPosition = content.yPanelPosition;
    panel.elementSpace = content.elementSpace;

    // The column first, so the gear draws over a button on its way in.
    Object* column = Object::Create("Column", panelObject);
    column->AddComponent<engine::RectTransform>().StretchToParent();
    // The list is filled in the order sound, vibration, ghost, consent, links, and must be
    // complete before the panel is switched on below.
    panel.settingsButtonsInfo.push_back(
        {&ToggleButton<SettingsSoundToggleButton>(column, "Sound", &engine::icons::SoundOn, &engine::icons::SoundOff)});
    panel.settingsButtonsInfo.push_back({&ToggleButton<SettingsVibrationToggleButton>(
        column, "Vibration", &engine::icons::VibrationOn, &engine::icons::VibrationOff)});
    panel.settingsButtonsInfo.push_back({&ToggleButton<SettingsGhostToggleButton>(
        column, "Ghost", &menu_icons::GhostOn, &menu_icons::GhostOff)});
    panel.settingsButtonsInfo.push_back(
        {&SettingButton<SettingsGDPRButton>(column, "Consent", &menu_icons::Shield, "Ad consent")});
    for (const SettingsContent::Link& link : content.links) {
        auto& button = SettingButton<SettingsLinkButton>(column, "Link", link.icon, link.label);
        button.url = link.url;
        panel.settingsButtonsInfo.push_back({&button});
    }

    auto& gear = Element(panelObject, "Gear", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    gear.StretchToParent();
    Button(gear, {palette::BLUE, palette::BLUE_DARK}, ROUND_BUTTON * 0.5f).onClick.Subscribe([&panel] {
        panel.SettingsButton();
    });
    IconIn(gear, &engine::icons::Gear, 76.0f);
    panelObject->SetActive(true);
    return panel;
}

}  // namespace

// The canvas must sit on the same object as UIMainMenu, because UIPage::Init looks it up there.
// Init must come after this function: it writes the coin text through coinsAmountsText, which is
// wired only here.
MainMenuParts BuildMainMenuPage(Object& mainCanvas, PageType storePageType, const SettingsContent& settings) {
    Object* page = Object::Create("UIMainMenu", &mainCanvas);
    page->AddComponent<engine::RectTransform>().StretchToParent();
    page->AddComponent<engine::Canvas>();
    auto& menu = page->AddComponent<UIMainMenu>(storePageType);
    const CoinCounterParts coins = BuildCoinCounter(*page);
    menu.coinsLabel.rect = coins.rect;
    menu.coinsAmountsText = coins.amount;
    StoreButton(page, menu);
    PlayButton(page, menu);
    // Made last, so the open column and its name tags draw over the page's other widgets.
    MainMenuParts parts{&menu, &Settings(page, settings)};
    return parts;
}

}  // namespace game
