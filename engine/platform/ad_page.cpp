/*
 * Builds the ad network's two pieces of UI from engine objects: a full-screen page with a close
 * button and an optional reward countdown, and a banner strip at the top or bottom edge. Each gets
 * its own root canvas that survives scene changes, so it stays until closed or discarded. The page
 * reports back once, through the callback given to Open, when Close runs; Discard drops that
 * callback, so nothing is reported. The strip takes no loaded event: every update it compares what
 * is wanted and loaded with what is on screen.
 */
#include "engine/platform/ad_page.h"

#include <cmath>
#include <cstdio>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

/// Above anything a game draws, fades included: on a phone the network's page is a window of its own.
constexpr int AD_PAGE_SORT_ORDER = 5000;
// Below AD_PAGE_SORT_ORDER, so a full-screen page also covers a banner that is still showing.
constexpr int AD_BANNER_SORT_ORDER = 4000;

const Color PAGE_COLOR{0.08f, 0.08f, 0.1f, 1.0f};
const Color STRIP_COLOR{0.15f, 0.15f, 0.18f, 1.0f};
const Color CLOSE_COLOR{0.3f, 0.3f, 0.34f, 1.0f};
const Color QUIET_TEXT{0.75f, 0.75f, 0.78f, 1.0f};

Object& OverlayRoot(const char* name, int sortOrder) {
    Object* root = Object::Create(name);
    root->SurviveSceneChanges();
    root->AddComponent<Canvas>(sortOrder);
    const Screen& screen = Context::Current().screen;
    // Landscape scales by height, portrait and square by width: 1920x1080 gives 1, 1080x1920 gives
    // 0. Chosen once, when the root is made.
    root->AddComponent<CanvasScaler>().matchWidthOrHeight = screen.Width() > screen.Height() ? 1.0f : 0.0f;
    return *root;
}

RectTransform& Element(Object& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& rect = Object::Create(name, &parent)->AddComponent<RectTransform>();
    rect.Place(anchor, position, size);
    return rect;
}

Text& Label(RectTransform& rect, const char* content, float size, Color color) {
    return rect.GetObject().AddComponent<Text>(content, size, color);
}

/// Banner sizes in density-independent units, drawn at three canvas units each (a 1080-wide phone).
Vec2 BannerSize(AdSize size) {
    constexpr float UNIT = 3.0f;
    switch (size) {
        case AdSize::MediumRectangle:
            return {300.0f * UNIT, 250.0f * UNIT};
        case AdSize::IABBanner:
            return {468.0f * UNIT, 60.0f * UNIT};
        case AdSize::Leaderboard:
            return {728.0f * UNIT, 90.0f * UNIT};
        case AdSize::SmartBanner:
            // Zero width is the mark Build reads as "span the screen"; only the height, 150 units,
            // is a real size.
            return {0.0f, 50.0f * UNIT};
        case AdSize::Banner:
            break;
    }
    return {320.0f * UNIT, 50.0f * UNIT};
}

}  // namespace

namespace {

ContextStatic<Ref<AdPage>> shownPage;

}  // namespace

AdPage* AdPage::Shown() {
    // A closed or discarded page has no callback left, so it stops counting as shown at once, even
    // if its object still exists.
    AdPage* page = shownPage.Get().Get();
    return page && page->onClosed_ ? page : nullptr;
}

// `onClosed` must not be empty: Shown and Close both treat a page without a callback as already
// closed. With `rewardSeconds` at 0 or below no countdown label is made, and ShowCountdown returns
// early.
AdPage& AdPage::Open(double rewardSeconds, ClosedCallback onClosed) {
    Object& root = OverlayRoot(AD_PAGE_NAME, AD_PAGE_SORT_ORDER);
    auto& backdrop = Object::Create("Backdrop", &root)->AddComponent<RectTransform>();
    backdrop.StretchToParent();
    backdrop.bleeds = true;
    // Catches every press, so nothing of the game under the ad can be touched.
    backdrop.GetObject().AddComponent<UIImage>(PAGE_COLOR, true);
    Label(Element(root, "Title", {0.5f, 0.5f}, {0.0f, 120.0f}, {900.0f, 160.0f}), "Test ad", 120.0f,
          Color::White())
        .style = FontStyle::Bold;
    auto& page = root.AddComponent<AdPage>(rewardSeconds, std::move(onClosed));
    if (rewardSeconds > 0.0) {
        page.countdown_ = &Label(Element(root, "Countdown", {0.5f, 0.5f}, {0.0f, -80.0f}, {900.0f, 90.0f}),
                                 "", 56.0f, QUIET_TEXT);
        page.ShowCountdown();
    }
    auto& close = Element(root, AD_PAGE_CLOSE_NAME, {1.0f, 1.0f}, {-110.0f, -130.0f}, {140.0f, 140.0f});
    close.GetObject().AddComponent<UIImage>(CLOSE_COLOR, true).cornerRadius = 70.0f;
    Label(Element(close.GetObject(), "Cross", {0.5f, 0.5f}, {0.0f, 0.0f}, {140.0f, 140.0f}), "X", 64.0f,
          Color::White());
    page.closeButton_ = &close.GetObject().AddComponent<Button>();
    page.closeButton_->onClick.Subscribe([&page] { page.Close(); });
    shownPage = &page;
    return page;
}

