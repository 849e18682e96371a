/*
 * Assembles the level-complete page and its coin cloud from code, one helper to each visible part.
 * BuildCompletePage creates the UIComplete component first, because the helpers write the rects,
 * texts, groups and buttons they create into its public fields, and the page later animates
 * through those. Creation order is also drawing order, so moving a helper call changes what covers
 * what. Button presses come back to the page through lambdas that hold it by reference.
 * BuildCoinsCloud stands apart: it makes a second object under the same canvas, which the page
 * reaches only as the scene's currency cloud.
 */
#include "game/ui/ui_complete_layout.h"

#include "engine/core/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "game/ui/currency_cloud_controller.h"
#include "game/ui/end_page_kit.h"
#include "game/ui/ui_complete.h"
#include "game/ui/ui_kit.h"

namespace game {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using namespace ui_kit;
using end_page_kit::Centred;

constexpr Color VEIL = Color(0.02f, 0.06f, 0.16f, 0.72f);
constexpr Vec2 BUTTON_SIZE{620.0f, 170.0f};
constexpr float BUTTON_RADIUS = 85.0f;
constexpr float BUTTON_Y = -310.0f;
constexpr float REWARD_Y = 70.0f;
constexpr float FLYING_COIN_SIZE = 96.0f;
constexpr float BURST_RADIUS = 170.0f;

void CoinCounter(Object* page, UIComplete& complete) {
    // Hung from the top edge but pivoted at its centre, so that popping the label scales it evenly
    // about the middle. With the centre 110 below the edge and a height of 116, the pill's top
    // stays 52 units from the screen's edge.
    auto& pill = Element(page, "Coins", {0.5f, 1.0f}, {0.0f, -110.0f}, {330.0f, 116.0f});
    pill.pivot = {0.5f, 0.5f};
    Panel(pill, palette::PILL, 58.0f);
    auto& coin = Element(&pill.GetObject(), "Coin", {0.0f, 0.5f}, {8.0f, 0.0f}, Vec2(100.0f));
    coin.GetObject().AddComponent<engine::UIImage>(Color::White(), false).SetIcon(&engine::icons::Coin);
    auto& amount = Element(&pill.GetObject(), "Amount", {0.0f, 0.5f}, {126.0f, 2.0f}, {180.0f, 96.0f});
    auto& text = Label(amount, "0", 58.0f, Color::White());
    text.alignment = engine::TextAlign::Left;
    // Keeps a growing total on a single line; a wrapped number would spill out of the pill.
    text.wrap = false;
    complete.coinsLabel.rect = &pill;
    complete.coinsAmountsText = &text;
}

/// The reward on a card over a burst of light, popping together.
void RewardCard(Object* page, UIComplete& complete) {
    // The burst and the card are both children of this one rect, and only this rect is handed to
    // the page, so scaling rewardLabel moves them together. The burst is created first to lie
    // behind the card, and at 660 it reaches past the card's 500 by 80 on each side.
    auto& reward = Centred(page, "Reward", {0.0f, REWARD_Y}, {500.0f, 190.0f});
    auto& burst = Centred(&reward.GetObject(), "Burst", {0.0f, 0.0f}, Vec2(660.0f));
    burst.GetObject().AddComponent<engine::UIImage>(Color::White(), false).SetIcon(&end_page_kit::LightBurst);

    // The zero size is a placeholder: stretching makes the card follow the 500 by 190 of its
    // parent, so the reward's size is set in one place.
    auto& card = Centred(&reward.GetObject(), "Card", {0.0f, 0.0f}, {0.0f, 0.0f});
    card.StretchToParent();
    Panel(card, palette::CARD, 60.0f);
    card.GetObject().AddComponent<engine::Shadow>(palette::DROP, Vec2(0.0f, -12.0f), 22.0f);
    auto& coin = Element(&card.GetObject(), "Coin", {0.0f, 0.5f}, {40.0f, 0.0f}, Vec2(130.0f));
    coin.GetObject().AddComponent<engine::UIImage>(Color::White(), false).SetIcon(&engine::icons::Coin);
    auto& amount = Element(&card.GetObject(), "Amount", {0.0f, 0.5f}, {190.0f, 4.0f}, {290.0f, 160.0f});
    // Starts as "+0", the same text the count-up begins from, so nothing jumps when the page
    // starts counting.
    auto& text = Label(amount, "+0", 104.0f, palette::INK);
    text.alignment = engine::TextAlign::Left;
    text.wrap = false;
    complete.rewardLabel.rect = &reward;
    complete.rewardAmountText = &text;
}

/// A raised button of `look` at the buttons' place whose group fades it.
engine::RectTransform& FadingButton(Object* page, const char* name, const Look& look, engine::Button*& button,
                                    engine::CanvasGroup*& group) {
    // The multiply and continue buttons both come through here and share one position and size, so
    // one can replace the other. The group sits on the button's own object and therefore fades the
    // icons and captions added beneath it later. The two reference parameters are outputs; the
    // callers pass null pointers and use them only after the call.
    auto& rect = Centred(page, name, {0.0f, BUTTON_Y}, BUTTON_SIZE);
    group = &rect.GetObject().AddComponent<engine::CanvasGroup>();
    button = &Button(rect, look, BUTTON_RADIUS);
    return rect;
}

void MultiplyButton(Object* page, UIComplete& complete) {
    engine::Button* button = nullptr;
    engine::CanvasGroup* group = nullptr;
    auto& rect = FadingButton(page, "Multiply", {palette::ORANGE, palette::ORANGE_DARK}, button, group);
    // The page itself decides whether a press counts; this handler passes on every click it gets.
    // The captured reference is to the component on the page object above this button.
    button->onClick.Subscribe([&complete] { complete.MultiplyRewardButton(); });
    complete.multiplyRewardButton.group = group;

    auto& advert = Element(&rect.GetObject(), "Advert", {0.0f, 0.5f}, {70.0f, 0.0f}, Vec2(104.0f));
    advert.GetObject()
        .AddComponent<engine::UIImage>(Color::White(), false)
        .SetIcon(&end_page_kit::AdvertIcon);
    auto& caption = Element(&rect.GetObject(), "Caption", {0.5f, 0.5f}, {10.0f, 4.0f}, {220.0f, 150.0f});
    // The caption is fixed text, not derived from UIComplete::REWARD_MULTIPLIER, so the two have
    // to be changed together.
    Label(caption, "x3", 110.0f, Color::White());
    caption.GetObject().AddComponent<engine::Shadow>(Color(0.4f, 0.2f, 0.0f, 0.35f), Vec2(0.0f, -6.0f));
    auto& coin = Element(&rect.GetObject(), "Coin", {1.0f, 0.5f}, {-70.0f, 0.0f}, Vec2(104.0f));
    coin.GetObject().AddComponent<engine::UIImage>(Color::White(), false).SetIcon(&engine::icons::Coin);
}

void ContinueButton(Object* page, UIComplete& complete) {
    engine::Button* button = nullptr;
    engine::CanvasGroup* group = nullptr;
    auto& rect = FadingButton(page, "Continue", {palette::GREEN, palette::GREEN_DARK}, button, group);
    // Continuing shares the decline handler, as both simply leave the page; by then the multiplied
    // reward has been dealt with.
    button->onClick.Subscribe([&complete] { complete.NoThanksButton(); });
    complete.continueButton = button;
    complete.continueButtonFade.group = group;
    auto& caption = Element(&rect.GetObject(), "Caption", {0.5f, 0.5f}, {0.0f, 4.0f}, {560.0f, 150.0f});
    Label(caption, "Continue", 76.0f, Color::White());
}

}  // namespace

