#pragma once
/// The ad network stand-in: a phone's mobile ads SDK, played out on this machine. No request leaves it.
///
/// It behaves the way a real network does towards the game: Initialize completes later; banner,
/// interstitial and rewarded objects load later and report loaded or failed with a message; every event
/// arrives on the network's own worker thread, never on the caller's. Showing an interstitial or a
/// rewarded ad covers the game with the network's own full-screen page (engine/platform/ad_page.h); a
/// rewarded ad grants its reward after `rewardSeconds` of watching, and closing it earlier earns nothing.
///
/// What happens is set by AdNetworkSettings: latencies, a failure rate and scripted failures per ad kind,
/// and whether the earned-reward event comes just before or just after the close. Requests carry string
/// extras, which the network records (LastRequestExtras).
///
/// The worker measures latency on a Clock. By default that is the frames' unscaled time: each frame
/// publishes it and waits for the events then due, so a run of fixed frames (headless) plays the same ads
/// every time. Tests may hand in a clock they move by hand (then call ClockChanged and WaitUntilIdle).
///
/// Threads: construct, configure, load and show on the main thread; the ad objects' event callbacks run on
/// the worker. Destroying an ad object (or the network) waits for its event under way and drops the rest.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class AdBannerStrip;
class AdNetworkFrameClock;
class AdPage;

enum class AdKind { Banner, Interstitial, Rewarded };

struct AdNetworkSettings {
    /// Seconds from Initialize to its completion.
    double initLatency = 0.5;
    /// Seconds from a load to its loaded or failed event.
    double loadLatency = 1.0;
    /// Chance (0..1) that a load the script does not decide fails.
    double failureRate = 0.0;
    /// Scripted outcomes per kind, one character per load in order: 'x' fails it, 'o' lets it load.
    /// Loads past the end of the script are left to the failure rate.
    std::map<AdKind, std::string> failures;
    /// Seconds a rewarded ad must be watched before the reward is earned.
    double rewardSeconds = 5.0;
    /// The earned-reward event comes a moment (0.05 s) after the closed event instead of just before it.
    bool rewardAfterClose = false;
};

/// Whether every character of a failure script is 'x' or 'o'.
bool IsAdFailureScript(const std::string& script);

/// A request: optional string extras.
class AdRequest {
public:
    AdRequest& AddExtra(std::string key, std::string value);
    const std::map<std::string, std::string>& Extras() const { return extras_; }

private:
    std::map<std::string, std::string> extras_;
};

struct RequestConfiguration {
    enum class TagForChildDirectedTreatment { Unspecified, True, False };
    TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    std::vector<std::string> testDeviceIds;
};

/// Banner sizes, in density-independent units; SmartBanner spans the screen's width.
enum class AdSize { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner };
enum class AdPosition { Top, Bottom };

struct AdReward {
    double amount = 0.0;
    std::string type;
};

class AdNetwork {
public:
    /// Seconds on any monotonic scale; called from both threads.
    using Clock = std::function<double()>;

    /// An empty clock follows the frames (main thread, in a context).
    explicit AdNetwork(AdNetworkSettings settings, Clock clock = {});
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    /// iOS: whether the app pauses while an ad covers it. Recorded only; this build has no iOS.
    void SetiOSAppPauseOnBackground(bool pause) { pauseOnBackground_ = pause; }
    bool PausesAppOnBackground() const { return pauseOnBackground_; }
    void SetRequestConfiguration(RequestConfiguration configuration) {
        configuration_ = std::move(configuration);
    }
    const RequestConfiguration& Configuration() const { return configuration_; }
    /// `onComplete` runs on the worker `initLatency` later.
    void Initialize(std::function<void()> onComplete);
    bool IsInitialized() const { return initialized_; }

    const AdNetworkSettings& Settings() const { return settings_; }
    /// The extras of the last request loaded for `kind`, or nothing before the first.
    std::optional<std::map<std::string, std::string>> LastRequestExtras(AdKind kind) const;
    /// Loads asked for `kind` so far.
    int Loads(AdKind kind) const;

