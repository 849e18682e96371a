/*
 * Delivers ad events from one worker thread, which runs tasks in order of their due time on the
 * clock. Loads, show events and Initialize go through Schedule with an owner, by which Cancel can
 * drop them. mutex_ guards the task list and the load records, while delivery_ is held around a
 * running task and is taken first where both are needed. Without a clock from the caller, a
 * component publishes the frame time and blocks the main thread until due tasks have run.
 */
#include "engine/platform/ad_network.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/core/behaviour.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/platform/ad_page.h"

namespace engine {

namespace {

/// What a real network most often answers when it has no ad to give.
constexpr const char* NO_FILL_MESSAGE = "No fill.";
constexpr const char* NOT_READY_MESSAGE = "The ad is not ready yet.";
constexpr const char* REWARD_TYPE = "coins";
/// How far behind the close a late reward event comes: a moment, as a real network's may.
constexpr double LATE_REWARD_DELAY = 0.05;
/// The worker looks at the clock at least this often, so a hand-moved clock is never missed for long.
constexpr auto LONGEST_WAIT = std::chrono::milliseconds(50);

}  // namespace

/// Publishes the frames' unscaled time to its network and lets the network deliver what is then due
/// before the frame goes on.
class AdNetworkFrameClock : public Behaviour {
public:
    AdNetworkFrameClock(AdNetwork& network, std::atomic<double>& time)
        : Behaviour(TickUpdate, std::numeric_limits<int>::min()), network_(&network), time_(time) {}

    void Forget() { network_ = nullptr; }

protected:
    void OnUpdate() override {
        if (!network_) return;
        // Stored before the wait, which would otherwise judge what is due by the previous frame;
        // the wake-up in between spares it the worker's polling interval. The main thread blocks
        // here, so a callback that waits for the main thread would hang both.
        time_ = Context::Current().time.UnscaledTimeSinceStart();
        network_->ClockChanged();
        network_->WaitUntilIdle();
    }

private:
    AdNetwork* network_;
    std::atomic<double>& time_;
};

bool IsAdFailureScript(const std::string& script) {
    return std::all_of(script.begin(), script.end(), [](char c) { return c == 'x' || c == 'o'; });
}

AdRequest& AdRequest::AddExtra(std::string key, std::string value) {
    extras_[std::move(key)] = std::move(value);
    return *this;
}

AdNetwork::AdNetwork(AdNetworkSettings settings, Clock clock)
    : settings_(std::move(settings)), clock_(clock ? clock : Clock([this] { return frameTime_.load(); })) {
    // The initialiser copied the clock instead of moving it, so this still tells whether the
    // caller gave one. The time is set here so that tasks scheduled before the first frame update
    // are not measured from 0.
    if (!clock) {
        frameTime_ = Context::Current().time.UnscaledTimeSinceStart();
        Object* host = Object::Create("AdNetworkClock");
        host->SurviveSceneChanges();
        frameClock_ = &host->AddComponent<AdNetworkFrameClock>(*this, frameTime_);
    }
    worker_ = std::thread([this] { Work(); });
}

AdNetwork::~AdNetwork() {
    if (AdNetworkFrameClock* frameClock = frameClock_.Get()) {
        frameClock->Forget();
        Object::Destroy(&frameClock->GetObject());
    }
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void AdNetwork::Initialize(std::function<void()> onComplete) {
    // The network itself is the owner, so cancelling an ad object leaves this pending. The flag is
    // set before onComplete, which therefore sees IsInitialized as true.
    Schedule(this, settings_.initLatency, [this, onComplete = std::move(onComplete)] {
        initialized_ = true;
        if (onComplete) onComplete();
    });
}

std::optional<std::map<std::string, std::string>> AdNetwork::LastRequestExtras(AdKind kind) const {
    const std::lock_guard lock(mutex_);
    const auto found = lastExtras_.find(kind);
    if (found == lastExtras_.end()) return std::nullopt;
    return found->second;
}

int AdNetwork::Loads(AdKind kind) const {
    const std::lock_guard lock(mutex_);
    const auto found = loads_.find(kind);
    return found == loads_.end() ? 0 : found->second;
}

// The count of earlier loads is the index into the script. With "xo" and a rate of 0, load 0 fails
// and load 1 succeeds; load 2 is past the end, and since a draw is never below 0 it succeeds too.
// Scripted loads return before the draw and leave the random sequence where it was.
bool AdNetwork::RecordLoad(AdKind kind, const AdRequest& request) {
    const std::lock_guard lock(mutex_);
    lastExtras_[kind] = request.Extras();
    const int index = loads_[kind]++;
    const auto script = settings_.failures.find(kind);
    if (script != settings_.failures.end() && index < static_cast<int>(script->second.size())) {
        return script->second[static_cast<std::size_t>(index)] == 'x';
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < settings_.failureRate;
}

void AdNetwork::Schedule(const void* owner, double delay, std::function<void()> task) {
    {
        const std::lock_guard lock(mutex_);
        // A multimap puts an equal key after those already there, so tasks due together run in the
        // order scheduled. At clock 2.0 a delay of 0.05 gives the key 2.05. The clock is read with
        // mutex_ held, so it must not call back into the network.
        tasks_.emplace(clock_() + std::max(0.0, delay), Task{owner, std::move(task)});
    }
    wake_.notify_all();
}

// Waits by taking delivery_, which the worker holds for the whole of a task. An event callback
// must therefore not cancel or destroy an ad object: the worker would lock a mutex it already
// holds.
void AdNetwork::Cancel(const void* owner) {
    const std::lock_guard delivery(delivery_);
    const std::lock_guard lock(mutex_);
    std::erase_if(tasks_, [owner](const auto& entry) { return entry.second.owner == owner; });
    idle_.notify_all();
}

void AdNetwork::ClockChanged() {
    wake_.notify_all();
}

void AdNetwork::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    // A task due later does not hold this up: one at 3.0 is ignored while the clock reads 2.5.
    idle_.wait(lock, [this] { return !running_ && (tasks_.empty() || tasks_.begin()->first > clock_()); });
}

void AdNetwork::Work() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty() || tasks_.begin()->first > clock_()) {
            idle_.notify_all();
            const double wait = tasks_.empty() ? 1.0 : tasks_.begin()->first - clock_();
            wake_.wait_for(lock, std::min<std::chrono::duration<double>>(std::chrono::duration<double>(wait),
                                                                         LONGEST_WAIT));
            continue;
        }
        // Cancel takes the delivery lock before the list lock: let go of the list to take them in order,
        // then look again, since the task may have been cancelled meanwhile.
        lock.unlock();
        const std::lock_guard delivery(delivery_);
        lock.lock();
        if (stopping_ || tasks_.empty() || tasks_.begin()->first > clock_()) continue;
        Task task = std::move(tasks_.begin()->second);
        tasks_.erase(tasks_.begin());
        // Set under the same lock that removes the task from the list, so WaitUntilIdle cannot
        // look between the two and miss it.
        running_ = true;
        lock.unlock();
        task.run();
        lock.lock();
        running_ = false;
    }
}

