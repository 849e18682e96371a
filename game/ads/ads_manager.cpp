/*
 * Starts the advert networks the settings name, waits for consent where it is required, and
 * requests the first adverts once those networks are up. Init links the pieces: it attaches the
 * per-frame queue runner, registers the chosen handlers, sets up the placeholder canvas and the
 * interstitial spacing, and then starts the handlers or leaves that to SetGDPR. A routine repeats
 * LoadFirstAds until it succeeds. Handlers, settings, events and flags live in one shared state
 * record reached through State(), and work from other threads gets to the main thread through its
 * queue.
 */
#include "game/ads/ads_manager.h"

#include <chrono>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ads/admob_handler.h"
#include "game/ads/ads_dummy_controller.h"
#include "game/ads/ads_manager_init_module.h"
#include "game/ads/gdpr_panel.h"
#include "game/ads/ads_manager_state.h"
#include "game/ads/dummy_handler.h"
#include "game/core/startup/initialiser.h"
#include "game/core/tween/tween.h"
#include "game/ui/floating_message.h"

namespace game {

namespace ads_detail {

namespace {

engine::ContextStatic<AdsManagerState> state;

// Seconds since the system clock's epoch. This clock can jump when the device time is changed, so
// Now reads it once at Init and counts on from there.
double WallClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// Runs the main-thread queue every frame; it lives on the start-up object.
class AdsEventExecutor : public engine::Behaviour {
public:
    // Asks for the update tick, the one that calls OnUpdate; without it the queue would never be
    // drained.
    explicit AdsEventExecutor(std::shared_ptr<MainThreadQueue> queue)
        : engine::Behaviour(engine::TickUpdate), queue_(std::move(queue)) {}

protected:
    // Posted work therefore runs on the main thread, in the frame's update, and not inside the
    // call that posted it.
    void OnUpdate() override { queue_->Drain(); }

private:
    // Shared with the state and with whoever took MainThreadEvents, so the queue outlives each
    // single holder.
    std::shared_ptr<MainThreadQueue> queue_;
};

/// Every network handler the game has, one per network.
std::vector<std::unique_ptr<AdvertisingHandler>> MakeAdvertisingModules() {
    // Owns the handlers for as long as the state lives. The active table stores plain pointers to
    // them, so none may be removed while it is registered there. A new network needs a line here
    // before the settings can make use of it.
    std::vector<std::unique_ptr<AdvertisingHandler>> handlers;
    handlers.push_back(std::make_unique<DummyHandler>());
    handlers.push_back(std::make_unique<AdMobHandler>());
    return handlers;
}

/// What the manager hangs its objects under: the start-up object, or one of its own that also survives
/// scene changes when the ads start without one.
engine::Object& Host() {
    // Without a start-up object each call makes a new one, so Init calls this once and passes the
    // result on.
    if (engine::Object* startup = Initialiser::InitialiserObject()) return *startup;
    engine::Object* own = engine::Object::Create("AdsManager");
    own->SurviveSceneChanges();
    return *own;
}

// The pause grows by a second per failed try: with the counter at 0, tries come 1, 2, 4 and 7
// seconds after the start. There is no last try, because the wait may be for a consent answer the
// player gives much later.
engine::Routine FirstAdsRoutine() {
    co_await engine::WaitForSeconds{1.0f};
    // The flag is tested first, so the routine also ends when another caller has already loaded
    // the first adverts.
    while (!State().isFirstAdLoaded && !AdsManager::LoadFirstAds()) {
        co_await engine::WaitForSeconds{static_cast<float>(State().initAttemps + 1)};
        ++State().initAttemps;
    }
    Log("[AdsManager]: First ads have loaded!");
}

}  // namespace

// The handlers exist before any settings do, which lets Handler find them before Init and even
// when no advert kind uses them.
AdsManagerState::AdsManagerState() : advertisingModules(MakeAdvertisingModules()) {}

AdsManagerState& State() {
    return state.Get();
}

// Silent until Init has stored settings with systemLogs on. Faults that must show regardless go
// straight to the engine log instead.
void Log(std::string_view text) {
    if (State().settings && State().settings->SystemLogs()) engine::GetLog().Info(text);
}

void LogWarning(std::string_view text) {
    if (State().settings && State().settings->SystemLogs()) engine::GetLog().Warning(text);
}

// Uses find, since indexing the map would add an empty entry for an unknown network, and
// InitModules and SetGDPR loop over that map.
AdvertisingHandler* ActiveHandler(AdvertisingModules module) {
    const auto found = State().advertisingActiveModules.find(module);
    return found == State().advertisingActiveModules.end() ? nullptr : found->second;
}

}  // namespace ads_detail

using ads_detail::Log;
using ads_detail::LogWarning;
using ads_detail::State;

// The order of steps matters: the settings come before the handler choice, the placeholder
// controller before the handlers start, and the event subscriptions before anything can raise
// those events.
void AdsManager::Init(const AdsManagerInitModule& module, bool loadOnStart) {
    ads_detail::AdsManagerState& ads = State();
    if (ads.isModuleInitialized) {
        engine::GetLog().Warning("[AdsManager]: Module already exists!");
        return;
    }
    // Set before the settings are checked, so a call with null settings also counts as the one
    // initialisation.
    ads.isModuleInitialized = true;
    ads.isFirstAdLoaded = false;
    ads.initAttemps = 0;
    ads.settings = module.settings;
    // These two readings form the base of Now and must be taken together, before the interstitial
    // time below is worked out.
    ads.clockAtInit = ads_detail::WallClock();
    ads.unscaledAtInit = engine::Context::Current().time.UnscaledTimeSinceStart();
    if (!ads.settings) {
        engine::GetLog().Error("[AdsManager]: Settings don't exist!");
        return;
    }
    engine::Object& host = ads_detail::Host();
    // Attached before any handler starts, so that results posted by a network's thread have
    // something to run them.
    host.AddComponent<ads_detail::AdsEventExecutor>(ads.mainThreadEvents);

    // Registers just the handlers the settings name. With AdMob serving all three kinds, the table
    // gets one entry and the placeholder none.
    for (const auto& handler : ads.advertisingModules) {
        if (IsModuleEnabled(handler->ModuleType())) {
            ads.advertisingActiveModules[handler->ModuleType()] = handler.get();
        }
    }
    const std::pair<const char*, AdvertisingModules> kinds[] = {
        {"Banner", ads.settings->BannerType()},
        {"Interstitial", ads.settings->InterstitialType()},
        {"Rewarded Video", ads.settings->RewardedVideoType()},
    };
    for (const auto& [kind, type] : kinds) {
        // Catches a network that is selected but has no handler, such as OrbitAds.
        if (type != AdvertisingModules::Disable && !IsModuleActive(type)) {
            LogWarning(std::string("[AdsManager]: ") + kind + " type (" + std::string(ModuleName(type)) +
                       ") is selected, but isn't active!");
        }
    }
    if (ads.settings->IsDummyEnabled()) SetUpDummy(module, host);

    // Holds a moment ahead of now: with a delay of 30 and Now at 1000, it becomes 1030.
    ads.lastInterstitialTime = Now() + ads.settings->InterstitialShowingDelay();
    // Rewarded videos restart the wait as well, so an interstitial does not follow straight after
    // one. The subscriptions are added once because Init runs once; a second round would repeat
    // the reset.
    for (OnAdsCallback* event : {&OnInterstitialDisplayedEvent(), &OnInterstitialHiddenEvent(),
                                 &OnRewardedAdHiddenEvent(), &OnRewardedAdReceivedRewardEvent()}) {
        event->Subscribe([] { ResetInterstitialDelayTime(); });
    }
    ads.extraInterstitialReadyConditions.push_back([] { return CheckInterstitialTime(); });

    // When consent is required and not yet given or refused, nothing starts here; SetGDPR starts
    // the handlers once the player answers.
    if (!ads.settings->IsGDPREnabled() || IsGDPRStateExist()) InitModules();
    // Fine to begin before consent, as LoadFirstAds refuses until there is an answer and the
    // routine tries again.
    if (loadOnStart) TryToLoadFirstAds();
}

// On either error the placeholder handler is left without a controller and DummyController stays
// null, while the rest of Init carries on.
void AdsManager::SetUpDummy(const AdsManagerInitModule& module, engine::Object& host) {
    if (!module.dummyCanvasTemplate.IsSet()) {
        engine::GetLog().Error("[AdsManager]: Dummy controller can't be null!");
        return;
    }
    // Hung under the host so that the pages survive scene changes along with it.
    engine::Object* canvas = module.dummyCanvasTemplate.Instantiate(&host);
    engine::Transform& transform = canvas->GetTransform();
    transform.SetLocalPosition(engine::Vec3(0.0f));
    transform.SetLocalScale(engine::Vec3(1.0f));
    transform.SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* controller = canvas->GetComponent<AdsDummyController>();
    if (!controller) {
        engine::GetLog().Error("[AdsManager]: Dummy controller can't be null!");
        return;
    }
    // The banner is docked at its edge before the handler gets the controller and can show it.
    controller->Init(*State().settings);
    State().dummyController = controller;
    // The cast relies on MakeAdvertisingModules always creating a DummyHandler for this network;
    // Handler searches that full list, so the result is not null.
    static_cast<DummyHandler*>(Handler(AdvertisingModules::Dummy))->SetDummyController(controller);
}

bool AdsManager::IsInitialized() {
    return State().isModuleInitialized;
}
std::shared_ptr<const AdsData> AdsManager::Settings() {
    return State().settings;
}

void AdsManager::InitModules() {
    // A copy: starting a handler may raise events whose subscribers reach back into the manager.
    const auto active = State().advertisingActiveModules;
    for (const auto& [type, handler] : active) InitModule(type);
}

// Does not ask whether the handler has already started; a caller that may come later, such as
// SetGDPR, checks that first.
void AdsManager::InitModule(AdvertisingModules module) {
    const std::string name(ModuleName(module));
    AdvertisingHandler* handler = ads_detail::ActiveHandler(module);
    if (!handler) {
        LogWarning("[AdsManager]: Module " + name + " is disabled!");
        return;
    }
    Log("[AdsManager]: Module " + name + " trying to initialize!");
    handler->Init(State().settings);
}

// Serves both the first answer and a later change of mind: handlers already running are told the
// new answer, the others are started now.
void AdsManager::SetGDPR(bool state) {
    // Stored before the loop, because handlers starting below and LoadFirstAds look for the saved
    // answer.
    engine::Context::Current().preferences.SetInt(GDPR_PREF_NAME, state ? 1 : 0);
    // Copied for the same reason as in InitModules: a handler's events may lead back into the
    // manager during the loop.
    const auto active = State().advertisingActiveModules;
    for (const auto& [type, handler] : active) {
        if (handler->IsInitialized()) {
            handler->SetGDPR(state);
        } else {
            InitModule(type);
        }
    }
}

// A missing answer reads as declined. Use IsGDPRStateExist to tell "declined" from "not asked
// yet".
bool AdsManager::GetGDPRState() {
    return engine::Context::Current().preferences.GetInt(GDPR_PREF_NAME, 0) == 1;
}
bool AdsManager::IsGDPRStateExist() {
    return engine::Context::Current().preferences.HasKey(GDPR_PREF_NAME);
}

// Enabled means named by the settings, active means a handler is registered for it, and
// initialised means that handler has started. With OrbitAds chosen for banners, this gives true
// and IsModuleActive false.
bool AdsManager::IsModuleEnabled(AdvertisingModules module) {
    const std::shared_ptr<const AdsData>& settings = State().settings;
    if (!settings || module == AdvertisingModules::Disable) return false;
    return settings->BannerType() == module || settings->InterstitialType() == module ||
           settings->RewardedVideoType() == module;
}

bool AdsManager::IsModuleActive(AdvertisingModules module) {
    return ads_detail::ActiveHandler(module) != nullptr;
}

bool AdsManager::IsModuleInititalized(AdvertisingModules module) {
    const AdvertisingHandler* handler = ads_detail::ActiveHandler(module);
    return handler && handler->IsInitialized();
}

void AdsManager::TryToLoadFirstAds() {
    Tween::InvokeRoutine(ads_detail::FirstAdsRoutine());
}

// Returns false for "not yet" and changes nothing in that case, so it can be called repeatedly.
// After a success it returns true without requesting again.
bool AdsManager::LoadFirstAds() {
    ads_detail::AdsManagerState& ads = State();
    if (ads.isFirstAdLoaded) return true;
    if (!ads.settings) return false;
    if (ads.settings->IsGDPREnabled() && !IsGDPRStateExist()) return false;
    const AdvertisingModules banner = ads.settings->BannerType();
    const AdvertisingModules interstitial = ads.settings->InterstitialType();
    const AdvertisingModules rewarded = ads.settings->RewardedVideoType();
    // One network still starting holds back all three kinds. If the placeholder is ready but AdMob
    // is not, nothing is requested, so a later try does not repeat a request.
    for (AdvertisingModules type : {banner, interstitial, rewarded}) {
        if (type != AdvertisingModules::Disable && !IsModuleInititalized(type)) return false;
    }
    if (rewarded != AdvertisingModules::Disable) RequestRewardBasedVideo();
    if (interstitial != AdvertisingModules::Disable) RequestInterstitial();
    if (banner != AdvertisingModules::Disable) ShowBanner();
    // Records that the first adverts were requested; they may still be loading or may fail.
    ads.isFirstAdLoaded = true;
    return true;
}

bool AdsManager::IsFirstAdLoaded() {
    return State().isFirstAdLoaded;
}

// The callback waits for the next drain by AdsEventExecutor, which Init attaches, so before Init
// it stays queued.
void AdsManager::CallEventInMainThread(SimpleCallback callback) {
    State().mainThreadEvents->Post(std::move(callback));
}
// Hands out shared ownership, so a handler can keep posting through its own pointer without going
// back to State().
std::shared_ptr<MainThreadQueue> AdsManager::MainThreadEvents() {
    return State().mainThreadEvents;
}

void AdsManager::ShowErrorMessage() {
    FloatingMessage::ShowMessage(NETWORK_ERROR_MESSAGE, 1.0f);
}

// Searches all handlers, active or not, unlike ActiveHandler. Networks without one, such as
// IronSource, give nullptr.
AdvertisingHandler* AdsManager::Handler(AdvertisingModules module) {
    for (const auto& handler : State().advertisingModules) {
        if (handler->ModuleType() == module) return handler.get();
    }
    return nullptr;
}

// Null unless the placeholder serves some advert kind and SetUpDummy succeeded.
AdsDummyController* AdsManager::DummyController() {
    return State().dummyController.Get();
}

// Wall time at Init plus the unscaled engine time since. If Init ran at wall time 1000 with the
// engine at 5 s, then at 12 s this gives 1007, even if the device clock was changed in between.
// Before Init it is the plain wall clock.
double AdsManager::Now() {
    const ads_detail::AdsManagerState& ads = State();
    if (!ads.isModuleInitialized) return ads_detail::WallClock();
    return ads.clockAtInit + (engine::Context::Current().time.UnscaledTimeSinceStart() - ads.unscaledAtInit);
}

nlohmann::json AdsManager::DescribeState() {
    const ads_detail::AdsManagerState& ads = State();
    nlohmann::json description = {{"initialised", ads.isModuleInitialized},
                                  {"firstAdsLoaded", ads.isFirstAdLoaded}};
    // Three outcomes: null when never answered, 0 for declined, 1 for accepted.
    description["consent"] = IsGDPRStateExist() ? nlohmann::json(GetGDPRState() ? 1 : 0) : nlohmann::json();
    if (ads.settings) {
        description["banner"] = {{"network", ModuleName(ads.settings->BannerType())}};
        description["interstitial"] = {{"network", ModuleName(ads.settings->InterstitialType())},
                                       {"loaded", IsInterstitialLoaded()}};
        description["rewardedVideo"] = {{"network", ModuleName(ads.settings->RewardedVideoType())},
                                        {"loaded", IsRewardBasedVideoLoaded()}};
    }
    const AdsDummyController* dummy = ads.dummyController.Get();
    // The three page flags cover the placeholder's pages only and read false without a controller;
    // AdMob's own state is in the "admob" object.
    description["showing"] = {{"banner", dummy && dummy->IsBannerShown()},
                              {"interstitial", dummy && dummy->IsInterstitialShown()},
                              {"rewardedVideo", dummy && dummy->IsRewardedVideoShown()},
                              {"consentPanel", GDPRPanel::IsPanelOpened()}};
    // Used without a null check because MakeAdvertisingModules creates this handler whatever the
    // settings say.
    const auto* adMob = static_cast<const AdMobHandler*>(Handler(AdvertisingModules::AdMob));
    description["admob"] = adMob->DescribeState();
    return description;
}

// This and the accessors below return the state's own event by reference, so subscribing before
// Init works and the subscription is still there when the handlers start.
AdsManager::OnAdsModuleInitializedCallback& AdsManager::OnAdsModuleInitializedEvent() {
    return State().onAdsModuleInitialized;
}
AdsManager::OnAdsCallback& AdsManager::OnBannerAdLoadedEvent() {
    return State().onBannerAdLoaded;
}
AdsManager::OnAdsCallback& AdsManager::OnBannerAdLoadFailedEvent() {
    return State().onBannerAdLoadFailed;
}
AdsManager::OnAdsCallback& AdsManager::OnBannerAdClickedEvent() {
    return State().onBannerAdClicked;
}
AdsManager::OnAdsCallback& AdsManager::OnInterstitialLoadedEvent() {
    return State().onInterstitialLoaded;
}
AdsManager::OnAdsCallback& AdsManager::OnInterstitialLoadFailedEvent() {
    return State().onInterstitialLoadFailed;
}
AdsManager::OnAdsCallback& AdsManager::OnInterstitialHiddenEvent() {
    return State().onInterstitialHidden;
}
// Init subscribes to this and to the hidden event, so the interstitial wait restarts at the
// opening and again at the close.
AdsManager::OnAdsCallback& AdsManager::OnInterstitialDisplayedEvent() {
    return State().onInterstitialDisplayed;
}
AdsManager::OnAdsCallback& AdsManager::OnInterstitialClickedEvent() {
    return State().onInterstitialClicked;
}
AdsManager::OnAdsCallback& AdsManager::OnRewardedAdLoadedEvent() {
    return State().onRewardedAdLoaded;
}
AdsManager::OnAdsCallback& AdsManager::OnRewardedAdLoadFailedEvent() {
    return State().onRewardedAdLoadFailed;
}
AdsManager::OnAdsCallback& AdsManager::OnRewardedAdDisplayedEvent() {
    return State().onRewardedAdDisplayed;
}
AdsManager::OnAdsCallback& AdsManager::OnRewardedAdHiddenEvent() {
    return State().onRewardedAdHidden;
}
AdsManager::OnAdsCallback& AdsManager::OnRewardedAdClickedEvent() {
    return State().onRewardedAdClicked;
}
// Also restarts the interstitial wait, separately from the hidden event, so the order in which
// reward and close arrive does not matter for the spacing.
AdsManager::OnAdsCallback& AdsManager::OnRewardedAdReceivedRewardEvent() {
    return State().onRewardedAdReceivedReward;
}

}  // namespace game
