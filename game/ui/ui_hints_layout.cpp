// The hints' layer: a card below the level label with the line and its cross, and the pointing hand.

#include "engine/ui/canvas.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/sdf.h"
#include "engine/ui/shadow.h"
#include "game/ui/ui_hints.h"
#include "game/ui/ui_kit.h"

namespace game {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using namespace ui_kit;

/// A hand pointing up with its index finger, the fingertip at (0, 0.86).
Color HandIcon(const Vec2& p, float pixel) {
    using namespace engine::sdf;
    float hand = Segment(p, {0.0f, -0.1f}, {0.0f, 0.7f}, 0.16f);
    hand = Union(hand, Box(p, {0.2f, -0.4f}, {0.42f, 0.34f}, 0.22f));
    hand = Union(hand, Circle(p, {0.26f, -0.06f}, 0.15f));
    hand = Union(hand, Circle(p, {0.5f, -0.14f}, 0.14f));
    hand = Union(hand, Segment(p, {-0.2f, -0.32f}, {-0.4f, -0.04f}, 0.13f));
    return engine::icons::Mono(hand, pixel);
}

// Below the level label (its bottom at 280 from the top) and left of the settings column, clear of every
// button of the menu and the in-game page.
constexpr Vec2 CARD_POSITION{-30.0f, -320.0f};
constexpr Vec2 CARD_SIZE{800.0f, 190.0f};
constexpr float HAND_SIZE = 170.0f;

}  // namespace

UIHints& BuildHints(Object& mainCanvas, std::vector<Hint> hints) {
    Object* layer = Object::Create("Hints", &mainCanvas);
    layer->AddComponent<engine::RectTransform>().StretchToParent();
    layer->AddComponent<engine::Canvas>();
    auto& shown = layer->AddComponent<UIHints>();
    shown.hints = std::move(hints);
    shown.scaler = mainCanvas.GetComponent<engine::CanvasScaler>();

    auto& card = Element(layer, "Card", {0.5f, 1.0f}, CARD_POSITION, CARD_SIZE);
    Panel(card, palette::CARD, 48.0f);
    card.GetObject().AddComponent<engine::Shadow>(palette::DROP, Vec2(0.0f, -10.0f), 18.0f);
    shown.card = &card;
    shown.cardGroup = &card.GetObject().AddComponent<engine::CanvasGroup>();
    auto& line = Element(&card.GetObject(), "Line", {0.0f, 0.5f}, {40.0f, 0.0f}, {620.0f, 160.0f});
    shown.line = &Label(line, "", 38.0f, palette::INK);
    shown.line->alignment = engine::TextAlign::Left;

    auto& skip = Element(&card.GetObject(), "Skip", {1.0f, 0.5f}, {-30.0f, 0.0f}, Vec2(96.0f));
    Panel(skip, palette::TRACK, 48.0f).raycastTarget = true;
    IconIn(skip, &engine::icons::Close, 40.0f, palette::INK_SOFT);
    shown.skipButton = &skip.GetObject().AddComponent<engine::Button>();
    shown.skipButton->onClick.Subscribe([&shown] { shown.Skip(); });

    auto& hand = Element(layer, "Hand", {0.0f, 0.0f}, {0.0f, 0.0f}, Vec2(HAND_SIZE));
    hand.pivot = {0.5f, 0.93f};  // the fingertip
    hand.GetObject().AddComponent<engine::UIImage>(Color::White(), false).SetIcon(&HandIcon);
    hand.GetObject().AddComponent<engine::Shadow>(Color(0.1f, 0.1f, 0.2f, 0.55f), Vec2(6.0f, -8.0f), 8.0f);
    shown.hand = &hand;
    shown.handGroup = &hand.GetObject().AddComponent<engine::CanvasGroup>();
    card.GetObject().SetActive(false);
    hand.GetObject().SetActive(false);
    return shown;
}

}  // namespace game
