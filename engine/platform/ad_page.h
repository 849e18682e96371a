#pragma once
/// The ad network's own pages, drawn with the engine's UI: the full-screen page an interstitial or a
/// rewarded ad covers the game with, and the banner strip. They are the network's, not the game's, so
/// they keep to a plain look of their own: a dark page, "Test ad", a close button and, for a rewarded ad,
/// a countdown to the reward.
///
/// Each lies on an overlay canvas above everything the game draws and survives scene changes. The
/// countdown runs on unscaled frame time: a paused game does not stop an ad.

#include <array>
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/platform/ad_network.h"

namespace engine {

class Button;
class Text;

/// Names of the pages' elements, for whoever presses them.
inline constexpr const char* AD_PAGE_NAME = "TestAdPage";
inline constexpr const char* AD_PAGE_CLOSE_NAME = "TestAdClose";
inline constexpr const char* AD_BANNER_NAME = "TestAdBanner";

class AdPage : public Behaviour {
public:
    /// Called once, on the main thread, when the player closes the page.
    using ClosedCallback = std::function<void(bool rewardEarned)>;

    /// Opens a page; with `rewardSeconds` > 0 it is a rewarded ad's, whose reward is earned once that
    /// much has been watched. The page destroys itself when closed.
    static AdPage& Open(double rewardSeconds, ClosedCallback onClosed);
    /// The page open now (not yet closed or discarded), or nullptr: whoever routes keys sends them to it
    /// rather than to what it covers.
    static AdPage* Shown();

    AdPage(double rewardSeconds, ClosedCallback onClosed)
        : Behaviour(TickUpdate), rewardSeconds_(rewardSeconds), onClosed_(std::move(onClosed)) {}

    bool RewardEarned() const { return rewardSeconds_ > 0.0 && watched_ >= rewardSeconds_; }
    void Close();
    /// What closes the page (Escape's button).
    Button* CloseButton() const { return closeButton_.Get(); }
    /// Its ad is gone: closing no longer reports, and the page goes at the end of the frame.
    void Discard();

protected:
    void OnUpdate() override;

private:
    void ShowCountdown();

    const double rewardSeconds_;
    ClosedCallback onClosed_;
    double watched_ = 0.0;
    int shownSeconds_ = -1;
    Ref<Text> countdown_;
    Ref<Button> closeButton_;
    std::array<char, 32> countdownText_{};
};

/// The banner strip: `Show` and `Hide` set whether it is wanted; it is drawn while wanted and loaded.
/// Its object is the root of an overlay canvas; destroy that to remove it.
class AdBannerStrip : public Behaviour {
public:
    /// Builds the strip docked at `position`, `size` wide and high; taps on it call `onTapped`.
    static AdBannerStrip& Build(AdSize size, AdPosition position, const AdObject& banner,
                                std::function<void()> onTapped);

    explicit AdBannerStrip(const AdObject& banner) : Behaviour(TickUpdate), banner_(&banner) {}

    void SetWanted(bool wanted) { wanted_ = wanted; }
    bool IsShown() const;
    /// Its banner is gone: the strip no longer looks at it and goes at the end of the frame.
    void Discard();

protected:
    void OnUpdate() override;

private:
    const AdObject* banner_;
    bool wanted_ = false;
    Ref<Object> strip_;
};

}  // namespace engine
