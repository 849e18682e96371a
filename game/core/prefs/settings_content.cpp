/*
 * Turns the list of preference definitions into a PrefsSettings asset, or into nothing when the
 * file has errors. Each entry is matched to a key, checked against REQUIREMENTS for its type, and
 * its default appended to the array of that type. The loop keeps going after a bad entry, so one
 * run gathers problems from the whole list. Results are parked per key first and copied out at the
 * end, since the asset must list them in key order while the file may use another.
 */
#include "game/core/prefs/settings_content.h"

#include <array>
#include <optional>
#include <string>

namespace game {

namespace {

using Key = PrefsSettings::Key;
using FieldType = PrefsSettings::FieldType;

/// How the game reads each key (the audio controller: Volume and Vibration; the game controller: Coins and
/// CurrentLevelNumber); the values it accepts are PrefsSettings::AllowedRange.
struct Requirement {
    Key key;
    FieldType type;
};
// Row i must describe the key of value i, since ReadPrefsSettings() picks the row by key index.
constexpr std::array<Requirement, PrefsSettings::KEY_COUNT> REQUIREMENTS = {{
    {Key::Vibration, FieldType::Bool},
    {Key::Volume, FieldType::Float},
    {Key::Coins, FieldType::Int},
    {Key::CurrentLevelNumber, FieldType::Int},
}};

/// Adds the entry's setting to the typed array of its type and returns its index there.
int AddSetting(PrefsSettings::SettingsContainer& settings, const Requirement& need,
               const engine::ContentNode& entry) {
    const PrefsSettings::ValueRange& range = PrefsSettings::AllowedRange(need.key);
    switch (need.type) {
        case FieldType::Bool: {
            const bool value = entry.Bool("default");
            // The current value starts equal to the default; PrefsSettings::Load() may replace it
            // later.
            settings.boolSettings.push_back({value, value});
            return static_cast<int>(settings.boolSettings.size()) - 1;
        }
        case FieldType::Float: {
            const float value = entry.Float("default", {.min = range.min, .max = range.max});
            settings.floatSettings.push_back({value, value});
            return static_cast<int>(settings.floatSettings.size()) - 1;
        }
        default: {  // the game reads no other type
            const int value = entry.Int("default", {.min = static_cast<std::int64_t>(range.min),
                                                    .max = static_cast<std::int64_t>(range.max)});
            settings.intSettings.push_back({value, value});
            return static_cast<int>(settings.intSettings.size()) - 1;
        }
    }
}

}  // namespace

std::shared_ptr<PrefsSettings> ReadPrefsSettings(engine::ContentFile& file) {
    auto asset = std::make_shared<PrefsSettings>();
    PrefsSettings::SettingsContainer& settings = asset->settings;
    std::array<std::optional<PrefsSettings::SettingInfo>, PrefsSettings::KEY_COUNT> infos;
    std::array<bool, PrefsSettings::KEY_COUNT> seen{};

    const engine::ContentNode list = file.Root().Field("settings");
    for (const engine::ContentNode& entry : list.Elements()) {
        const engine::ContentNode keyNode = entry.Field("key");
        const int keyIndex = keyNode.AsChoice(PrefsSettings::KEY_NAMES);
        const int typeIndex = entry.Field("type").AsChoice(PrefsSettings::FIELD_TYPE_NAMES);
        const engine::ContentNode defaultNode = entry.Field("default");
        // An unmatched name gives a negative index, which must not reach the array lookups below.
        if (keyIndex < 0 || typeIndex < 0) continue;
        const auto slot = static_cast<std::size_t>(keyIndex);
        const Requirement& need = REQUIREMENTS[slot];
        const std::string keyName(PrefsSettings::KEY_NAMES[slot]);
        if (seen[slot]) {
            keyNode.Error(keyName + " is defined twice");
            continue;
        }
        // Set before the type check, so an entry of the wrong type is reported for that and not
        // also as a missing key.
        seen[slot] = true;
        if (static_cast<FieldType>(typeIndex) != need.type) {
            entry.Field("type").Error(keyName + " must be " +
                                      std::string(PrefsSettings::FieldTypeName(need.type)) +
                                      ": the game reads it as that type");
            continue;
        }
        if (defaultNode.Exists()) {  // a missing one is already reported
            infos[slot] = PrefsSettings::SettingInfo{need.key, need.type, AddSetting(settings, need, entry)};
        }
    }
    // Restores key order. A file that lists CurrentLevelNumber before Coins puts the level at
    // intSettings 0 and coins at 1, yet Coins still becomes entry 2 here, where GetSettingInfo()
    // looks for it.
    for (std::size_t i = 0; i < infos.size(); ++i) {
        if (infos[i]) {
            settings.settingInfos.push_back(*infos[i]);
        } else if (list.Exists() && !seen[i]) {
            list.Error("no entry for " + std::string(PrefsSettings::KEY_NAMES[i]));
        }
    }
    file.ReportUnknownFields();
    return file.HasErrors() ? nullptr : asset;
}

}  // namespace game
