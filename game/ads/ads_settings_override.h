#pragma once
/// What a run may change in the ads settings from the command line, before start-up reads them: another
/// settings file (for example one that serves every kind through AdMob) and the stand-in network's failure
/// scripts, so a test run can make loads fail on purpose.

#include <map>
#include <string>
#include <string_view>

#include "engine/platform/ad_network.h"

namespace game {

struct AdsSettingsOverride {
    /// A settings file in the content folder read in place of the one init.json names; empty: that one.
    std::string settingsFile;
    /// Failure scripts replacing those of adMobContainer.testNetwork, per ad kind.
    std::map<engine::AdKind, std::string> failures;
};

/// Whether `name` is an ads settings file's name: "ads.json" or "ads-NAME.json", NAME of letters, digits,
/// '-' and '_'. `--ads` takes only these, and check-content reads every one of them in the content folder,
/// so the two agree on which files must hold ads settings.
bool IsAdsSettingsFileName(std::string_view name);

/// Kept in the current context; set it before start-up reads init.json.
void SetAdsSettingsOverride(AdsSettingsOverride value);
const AdsSettingsOverride& GetAdsSettingsOverride();

/// Reads "KIND=SCRIPT[,KIND=SCRIPT...]" (kinds banner, interstitial, rewarded; scripts of 'x' and 'o') into
/// `failures`; answers the problem, or an empty text when it is well formed.
std::string ParseAdFailures(std::string_view text, std::map<engine::AdKind, std::string>& failures);

}  // namespace game