    /// A hand-moved clock moved: look again at what is due.
    void ClockChanged();
    /// Blocks until nothing is due on the clock and no event is under way.
    void WaitUntilIdle();

    // For the ad objects.
    /// Runs `task` on the worker `delay` seconds from now, unless `owner` is cancelled first.
    void Schedule(const void* owner, double delay, std::function<void()> task);
    /// Drops `owner`'s pending tasks and waits for one under way.
    void Cancel(const void* owner);
    /// Records the request and answers whether this load of `kind` fails.
    bool RecordLoad(AdKind kind, const AdRequest& request);

private:
    struct Task {
        const void* owner;
        std::function<void()> run;
    };
    void Work();

    const AdNetworkSettings settings_;
    /// The frames' unscaled time, when the clock follows the frames.
    std::atomic<double> frameTime_ = 0.0;
    Ref<AdNetworkFrameClock> frameClock_;
    const Clock clock_;
    RequestConfiguration configuration_;
    bool pauseOnBackground_ = false;
    std::atomic<bool> initialized_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::multimap<double, Task> tasks_;
    bool running_ = false;
    bool stopping_ = false;
    /// Held by the worker while a task runs, so Cancel can wait for it.
    std::mutex delivery_;

    std::map<AdKind, std::map<std::string, std::string>> lastExtras_;
    std::map<AdKind, int> loads_;
    std::mt19937 random_{0x5eedu};
    std::thread worker_;
};

/// What the three ad objects share: the load events, loading and the loaded state.
class AdObject {
public:
    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;

    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    const std::string& AdUnitId() const { return adUnitId_; }
    /// Set the events first: they are read on the worker once the load is under way.
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_; }

protected:
    AdObject(AdNetwork& network, AdKind kind, std::string adUnitId);
    ~AdObject();
    /// Runs `event` on the worker a millisecond on (an event takes a moment to come from the network), or
    /// `delay` seconds on; events due together come in the order raised.
    void Raise(std::function<void()> event, double delay = EVENT_LATENCY);

    static constexpr double EVENT_LATENCY = 0.001;

    AdNetwork& network_;
    const AdKind kind_;
    std::atomic<bool> loaded_ = false;

private:
    const std::string adUnitId_;
};

/// A full-screen ad that shows once per load.
class FullScreenAd : public AdObject {
public:
    /// Covers the game with the ad page. Nothing happens unless one is loaded (see RewardedAd).
    void Show();
    bool IsShowing() const;

protected:
    FullScreenAd(AdNetwork& network, AdKind kind, std::string adUnitId) : AdObject(network, kind, adUnitId) {}
    virtual ~FullScreenAd();
    /// Main thread: the player closed the page, with or without the reward earned.
    virtual void PageClosed(bool rewardEarned);
    virtual void ShowWithoutAd() {}

private:
    Ref<AdPage> page_;
};

class InterstitialAd final : public FullScreenAd {
public:
    InterstitialAd(AdNetwork& network, std::string adUnitId)
        : FullScreenAd(network, AdKind::Interstitial, std::move(adUnitId)) {}
};

class RewardedAd final : public FullScreenAd {
public:
    /// Show with nothing loaded reports this.
    std::function<void(const std::string& message)> OnAdFailedToShow;
    std::function<void(const AdReward& reward)> OnUserEarnedReward;

    RewardedAd(AdNetwork& network, std::string adUnitId)
        : FullScreenAd(network, AdKind::Rewarded, std::move(adUnitId)) {}

private:
    void PageClosed(bool rewardEarned) override;
    void ShowWithoutAd() override;
};

class BannerView : public AdObject {
public:
    BannerView(AdNetwork& network, std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();

    /// The banner is on screen while shown and loaded; a tap on it opens (and at once closes) the
    /// advertiser's page, which this build does not have.
    void Show();
    void Hide();
    void Destroy();
    bool IsShown() const;
    AdSize Size() const { return size_; }

private:
    const AdSize size_;
    Ref<AdBannerStrip> strip_;
};

}  // namespace engine