UIComplete& BuildCompletePage(Object& mainCanvas) {
    Object* page = Object::Create("UIComplete", &mainCanvas);
    page->AddComponent<engine::RectTransform>().StretchToParent();
    // A canvas of its own lets the page controller switch this page on and off without touching
    // the other pages under the main canvas.
    page->AddComponent<engine::Canvas>();
    auto& complete = page->AddComponent<UIComplete>();

    // The backdrop is the first child, so it dims the game while everything built below is drawn
    // over it.
    complete.backgroundFade.group = &end_page_kit::DimmedBackdrop(page, VEIL);
    // The light first, so the title's ribbon lies over its rays.
    RewardCard(page, complete);
    complete.levelCompleteLabel.rect = &end_page_kit::RibbonTitle(
        page, "Title", "Level complete!", {palette::GREEN, palette::GREEN_DARK}, {0.0f, 430.0f});
    MultiplyButton(page, complete);
    // Later, so on top: it takes the multiply button's place once that has faded.
    ContinueButton(page, complete);

    const end_page_kit::TextButton decline = end_page_kit::NoThanksButton(page, {0.0f, -540.0f});
    decline.button->onClick.Subscribe([&complete] { complete.NoThanksButton(); });
    // The page keeps both the button and its group: the group fades the text in after the delay,
    // while the button is what can be pressed.
    complete.noThanksButton = decline.button;
    complete.noThanksButtonText.group = decline.group;
    // The counter last: the coins land in it, over everything else.
    CoinCounter(page, complete);

    complete.mainButton = decline.button;
    complete.backButton = decline.button;
    return complete;
}

CurrencyCloudController& BuildCoinsCloud(Object& mainCanvas) {
    Object* object = Object::Create("CurrencyCloud", &mainCanvas);
    object->AddComponent<engine::RectTransform>().StretchToParent();
    // Off while the clouds are described: the controller registers them when it is created.
    object->SetActive(false);
    auto& cloud = object->AddComponent<CurrencyCloudController>();
    cloud.cloudRadius = BURST_RADIUS;
    FloatingCloudCase& coins = cloud.floatingCloudCases.emplace_back();
    // UIComplete flies its coins from the cloud of this name; renaming it here alone would leave
    // the page without a cloud.
    coins.name = "Coins";
    // The lambda builds one coin without a parent, as a pattern for the flying ones. A change to a
    // coin's look or size belongs inside it.
    coins.templateObject = engine::Template("Flying coin", [] {
        Object* coin = Object::Create("Flying coin");
        coin->AddComponent<engine::RectTransform>().sizeDelta = Vec2(FLYING_COIN_SIZE);
        coin->AddComponent<engine::UIImage>(Color::White(), false).SetIcon(&engine::icons::Coin);
        return coin;
    });

    auto& caption = Element(object, "Caption", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 160.0f});
    cloud.floatingText = &Label(caption, "", 64.0f, Color::White());
    // Switched off on its own object, so activating the parent on the next line does not reveal
    // the empty caption.
    caption.GetObject().SetActive(false);
    // Has to stay last: a cloud case added after this point would miss the registration.
    object->SetActive(true);
    return cloud;
}

}  // namespace game
