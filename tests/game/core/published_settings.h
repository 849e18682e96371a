#pragma once
// The game's four settings published with their shipped defaults (level 1, no coins), as start-up does.

#include <memory>

#include "game/core/prefs/settings.h"

namespace prefs_testing {

inline void PublishGameSettings() {
    using Key = game::PrefsSettings::Key;
    using Type = game::PrefsSettings::FieldType;
    auto prefs = std::make_shared<game::PrefsSettings>();
    prefs->settings.settingInfos = {{Key::Vibration, Type::Bool, 0},
                                    {Key::Volume, Type::Float, 0},
                                    {Key::Coins, Type::Int, 0},
                                    {Key::CurrentLevelNumber, Type::Int, 1}};
    prefs->settings.boolSettings = {{true, true}};
    prefs->settings.floatSettings = {{1.0f, 1.0f}};
    prefs->settings.intSettings = {{0, 0}, {1, 1}};
    prefs->Init();
}

}  // namespace prefs_testing
