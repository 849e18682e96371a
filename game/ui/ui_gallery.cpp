/*
 * Builds the whole gallery page in code and leaves its animation to UiGalleryShow. BuildUiGallery
 * makes the canvas, the backdrop and a centred column, then has one function per section fill that
 * column. The sections share no state: each takes its parent object, and those that make a card
 * return it so that the show can pop it in. Object names matter as well as structure, because the
 * settings button, the progress bar and the cooldown ring are found again by name once everything
 * is built. The fill amounts set here are also the values the show animates towards.
 */
#include "game/ui/ui_gallery.h"

#include <array>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "game/ui/part_icons.h"
#include "game/ui/ui_gallery_show.h"
#include "game/ui/ui_kit.h"

namespace game {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

using ui_kit::Button;
using ui_kit::Element;
using ui_kit::IconIn;
using ui_kit::Label;
using ui_kit::Look;
using ui_kit::Panel;
namespace palette = ui_kit::palette;

// Nothing stacks the cards automatically; the callers' numbers do. 290 + 470 leaves 30 units
// before the next card's 790, and 790 + 310 leaves 30 before 1130, so a change of one height means
// moving the cards below it.
engine::RectTransform& Card(Object* parent, const char* title, float top, float height) {
    auto& card = Element(parent, title, {0.5f, 1.0f}, {0.0f, -top}, {980.0f, height});
    Panel(card, palette::CARD, 44.0f);
    card.GetObject().AddComponent<engine::Shadow>(palette::DROP, Vec2(0.0f, -12.0f), 22.0f);
    auto& heading = Element(&card.GetObject(), "Title", {0.0f, 1.0f}, {44.0f, -34.0f}, {700.0f, 60.0f});
    heading.pivot = {0.0f, 1.0f};
    Label(heading, title, 40.0f, palette::INK).alignment = engine::TextAlign::Left;
    return card;
}

/// The object at the end of a path of child names below `start` (every step must exist: the page is ours).
Object* Descendant(engine::RectTransform& start, std::initializer_list<const char*> path) {
    // Each name is looked up from the object found before it, and `start` itself is not part of
    // the path. Renaming an element on a path therefore means changing the path in BuildUiGallery
    // too.
    engine::Transform* at = &start.GetTransform();
    for (const char* name : path) at = at->Find(name);
    return &at->GetObject();
}

// The amount and the level are fixed sample texts, tied to no game state. "Settings" must stay a
// direct child of the column, since BuildUiGallery looks it up there by that name.
void TopBar(Object* root) {
    auto& coins = Element(root, "Coins", {0.0f, 1.0f}, {50.0f, -40.0f}, {300.0f, 96.0f});
    // 48 is half of the pill's height of 96, which makes its ends fully round; change the two
    // together.
    Panel(coins, palette::PILL, 48.0f);
    auto& coin = Element(&coins.GetObject(), "Coin", {0.0f, 0.5f}, {6.0f, 0.0f}, {84.0f, 84.0f});
    coin.GetObject().AddComponent<engine::UIImage>().SetIcon(&engine::icons::Coin);
    auto& amount = Element(&coins.GetObject(), "Amount", {0.0f, 0.5f}, {104.0f, 2.0f}, {180.0f, 80.0f});
    Label(amount, "1,250", 48.0f, Color::White()).alignment = engine::TextAlign::Left;

    auto& level = Element(root, "Level", {0.5f, 1.0f}, {0.0f, -125.0f}, {900.0f, 130.0f});
    Label(level, "LEVEL 12", 104.0f, Color::White());
    level.GetObject().AddComponent<engine::Shadow>(Color(0.1f, 0.25f, 0.5f, 0.45f), Vec2(0.0f, -7.0f));

    auto& settings = Element(root, "Settings", {1.0f, 1.0f}, {-50.0f, -32.0f}, {112.0f, 112.0f});
    Button(settings, {palette::PURPLE, palette::PURPLE_DARK}, 56.0f);
    IconIn(settings, &engine::icons::Gear, 72.0f);
}

engine::RectTransform& ButtonsCard(Object* root) {
    auto& card = Card(root, "Buttons", 290.0f, 470.0f);
    Object* object = &card.GetObject();
    auto& play = Element(object, "Play", {0.5f, 1.0f}, {0.0f, -120.0f}, {560.0f, 150.0f});
    Button(play, {palette::GREEN, palette::GREEN_DARK}, 75.0f);
    auto& playIcon = Element(&play.GetObject(), "PlayIcon", {0.0f, 0.5f}, {80.0f, 0.0f}, {96.0f, 96.0f});
    playIcon.GetObject().AddComponent<engine::UIImage>(Color::White(), false).SetIcon(&engine::icons::Play);
    // The icon is placed from the button's left edge and the caption from its centre, so the
    // caption is moved 40 units right to balance the icon.
    auto& playText = Element(&play.GetObject(), "PlayText", {0.5f, 0.5f}, {40.0f, 2.0f}, {360.0f, 120.0f});
    Label(playText, "PLAY", 84.0f, Color::White());

    auto& row = Element(object, "IconRow", {0.5f, 0.0f}, {0.0f, 50.0f}, {900.0f, 132.0f});
    // The layout group places the cells, which is why they are created at position zero. Seven
    // cells of 106 and six gaps of 22 take 742 + 132 = 874 of the row's 900 units; an eighth would
    // need 1002.
    auto& layout = row.GetObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 22.0f;
    layout.childAlignment = engine::TextAlign::Center;
    const std::array<std::pair<engine::IconPainter, Look>, 7> icons{{
        {&engine::icons::Home, {palette::BLUE, palette::BLUE_DARK}},
        {&engine::icons::Restart, {palette::ORANGE, palette::ORANGE_DARK}},
        {&engine::icons::SoundOn, {palette::BLUE, palette::BLUE_DARK}},
        {&engine::icons::SoundOff, {palette::RED, palette::RED_DARK}},
        {&engine::icons::VibrationOn, {palette::BLUE, palette::BLUE_DARK}},
        {&engine::icons::VibrationOff, {palette::RED, palette::RED_DARK}},
        {&engine::icons::Lock, {palette::PURPLE, palette::PURPLE_DARK}},
    }};
    for (const auto& [icon, look] : icons) {
        auto& cell = Element(&row.GetObject(), "IconButton", {0.5f, 0.5f}, {0.0f, 0.0f}, {106.0f, 106.0f});
        Button(cell, look, 30.0f);
        IconIn(cell, icon, 70.0f);
    }
    return card;
}

engine::RectTransform& PartsCard(Object* root) {
    auto& card = Card(root, "Rover parts", 790.0f, 310.0f);
    auto& grid = Element(&card.GetObject(), "Grid", {0.5f, 0.0f}, {0.0f, 50.0f}, {900.0f, 150.0f});
    auto& layout = grid.GetObject().AddComponent<engine::GridLayoutGroup>();
    // Five cells of 150 and four gaps of 30 take 870 of the grid's 900 units. The grid is only one
    // cell high, so a sixth part needs a larger grid and card.
    layout.cellSize = {150.0f, 150.0f};
    layout.spacing = 30.0f;
    layout.childAlignment = engine::TextAlign::Center;
    const std::array<std::pair<engine::IconPainter, Look>, 5> parts{{
        {&part_icons::Wheel, {palette::INK_SOFT, palette::INK}},
        {&part_icons::SpikedWheel, {palette::RED, palette::RED_DARK}},
        {&part_icons::Fan, {palette::BLUE, palette::BLUE_DARK}},
        {&part_icons::Rocket, {palette::ORANGE, palette::ORANGE_DARK}},
        {&part_icons::Wings, {palette::PURPLE, palette::PURPLE_DARK}},
    }};
    // Numbers the buttons "PartButton 0" to "PartButton 4" in the order of `parts`.
    int index = 0;
    for (const auto& [icon, look] : parts) {
        const std::string name = "PartButton " + std::to_string(index);
        auto& cell = Element(&grid.GetObject(), name.c_str(), {0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 150.0f});
        Button(cell, look, 75.0f);
        IconIn(cell, icon, 96.0f);
        // The test sees the same index as the name above and only then counts on. Index 3 is the
        // rocket; reordering `parts` means changing this number and the "PartButton 3" path in
        // BuildUiGallery.
        if (index++ == 3) {
            // A cooldown: a dark ring sweeping back over the rocket.
            auto& cooldown =
                Element(&cell.GetObject(), "Cooldown", {0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 150.0f});
            auto& ring = Panel(cooldown, Color(0.0f, 0.0f, 0.0f, 0.35f), 75.0f);
            ring.fillMethod = engine::FillMethod::Radial360;
            // The resting value: UiGalleryShow reads it when it starts, and each replay sweeps the
            // ring from full back to 0.62.
            ring.fillAmount = 0.62f;
        }
    }
    return card;
}

engine::RectTransform& ProgressCard(Object* root) {
    auto& card = Card(root, "Progress and text", 1130.0f, 560.0f);
    Object* object = &card.GetObject();
    auto& track = Element(object, "Track", {0.5f, 1.0f}, {0.0f, -124.0f}, {880.0f, 56.0f});
    Panel(track, palette::TRACK, 28.0f);
    auto& bar = Element(&track.GetObject(), "Bar", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The bar takes its size from the track, hence the zero size above. Progress never resizes it:
    // the fill amount only cuts how much of it is drawn, so 0.65 shows 572 of 880 units.
    bar.StretchToParent();
    auto& fill = Panel(bar, palette::GREEN, 28.0f);
    fill.fillMethod = engine::FillMethod::Horizontal;
    // UiGalleryShow reads this as the end of its fill animation. The "65%" caption is a separate
    // fixed text that does not follow the bar, so the two must be changed together.
    fill.fillAmount = 0.65f;
    auto& percent = Element(&track.GetObject(), "Percent", {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 56.0f});
    Label(percent, "65%", 38.0f, palette::INK);

    auto& paragraph = Element(object, "Paragraph", {0.5f, 1.0f}, {0.0f, -206.0f}, {880.0f, 184.0f});
    auto& body = Label(paragraph,
                       "Drag each part onto a glowing point of the body, then launch the rover over the "
                       "cardboard ramps. Long text wraps between words and never leaves its box.",
                       38.0f, palette::INK, engine::FontStyle::Regular);
    body.alignment = engine::TextAlign::TopLeft;

    auto& box = Element(object, "CutBox", {0.0f, 0.0f}, {50.0f, 50.0f}, {400.0f, 100.0f});
    Panel(box, palette::TRACK, 20.0f);
    auto& cut = Element(&box.GetObject(), "CutText", {0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 90.0f});
    auto& cutText = Label(cut, "A label far too long for its little box", 40.0f, palette::INK_SOFT,
                          engine::FontStyle::Regular);
    // Without wrapping, the long text has a single line in a box 360 units wide, which puts the
    // handling of overflowing text on view, next to the wrapped paragraph above.
    cutText.wrap = false;
    cutText.alignment = engine::TextAlign::Left;

    auto& disabled = Element(object, "Disabled", {1.0f, 0.0f}, {-50.0f, 62.0f}, {400.0f, 110.0f});
    // Built like the other buttons and then switched off, to show the look of a button that takes
    // no presses.
    Button(disabled, {palette::MIST, palette::MIST_DARK}, 55.0f).SetInteractable(false);
    auto& disabledText =
        Element(&disabled.GetObject(), "Caption", {0.5f, 0.5f}, {0.0f, 0.0f}, {380.0f, 100.0f});
    Label(disabledText, "DISABLED", 44.0f, Color::White());
    return card;
}

// Anchored to the column's bottom while the cards hang from its top, so a taller screen widens the
// gap between them. Five cells of 120 and four gaps of 36 take 744 of the 980 units. No action is
// bound to these buttons here.
void NavigationRow(Object* root) {
    auto& row = Element(root, "Navigation", {0.5f, 0.0f}, {0.0f, 60.0f}, {980.0f, 140.0f});
    auto& layout = row.GetObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 36.0f;
    layout.childAlignment = engine::TextAlign::Center;
    const std::array<std::pair<engine::IconPainter, Look>, 5> buttons{{
        {&engine::icons::ArrowLeft, {palette::BLUE, palette::BLUE_DARK}},
        {&engine::icons::ArrowUp, {palette::BLUE, palette::BLUE_DARK}},
        {&engine::icons::Check, {palette::GREEN, palette::GREEN_DARK}},
        {&engine::icons::Close, {palette::RED, palette::RED_DARK}},
        {&engine::icons::ArrowRight, {palette::BLUE, palette::BLUE_DARK}},
    }};
    for (const auto& [icon, look] : buttons) {
        auto& cell = Element(&row.GetObject(), "NavButton", {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
        Button(cell, look, 60.0f);
        IconIn(cell, icon, 76.0f);
    }
}

}  // namespace

engine::Canvas& BuildUiGallery(int width, int height, Object* parent) {
    Object* root = Object::Create("UIGallery", parent);
    auto& canvas = root->AddComponent<engine::Canvas>(100);
    auto& scaler = root->AddComponent<engine::CanvasScaler>();
    // A 1920 x 1080 screen gives 1 (height) and a 1080 x 1920 one gives 0 (width); a square screen
    // counts as portrait.
    scaler.matchWidthOrHeight = width > height ? 1.0f : 0.0f;

    auto& sky = Element(root, "Background", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    sky.StretchToParent();
    sky.bleeds = true;
    sky.GetObject().AddComponent<engine::UIImage>(palette::SKY, true);
    auto& band = Element(root, "Band", {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Anchors from 0 to 0.3 with no extra size keep the band at the bottom 30% of the canvas,
    // whatever its height: 576 units of 1920, for example.
    band.anchorMin = {0.0f, 0.0f};
    band.anchorMax = {1.0f, 0.3f};
    band.sizeDelta = {0.0f, 0.0f};
    band.bleeds = true;
    band.GetObject().AddComponent<engine::UIImage>(palette::SKY_DEEP, false);

    auto& column = Element(root, "Column", {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 0.0f});
    // Equal horizontal anchors keep the column 1080 units wide and centred, while the vertical
    // ones stretch it over the full height. A landscape screen thus shows the same portrait column
    // with backdrop on both sides.
    column.anchorMin = {0.5f, 0.0f};
    column.anchorMax = {0.5f, 1.0f};
    Object* page = &column.GetObject();
    // The group sits on the column, not on the root, so the show's fade leaves the sky and the
    // band visible.
    auto& group = page->AddComponent<engine::CanvasGroup>();
    TopBar(page);
    // A braced list is evaluated from left to right, so the cards are created in this order. They
    // also pop in by it, and the lookups below rely on it: 1 is the parts card, 2 the progress
    // card.
    engine::RectTransform* cards[] = {&ButtonsCard(page), &PartsCard(page), &ProgressCard(page)};
    NavigationRow(page);

    // UiGalleryShow reads these fields in its OnStart, so they are all filled here, right after
    // the component is added.
    auto& show = root->AddComponent<UiGalleryShow>();
    show.column.group = &group;
    for (engine::RectTransform* card : cards) {
        UIScalableObject pop;
        pop.rect = card;
        show.cards.push_back(pop);
    }
    engine::Transform* settings = page->GetTransform().Find("Settings");
    show.settings.rect = settings->GetObject().GetComponent<engine::RectTransform>();
    show.settings.showHideDuration = 0.45f;
    // Both curves ease from 0 at time 0 to 1 at time 1.
    show.settings.showStoreAdButtonsCurve = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    show.settings.hideStoreAdButtonsCurve = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    show.progressFill = Descendant(*cards[2], {"Track", "Bar"})->GetComponent<engine::UIImage>();
    show.cooldownRing = Descendant(*cards[1], {"Grid", "PartButton 3", "Cooldown"})->GetComponent<engine::UIImage>();
    return canvas;
}

}  // namespace game
