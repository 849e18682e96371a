// The placeholder network's canvas, built in the house style.

#include "engine/ui/icons.h"
#include "game/ads/ads_dummy_controller.h"
#include "game/ads/ads_pages.h"
#include "game/ui/ui_kit.h"

namespace game {

namespace {

using engine::Color;
using engine::Object;
using namespace ui_kit;

/// Above the game's pages, below the consent panel and the start-up object's fade.
constexpr int DUMMY_CANVAS_SORT_ORDER = 500;

/// A real banner takes taps; the placeholder's would only steal them from the game under it (the parts
/// tray sits at the bottom edge), so it lets them through.
void BuildBanner(Object* root, AdsDummyController& controller) {
    auto& banner = Element(root, "Banner", {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, BANNER_SAFE_HEIGHT});
    // These anchors span the bottom edge and match what Init sets for any position other than Top.
    banner.anchorMin = {0.0f, 0.0f};
    banner.anchorMax = {1.0f, 0.0f};
    banner.GetObject().AddComponent<engine::UIImage>(palette::INK, false);
    auto& tag = Element(&banner.GetObject(), "Tag", {0.0f, 0.5f}, {40.0f, 0.0f}, {120.0f, 64.0f});
    tag.pivot = {0.0f, 0.5f};
    // The tag needs its own switch: left as a raycast target, this patch of the banner would still
    // catch taps meant for the game below.
    Panel(tag, palette::ORANGE, 16.0f).raycastTarget = false;
    auto& mark = Element(&tag.GetObject(), "Mark", {0.5f, 0.5f}, {0.0f, 2.0f}, {120.0f, 64.0f});
    Label(mark, "AD", 40.0f, Color::White());
    auto& caption = Element(&banner.GetObject(), "Caption", {0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 80.0f});
    Label(caption, "Test banner", 52.0f, Color::White());
    // The controller keeps the object to show and hide the banner, and the rect so that Init can
    // dock it elsewhere.
    controller.bannerObject = &banner.GetObject();
    controller.bannerRectTransform = &banner;
    banner.GetObject().SetActive(false);
}

constexpr float INTERSTITIAL_CARD = 780.0f;
// 200 units more than the interstitial's card, which has no second button to hold.
constexpr float REWARDED_CARD = 980.0f;

void BuildInterstitial(Object* root, AdsDummyController& controller) {
    ads_pages::CardPage page =
        ads_pages::BuildCardPage(root, "Interstitial", INTERSTITIAL_CARD, palette::BLUE, &engine::icons::Play,
                                 "Interstitial", "A test advert between levels.");
    // The handler captures the controller by reference, so the controller must live as long as the
    // button; it sits on the root object that the page is built under.
    ads_pages::CloseButton(*page.card).onClick.Subscribe([&controller] {
        controller.CloseInterstitialButton();
    });
    controller.interstitialObject = page.root;
    page.root->SetActive(false);
}

void BuildRewardedVideo(Object* root, AdsDummyController& controller) {
    ads_pages::CardPage page = ads_pages::BuildCardPage(
        root, "RewardedVideo", REWARDED_CARD, palette::PURPLE, &engine::icons::Play, "Rewarded video",
        "A test advert. Take the reward, or close it to go without.");
    ads_pages::CloseButton(*page.card).onClick.Subscribe([&controller] {
        controller.CloseRewardedVideoButton();
    });
    // No watching time is enforced: whichever button is pressed settles the result at once, true
    // here and false through the close button.
    ads_pages::CardButton(*page.card, "GetReward", "Get reward", {palette::GREEN, palette::GREEN_DARK},
                          {0.0f, 130.0f}, 560.0f)
        .onClick.Subscribe([&controller] { controller.GetRewardButton(); });
    controller.rewardedVideoObject = page.root;
    page.root->SetActive(false);
}

}  // namespace

// The controller is added before any page is built, because each builder stores its object in it
// and the two full-screen pages also wire their buttons to it. The root itself stays active and
// only the pages are switched off, so showing one later takes a single SetActive call.
engine::Object* BuildAdsDummyCanvas() {
    Object* root = Object::Create("AdsDummyCanvas");
    OverlayCanvas(*root, DUMMY_CANVAS_SORT_ORDER);
    auto& controller = root->AddComponent<AdsDummyController>();
    BuildBanner(root, controller);
    BuildInterstitial(root, controller);
    BuildRewardedVideo(root, controller);
    return root;
}

}  // namespace game
