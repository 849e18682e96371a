#pragma once
/// Reading the preference definitions (content/prefs.json) into a PrefsSettings asset.
///
/// The file lists one entry per key: its name, its value type and its default. Every key of
/// PrefsSettings::Key must be there exactly once, with the type the game reads it as (Vibration Bool,
/// Volume Float 0..1, Coins Int >= 0, CurrentLevelNumber Int >= 1); so a wrong-type access can only be a
/// code fault, never a content one.

#include <memory>

#include "engine/content/content_reader.h"
#include "game/core/prefs/settings.h"

namespace game {

/// The asset described by `file`, or nullptr when the file has errors (they are in file.Errors(), one line
/// each naming the file, the JSON path and the problem).
std::shared_ptr<PrefsSettings> ReadPrefsSettings(engine::ContentFile& file);

}  // namespace game
