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
#include "engine/platform/ad_network.h"

namespace game {

enum class AdvertisingModules : int { Disable = 0, Dummy = 1, AdMob = 2, OrbitAds = 3, IronSource = 4 };
enum class BannerPosition : int { Bottom = 0, Top = 1 };

/// The enumeration's name, as log lines and ads.json spell it.
std::string_view ModuleName(AdvertisingModules module);

/// The placeholder network's settings.
struct DummyContainer {
    BannerPosition bannerPosition = BannerPosition::Bottom;
};

/// The Google Mobile Ads settings. A new record holds the network's published sample ad units, which
/// always answer with test ads; the handler uses the Android ids.
struct AdMobData {
    enum class BannerPlacementType : int {
        Banner = 0,           ///< 320x50
        MediumRectangle = 1,  ///< 300x250
        IABBanner = 2,        ///< 468x60
        Leaderboard = 3,      ///< 728x90
        SmartBanner = 4,      ///< full width
    };

    static constexpr const char* ANDROID_BANNER_TEST_ID = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* IOS_BANNER_TEST_ID = "ca-app-pub-3940256099942544/2934735716";
    static constexpr const char* ANDROID_INTERSTITIAL_TEST_ID = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* IOS_INTERSTITIAL_TEST_ID = "ca-app-pub-3940256099942544/4411468910";
    static constexpr const char* ANDROID_REWARDED_VIDEO_TEST_ID = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* IOS_REWARDED_VIDEO_TEST_ID = "ca-app-pub-3940256099942544/1712485313";

    std::string androidBannerID = ANDROID_BANNER_TEST_ID;
    std::string iOSBannerID = IOS_BANNER_TEST_ID;
    std::string androidInterstitialID = ANDROID_INTERSTITIAL_TEST_ID;
    std::string iOSInterstitialID = IOS_INTERSTITIAL_TEST_ID;
    std::string androidRewardedVideoID = ANDROID_REWARDED_VIDEO_TEST_ID;
    std::string iOSRewardedVideoID = IOS_REWARDED_VIDEO_TEST_ID;
    /// Any value outside the enumeration counts as Banner.
    BannerPlacementType bannerType = BannerPlacementType::Banner;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    /// For the build configuration; not read at run time.
    std::string androidAppId;
    std::string iosAppId;
    /// How the stand-in network behaves (latencies, failures, reward order); a phone's network ignores it.
    engine::AdNetworkSettings testNetwork;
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
    AdMobData adMobContainer;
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
    const AdMobData& AdMobSettings() const { return adMobContainer; }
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
/// line each naming the file, the JSON path and the problem. An unknown network name is one such error,
/// and its ad kind reads as Disable.
std::shared_ptr<AdsData> ReadAdsData(engine::ContentFile& file);

}  // namespace game
