/*
 * Fills one AdsData record from the parsed ads.json. ReadAdsData picks the network for each advert
 * kind, hands every network's block to its own reader, then reads the shared switches and links.
 * Most optional fields fall back to the value the new record already holds, so those defaults live
 * in the header alone. Problems found along the way gather in the content file, and reading goes
 * on past them, so one run can report several; only at the end do they turn the result into
 * nullptr.
 */
#include "game/ads/ads_data.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/safe_text.h"
#include "engine/platform/system_browser.h"

namespace game {

namespace {

using engine::ContentName;
using engine::ContentNode;

// Read in both directions: ReadModule goes from name to value, ModuleName from value to name. An
// enumerator without a row here could not be chosen in ads.json and would be logged as "Unknown".
constexpr std::array<ContentName<AdvertisingModules>, 5> MODULES = {{
    {"Disable", AdvertisingModules::Disable},
    {"Dummy", AdvertisingModules::Dummy},
    {"AdMob", AdvertisingModules::AdMob},
    {"OrbitAds", AdvertisingModules::OrbitAds},
    {"IronSource", AdvertisingModules::IronSource},
}};

// Shared by the AdMob, IronSource and placeholder blocks; OrbitAds has a finer set of its own.
constexpr std::array<ContentName<BannerPosition>, 2> POSITIONS = {{
    {"Bottom", BannerPosition::Bottom},
    {"Top", BannerPosition::Top},
}};

/// An hour between interstitials is already more than any session; a larger value is a typo.
constexpr engine::FloatRange SHOWING_DELAY{.min = 0.0, .max = 3600.0};

/// Latencies and watching times of the stand-in network; a minute is already longer than any real one.
constexpr engine::FloatRange NETWORK_SECONDS{.min = 0.0, .max = 60.0};
// A share from 0 to 1, not a percentage: a quarter is written 0.25, and 25 lies outside the range.
constexpr engine::FloatRange RATE{.min = 0.0, .max = 1.0};

// Lays the authored values over those already in `network`, so a partial block changes just the
// fields it names.
void ReadTestNetwork(const ContentNode& node, engine::AdNetworkSettings& network) {
    if (!node.Exists()) return;
    // The settings are doubles while the reader takes a float fallback, so the current value is
    // narrowed on its way in. Equality tests against the original double literal may therefore
    // fail even for a field the file leaves out.
    const auto read = [&node](const char* key, double& field, engine::FloatRange range) {
        field = node.FloatOr(key, static_cast<float>(field), range);
    };
    read("initLatency", network.initLatency, NETWORK_SECONDS);
    read("loadLatency", network.loadLatency, NETWORK_SECONDS);
    read("failureRate", network.failureRate, RATE);
    read("rewardSeconds", network.rewardSeconds, NETWORK_SECONDS);
    network.rewardAfterClose = node.BoolOr("rewardAfterClose", network.rewardAfterClose);
    const ContentNode failures = node.OptionalField("failures");
    // Without "failures" the scripts already in the record stay as they are.
    if (!failures.Exists()) return;
    for (auto [key, kind] : {std::pair{"banner", engine::AdKind::Banner},
                             std::pair{"interstitial", engine::AdKind::Interstitial},
                             std::pair{"rewarded", engine::AdKind::Rewarded}}) {
        // Each kind has its own optional script, so naming only "rewarded" leaves the banner and
        // interstitial entries untouched.
        const ContentNode script = failures.OptionalField(key);
        if (!script.Exists()) continue;
        std::string outcomes = script.AsString(engine::TextRule::MayBeEmpty);
        // A script such as "xxo" means two failed loads and then a good one. A bad script is
        // reported and still stored below, which does no harm because the reported error makes
        // ReadAdsData return nullptr.
        if (!engine::IsAdFailureScript(outcomes)) {
            script.Error("expected a script of 'x' (the load fails) and 'o' (it loads), found \"" + outcomes +
                         "\"");
        }
        // The move comes last because the error text above still needs the string.
        network.failures[kind] = std::move(outcomes);
    }
}

// Every field falls back to its current value, so a missing block or key keeps the sample ad unit
// ids a new record starts with.
void ReadAdMob(const ContentNode& node, AdMobData& adMob) {
    using Type = AdMobData::BannerPlacementType;
    static constexpr std::array<ContentName<Type>, 5> TYPES = {{
        {"Banner", Type::Banner},
        {"MediumRectangle", Type::MediumRectangle},
        {"IABBanner", Type::IABBanner},
        {"Leaderboard", Type::Leaderboard},
        {"SmartBanner", Type::SmartBanner},
    }};
    if (!node.Exists()) return;
    // The pairs hold pointers to the record's strings; pairs of plain strings would be copies, and
    // the loop would fill those instead of the record.
    for (auto [key, field] :
         {std::pair{"androidBannerID", &adMob.androidBannerID}, std::pair{"iOSBannerID", &adMob.iOSBannerID},
          std::pair{"androidInterstitialID", &adMob.androidInterstitialID},
          std::pair{"iOSInterstitialID", &adMob.iOSInterstitialID},
          std::pair{"androidRewardedVideoID", &adMob.androidRewardedVideoID},
          std::pair{"iOSRewardedVideoID", &adMob.iOSRewardedVideoID},
          std::pair{"androidAppId", &adMob.androidAppId}, std::pair{"iosAppId", &adMob.iosAppId}}) {
        *field = node.StringOr(key, *field);
    }
    adMob.bannerType = node.EnumOr<Type>("bannerType", TYPES, adMob.bannerType);
    adMob.bannerPosition = node.EnumOr<BannerPosition>("bannerPosition", POSITIONS, adMob.bannerPosition);
    ReadTestNetwork(node.OptionalField("testNetwork"), adMob.testNetwork);
}

// Differs from ReadAdMob in that a missing id becomes empty, since there are no sample ids to fall
// back on.
void ReadOrbitAds(const ContentNode& node, OrbitAdsContainer& orbit) {
    using Placement = OrbitAdsContainer::BannerPlacement;
    static constexpr std::array<ContentName<Placement>, 7> PLACEMENTS = {{
        {"TOP_LEFT", Placement::TOP_LEFT},
        {"TOP_CENTER", Placement::TOP_CENTER},
        {"TOP_RIGHT", Placement::TOP_RIGHT},
        {"BOTTOM_LEFT", Placement::BOTTOM_LEFT},
        {"BOTTOM_CENTER", Placement::BOTTOM_CENTER},
        {"BOTTOM_RIGHT", Placement::BOTTOM_RIGHT},
        {"CENTER", Placement::CENTER},
    }};
    if (!node.Exists()) return;
    for (auto [key, field] :
         {std::pair{"androidAppID", &orbit.androidAppID}, std::pair{"iOSAppID", &orbit.iOSAppID},
          std::pair{"androidBannerID", &orbit.androidBannerID}, std::pair{"iOSBannerID", &orbit.iOSBannerID},
          std::pair{"androidInterstitialID", &orbit.androidInterstitialID},
          std::pair{"iOSInterstitialID", &orbit.iOSInterstitialID},
          std::pair{"androidRewardedVideoID", &orbit.androidRewardedVideoID},
          std::pair{"iOSRewardedVideoID", &orbit.iOSRewardedVideoID}}) {
        *field = node.StringOr(key, "");
    }
    orbit.bannerPosition = node.EnumOr<Placement>("bannerPosition", PLACEMENTS, orbit.bannerPosition);
}

// Missing keys read as empty text here too, while the banner's position and type keep the record's
// defaults.
void ReadIronSource(const ContentNode& node, IronSourceContainer& iron) {
    using Type = IronSourceContainer::BannerPlacementType;
    static constexpr std::array<ContentName<Type>, 4> TYPES = {{
        {"Banner", Type::Banner},
        {"Large", Type::Large},
        {"Rectangle", Type::Rectangle},
        {"Smart", Type::Smart},
    }};
    if (!node.Exists()) return;
    iron.androidAppKey = node.StringOr("androidAppKey", "");
    iron.iOSAppKey = node.StringOr("iOSAppKey", "");
    iron.bannerPosition = node.EnumOr<BannerPosition>("bannerPosition", POSITIONS, iron.bannerPosition);
    iron.bannerType = node.EnumOr<Type>("bannerType", TYPES, iron.bannerType);
}

/// A link the consent panel opens: it must be a web address, since nothing else is handed to the browser.
std::string ReadLink(const ContentNode& root, std::string_view key) {
    const ContentNode field = root.Field(key);
    std::string link = field.AsString();
    // An empty link passes without an error here; only a non-empty value is tested as an address.
    if (field.Exists() && !link.empty() && !engine::SystemBrowser::IsWebAddress(link)) {
        field.Error("expected an http or https address, found \"" + link + "\"");
    }
    // A rejected link is still returned, but its error keeps the whole record from reaching the
    // caller.
    return link;
}

/// The network serving one kind of advert. A name no handler here answers to (a network added in a newer
/// build, or a typo) is one logged error quoting it, and that kind counts as switched off: the game goes on
/// without those adverts rather than refusing to start over them.
AdvertisingModules ReadModule(const std::string& fileName, const ContentNode& root, std::string_view key) {
    const ContentNode field = root.Field(key);
    const std::string name = field.AsString();
    // A missing or empty name switches the kind off without the "no ad network" message below.
    if (!field.Exists() || name.empty()) return AdvertisingModules::Disable;
    for (const auto& entry : MODULES) {
        // The match is exact, including case: "AdMob" is found, "admob" falls through to the error
        // below.
        if (entry.name == name) return entry.value;
    }
    // Written to the log and not through field.Error, so it does not count among the file's
    // errors: ReadAdsData can still return a record, with just this kind set to Disable.
    engine::GetLog().Error(fileName + ": " + field.Path() + ": " +
                           engine::SafeText("no ad network named \"" + name + "\" (expected one of " +
                                            engine::QuotedNames(engine::Spellings<AdvertisingModules>(MODULES)) +
                                            "); these adverts are switched off"));
    return AdvertisingModules::Disable;
}

}  // namespace

// The returned view points at the table's own text or a literal, so it stays valid for the whole
// run.
std::string_view ModuleName(AdvertisingModules module) {
    for (const auto& entry : MODULES) {
        if (entry.value == module) return entry.name;
    }
    return "Unknown";
}

// One kind on the placeholder is enough, since all its pages share a single canvas.
bool AdsData::IsDummyEnabled() const {
    return bannerType == AdvertisingModules::Dummy || interstitialType == AdvertisingModules::Dummy ||
           rewardedVideoType == AdvertisingModules::Dummy;
}

// All or nothing: the caller gets a complete record or nullptr, never one with some fields
// rejected.
std::shared_ptr<AdsData> ReadAdsData(engine::ContentFile& file) {
    auto data = std::make_shared<AdsData>();
    const ContentNode root = file.Root();
    data->bannerType = ReadModule(file.Name(), root, "bannerType");
    data->interstitialType = ReadModule(file.Name(), root, "interstitialType");
    data->rewardedVideoType = ReadModule(file.Name(), root, "rewardedVideoType");
    ReadAdMob(root.OptionalField("adMobContainer"), data->adMobContainer);
    ReadOrbitAds(root.OptionalField("orbitAdsContainer"), data->orbitAdsContainer);
    ReadIronSource(root.OptionalField("ironSourceContainer"), data->ironSourceContainer);
    const ContentNode dummy = root.OptionalField("dummyContainer");
    if (dummy.Exists()) {
        data->dummyContainer.bannerPosition =
            dummy.EnumOr<BannerPosition>("bannerPosition", POSITIONS, data->dummyContainer.bannerPosition);
    }
    data->testMode = root.BoolOr("testMode", data->testMode);
    data->systemLogs = root.BoolOr("systemLogs", data->systemLogs);
    // The delay and the consent switch are read without a fallback value, unlike the optional
    // fields around them.
    data->interstitialShowingDelay = root.Float("interstitialShowingDelay", SHOWING_DELAY);
    data->isGDPREnabled = root.Bool("isGDPREnabled");
    data->isIDFAEnabled = root.BoolOr("isIDFAEnabled", data->isIDFAEnabled);
    data->trackingDescription = root.StringOr("trackingDescription", data->trackingDescription);
    data->privacyLink = ReadLink(root, "privacyLink");
    data->termsOfUseLink = ReadLink(root, "termsOfUseLink");
    // Kept after the last read and before HasErrors, so that anything it reports can still affect
    // the result.
    file.ReportUnknownFields();
    return file.HasErrors() ? nullptr : data;
}

}  // namespace game
