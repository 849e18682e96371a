/*
 * Holds the command line's changes to the ads settings and checks the texts they come from. File
 * names and failure scripts are validated here as plain text, without opening a file. The accepted
 * values are stored per engine context, to be read back when start-up loads the settings.
 */
#include "game/ads/ads_settings_override.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/context.h"

namespace game {

namespace {

engine::ContextStatic<AdsSettingsOverride> current;

// Kind names as typed on the command line; they are matched exactly, including case.
constexpr std::array<std::pair<std::string_view, engine::AdKind>, 3> KINDS = {{
    {"banner", engine::AdKind::Banner},
    {"interstitial", engine::AdKind::Interstitial},
    {"rewarded", engine::AdKind::Rewarded},
}};

}  // namespace

void SetAdsSettingsOverride(AdsSettingsOverride value) {
    current.Get() = std::move(value);
}

// The reference is to the stored value itself, so a later SetAdsSettingsOverride in the same
// context changes what it shows.
const AdsSettingsOverride& GetAdsSettingsOverride() {
    return current.Get();
}

bool IsAdsSettingsFileName(std::string_view name) {
    if (name == "ads.json") return true;
    constexpr std::string_view PREFIX = "ads-", SUFFIX = ".json";
    // Prefix and suffix take 4 + 5 = 9 characters, so "ads-.json" is refused for its empty NAME,
    // while "ads-test.json" (13) leaves "test" to check.
    if (name.size() <= PREFIX.size() + SUFFIX.size() || !name.starts_with(PREFIX) || !name.ends_with(SUFFIX))
        return false;
    const std::string_view middle = name.substr(PREFIX.size(), name.size() - PREFIX.size() - SUFFIX.size());
    return std::all_of(middle.begin(), middle.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// Items are stored as they are read: on an error, those before the bad one are already in
// failures. Empty text is well formed and changes nothing, and a trailing comma is accepted.
std::string ParseAdFailures(std::string_view text, std::map<engine::AdKind, std::string>& failures) {
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const std::size_t equals = item.find('=');
        const std::string_view kindName = item.substr(0, equals);
        const auto kind =
            std::find_if(KINDS.begin(), KINDS.end(), [&](const auto& k) { return k.first == kindName; });
        // The missing '=' is tested too because a bare "banner" would still match a kind, its name
        // being the whole item.
        if (equals == std::string_view::npos || kind == KINDS.end()) {
            return "'" + std::string(item) +
                   "' is not KIND=SCRIPT with KIND banner, interstitial or rewarded";
        }
        const std::string script(item.substr(equals + 1));
        if (!engine::IsAdFailureScript(script)) {
            return "'" + script + "' is not a script of 'x' (the load fails) and 'o' (it loads)";
        }
        // When a kind is repeated the last script wins: "banner=x,banner=o" leaves "o".
        failures[kind->second] = script;
    }
    return {};
}

}  // namespace game