AdObject::AdObject(AdNetwork& network, AdKind kind, std::string adUnitId)
    : network_(network), kind_(kind), adUnitId_(std::move(adUnitId)) {}

AdObject::~AdObject() {
    network_.Cancel(this);
}

void AdObject::LoadAd(const AdRequest& request) {
    const bool fails = network_.RecordLoad(kind_, request);
    network_.Schedule(this, network_.Settings().loadLatency, [this, fails] {
        // Changed before the event, so the handler sees the new state. A failed reload also clears
        // an ad that was loaded before.
        loaded_ = !fails;
        if (fails) {
            if (OnAdFailedToLoad) OnAdFailedToLoad(NO_FILL_MESSAGE);
        } else if (OnAdLoaded) {
            OnAdLoaded();
        }
    });
}

void AdObject::Raise(std::function<void()> event, double delay) {
    network_.Schedule(this, delay, [event = std::move(event)] {
        if (event) event();
    });
}

FullScreenAd::~FullScreenAd() {
    if (AdPage* page = page_.Get()) page->Discard();
}

void FullScreenAd::Show() {
    // An open page refuses a second one, even if another load has finished meanwhile.
    if (!loaded_ || page_) {
        ShowWithoutAd();
        return;
    }
    loaded_ = false;
    const double rewardSeconds = kind_ == AdKind::Rewarded ? network_.Settings().rewardSeconds : 0.0;
    page_ = &AdPage::Open(rewardSeconds, [this](bool rewardEarned) { PageClosed(rewardEarned); });
    Raise([this] {
        if (OnAdOpening) OnAdOpening();
    });
}

bool FullScreenAd::IsShowing() const {
    return static_cast<bool>(page_);
}

void FullScreenAd::PageClosed(bool /*rewardEarned*/) {
    page_ = nullptr;
    Raise([this] {
        if (OnAdClosed) OnAdClosed();
    });
}

void RewardedAd::ShowWithoutAd() {
    Raise([this] {
        if (OnAdFailedToShow) OnAdFailedToShow(NOT_READY_MESSAGE);
    });
}

void RewardedAd::PageClosed(bool rewardEarned) {
    const auto earn = [this] {
        if (OnUserEarnedReward) OnUserEarnedReward(AdReward{1.0, REWARD_TYPE});
    };
    // If the clock stays at 10, an early reward and the close both fall due at 10.001 and keep the
    // order raised, so the reward comes first; a late reward falls due at 10.05.
    const bool after = network_.Settings().rewardAfterClose;
    if (rewardEarned && !after) Raise(earn);
    FullScreenAd::PageClosed(rewardEarned);
    if (rewardEarned && after) Raise(earn, LATE_REWARD_DELAY);
}

BannerView::BannerView(AdNetwork& network, std::string adUnitId, AdSize size, AdPosition position)
    : AdObject(network, AdKind::Banner, std::move(adUnitId)), size_(size) {
    strip_ = &AdBannerStrip::Build(size, position, *this, [this] {
        Raise([this] {
            if (OnAdOpening) OnAdOpening();
        });
        Raise([this] {
            if (OnAdClosed) OnAdClosed();
        });
    });
}

BannerView::~BannerView() {
    Destroy();
}

void BannerView::Show() {
    if (AdBannerStrip* strip = strip_.Get()) strip->SetWanted(true);
}

void BannerView::Hide() {
    if (AdBannerStrip* strip = strip_.Get()) strip->SetWanted(false);
}

// May be called more than once, as the destructor does after an explicit call: the strip reference
// is then empty and nothing is left to cancel.
void BannerView::Destroy() {
    network_.Cancel(this);
    if (AdBannerStrip* strip = strip_.Get()) strip->Discard();
    strip_ = nullptr;
}

bool BannerView::IsShown() const {
    const AdBannerStrip* strip = strip_.Get();
    return strip && strip->IsShown();
}

}  // namespace engine
