/*
 * Builds full-screen pages that hold one card with a picture, a title and a text, plus the buttons
 * that go on it. BuildCardPage comes first, since the button builders attach to the card it
 * returns. The close button also links itself to the page's KeyboardCover, so the page must remain
 * the card's direct parent.
 */
#include "game/ads/ads_pages.h"

#include "engine/ui/icons.h"
#include "game/ui/keyboard_cover.h"

namespace game::ads_pages {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using namespace ui_kit;

constexpr float CARD_WIDTH = 900.0f;
constexpr float CARD_RADIUS = 44.0f;
constexpr float BAND_HEIGHT = 380.0f;
constexpr float BUTTON_HEIGHT = 130.0f;
constexpr Color BACKDROP = Color(0.02f, 0.04f, 0.12f, 0.72f);

}  // namespace

// Picture and texts hang from the card's top edge and CardButton places buttons from its bottom
// edge, so cardHeight alone decides the room between them.
CardPage BuildCardPage(Object* parent, const char* name, float cardHeight, Color accent,
                       engine::IconPainter picture, const std::string& title, const std::string& body) {
    auto& page = Element(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    page.StretchToParent();
    page.bleeds = true;
    page.GetObject().AddComponent<engine::UIImage>(BACKDROP, true);
    page.GetObject().AddComponent<KeyboardCover>();

    auto& card = Element(&page.GetObject(), "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {CARD_WIDTH, cardHeight});
    Panel(card, palette::CARD, CARD_RADIUS);
    Object* cardObject = &card.GetObject();

    // The band is 900 - 60 = 840 wide, which leaves 30 on each side to match the 30 above it.
    auto& band =
        Element(cardObject, "Picture", {0.5f, 1.0f}, {0.0f, -30.0f}, {CARD_WIDTH - 60.0f, BAND_HEIGHT});
    Panel(band, accent, CARD_RADIUS - 14.0f);
    IconIn(band, picture, 200.0f);

    // The title's offset is -380 - 70 = -450 and the body's -550. Both follow BAND_HEIGHT, so a
    // taller band pushes them down together.
    auto& heading = Element(cardObject, "Title", {0.5f, 1.0f}, {0.0f, -BAND_HEIGHT - 70.0f},
                            {CARD_WIDTH - 80.0f, 100.0f});
    Label(heading, title, 66.0f, palette::INK);
    auto& text = Element(cardObject, "Body", {0.5f, 1.0f}, {0.0f, -BAND_HEIGHT - 170.0f},
                         {CARD_WIDTH - 120.0f, 200.0f});
    // Top alignment keeps a short body close under the title instead of floating in the middle of
    // its 200-high box.
    Label(text, body, 42.0f, palette::INK_SOFT, engine::FontStyle::Regular).alignment =
        engine::TextAlign::Top;
    return {&page.GetObject(), &card};
}

engine::Button& CloseButton(engine::RectTransform& card) {
    auto& rect = Element(&card.GetObject(), "Close", {1.0f, 1.0f}, {-20.0f, -20.0f}, Vec2(ROUND_BUTTON));
    rect.pivot = {0.5f, 0.5f};
    // A corner radius of half the size makes the square a circle.
    engine::Button& button = Button(rect, {palette::RED, palette::RED_DARK}, ROUND_BUTTON * 0.5f);
    IconIn(rect, &engine::icons::Close, 60.0f);
    // Needs a card from BuildCardPage: the parent's KeyboardCover is used without a null check. A
    // second close button on the same card would take over Escape from the first.
    card.GetObject().Parent()->GetComponent<KeyboardCover>()->backButton = &button;
    return button;
}

engine::Button& CardButton(engine::RectTransform& card, const char* name, const std::string& caption,
                           const Look& look, Vec2 centre, float width) {
    auto& rect = Element(&card.GetObject(), name, {0.5f, 0.0f}, centre, {width, BUTTON_HEIGHT});
    rect.pivot = {0.5f, 0.5f};
    // Half of 130 gives a radius of 65, so the ends are fully round.
    engine::Button& button = Button(rect, look, BUTTON_HEIGHT * 0.5f);
    auto& label = Element(&rect.GetObject(), "Caption", {0.5f, 0.5f}, {0.0f, 6.0f}, {width - 40.0f, 90.0f});
    Label(label, caption, 52.0f, Color::White());
    return button;
}

}  // namespace game::ads_pages
