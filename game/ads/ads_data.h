#pragma once
/// AdsData: the advertising settings (content/ads.json). For each of banner, interstitial and rewarded
/// video it names the network that serves it, and it holds each network's own settings, the interstitial
/// spacing, the consent switch and the consent panel's links.
///
/// The settings of networks without a handler here (OrbitAds, IronSource) are kept as authored and read by
/// nothing at run time.

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/content_reader.h"

namespace game {

enum class AdvertisingModules : int { Disable = 0, Dummy = 1, AdMob = 2, OrbitAds = 3, IronSource = 4 };
enum class BannerPosition : int { Bottom = 0, Top = 1 };

/// The enumeration's name, as log lines and ads.json spell it.
std::string_view ModuleName(AdvertisingModules module);

/// The placeholder network's settings.
struct DummyContainer {
    BannerPosition bannerPosition = BannerPosition::Bottom;
};

struct OrbitAdsContainer {
    enum class BannerPlacement : int {
        TOP_LEFT = 0,
        TOP_CENTER = 1,
        TOP_RIGHT = 2,
        BOTTOM_LEFT = 3,
        BOTTOM_CENTER = 4,
        BOTTOM_RIGHT = 5,
        CENTER = 6,
    };

    std::string androidAppID;
    std::string iOSAppID;
    std::string androidBannerID;
    std::string iOSBannerID;
    std::string androidInterstitialID;
    std::string iOSInterstitialID;
    std::string androidRewardedVideoID;
    std::string iOSRewardedVideoID;
    BannerPlacement bannerPosition = BannerPlacement::BOTTOM_CENTER;
};

struct IronSourceContainer {
    enum class BannerPlacementType : int { Banner = 0, Large = 1, Rectangle = 2, Smart = 3 };

    std::string androidAppKey;
    std::string iOSAppKey;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerPlacementType bannerType = BannerPlacementType::Banner;
};

class AdsData {
public:
    AdvertisingModules bannerType = AdvertisingModules::Dummy;
    AdvertisingModules interstitialType = AdvertisingModules::Dummy;
    AdvertisingModules rewardedVideoType = AdvertisingModules::Dummy;
    OrbitAdsContainer orbitAdsContainer;
    IronSourceContainer ironSourceContainer;
    DummyContainer dummyContainer;
    /// Authored; nothing reads it.
    bool testMode = false;
    /// Switches the ads manager's diagnostic log lines on.
    bool systemLogs = false;
    /// Seconds from start, and after each interstitial or rewarded video, before an interstitial may show.
    float interstitialShowingDelay = 0.0f;
    /// The player is asked for consent before any network starts.
    bool isGDPREnabled = false;
    /// The tracking permission step; on this platform it always counts as answered.
    bool isIDFAEnabled = false;
    /// The tracking prompt's text; not shown on this platform.
    std::string trackingDescription = "Your data will be used to deliver personalized ads to you.";
    std::string privacyLink = "https://example.com/privacy";
    std::string termsOfUseLink = "https://example.com/terms";

    AdvertisingModules BannerType() const { return bannerType; }
    AdvertisingModules InterstitialType() const { return interstitialType; }
    AdvertisingModules RewardedVideoType() const { return rewardedVideoType; }
    const OrbitAdsContainer& OrbitAdsSettings() const { return orbitAdsContainer; }
    const IronSourceContainer& IronSourceSettings() const { return ironSourceContainer; }
    const DummyContainer& DummySettings() const { return dummyContainer; }
    bool TestMode() const { return testMode; }
    bool SystemLogs() const { return systemLogs; }
    float InterstitialShowingDelay() const { return interstitialShowingDelay; }
    bool IsGDPREnabled() const { return isGDPREnabled; }
    bool IsIDFAEnabled() const { return isIDFAEnabled; }
    const std::string& TrackingDescription() const { return trackingDescription; }
    const std::string& PrivacyLink() const { return privacyLink; }
    const std::string& TermsOfUseLink() const { return termsOfUseLink; }

    /// Whether any of the three ad kinds is served by the placeholder network.
    bool IsDummyEnabled() const;
};

/// The settings `file` describes (ads.json), or nullptr when it has errors; they are in file.Errors(), one
/// line each naming the file, the JSON path and the problem (an unknown network name is named there).
std::shared_ptr<AdsData> ReadAdsData(engine::ContentFile& file);

}  // namespace game