void AdPage::Close() {
    // The callback doubles as the "still open" flag, so a second tap on the button does nothing.
    // It is moved to a local and the member cleared before the call, so code run by the callback
    // already sees this page as closed and may open another.
    if (!onClosed_) return;
    const ClosedCallback onClosed = std::move(onClosed_);
    onClosed_ = nullptr;
    Object::Destroy(&GetObject());
    onClosed(RewardEarned());
}

void AdPage::Discard() {
    onClosed_ = nullptr;
    Object::Destroy(&GetObject());
}

void AdPage::OnUpdate() {
    // Unscaled time keeps the countdown going when the game has set its time scale to zero. The
    // label is refreshed after adding the time, since the update that earns the reward is the last
    // to get past this check.
    if (rewardSeconds_ <= 0.0 || RewardEarned()) return;
    watched_ += Context::Current().time.UnscaledDeltaTime();
    ShowCountdown();
}

void AdPage::ShowCountdown() {
    Text* countdown = countdown_.Get();
    if (!countdown) return;
    // Rounds up, so with a 5 s reward and 4.2 s watched it reads 1, and 0 is left for the earned
    // state.
    const int seconds = RewardEarned() ? 0 : static_cast<int>(std::ceil(rewardSeconds_ - watched_));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    // A fixed buffer: the countdown changes while the ad plays and must not allocate.
    if (seconds > 0) {
        std::snprintf(countdownText_.data(), countdownText_.size(), "Reward in %d s", seconds);
    } else {
        std::snprintf(countdownText_.data(), countdownText_.size(), "Reward earned");
    }
    countdown->SetText(countdownText_.data());
}

AdBannerStrip& AdBannerStrip::Build(AdSize size, AdPosition position, const AdObject& banner,
                                    std::function<void()> onTapped) {
    Object& root = OverlayRoot(AD_BANNER_NAME, AD_BANNER_SORT_ORDER);
    auto& strip = Object::Create("Strip", &root)->AddComponent<RectTransform>();
    const Vec2 extent = BannerSize(size);
    // One value serves as anchor and pivot height, so the strip lies flush with its screen edge
    // and extends inwards.
    const float edge = position == AdPosition::Top ? 1.0f : 0.0f;
    const bool fullWidth = extent.x <= 0.0f;
    strip.anchorMin = {fullWidth ? 0.0f : 0.5f, edge};
    strip.anchorMax = {fullWidth ? 1.0f : 0.5f, edge};
    strip.pivot = {0.5f, edge};
    strip.sizeDelta = extent;
    strip.GetObject().AddComponent<UIImage>(STRIP_COLOR, true);
    Label(Element(strip.GetObject(), "Caption", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 80.0f}), "Test ad",
          52.0f, Color::White());
    strip.GetObject().AddComponent<Button>().onClick.Subscribe(std::move(onTapped));
    // Sits on the root, not on the strip it switches off, so OnUpdate keeps running while the
    // strip is hidden and can show it again.
    auto& bannerStrip = root.AddComponent<AdBannerStrip>(banner);
    bannerStrip.strip_ = &strip.GetObject();
    strip.GetObject().SetActive(false);
    return bannerStrip;
}

bool AdBannerStrip::IsShown() const {
    const Object* strip = strip_.Get();
    return strip && strip->ActiveSelf();
}

void AdBannerStrip::Discard() {
    // Cleared first, so an update that still comes before the object is gone does not read the
    // banner.
    banner_ = nullptr;
    Object::Destroy(&GetObject());
}

void AdBannerStrip::OnUpdate() {
    Object* strip = strip_.Get();
    // The loaded flag is atomic and polled here, which keeps changes to the strip out of the
    // network's worker thread.
    const bool shown = wanted_ && banner_ && banner_->IsLoaded();
    if (strip && strip->ActiveSelf() != shown) strip->SetActive(shown);
}

}  // namespace engine
