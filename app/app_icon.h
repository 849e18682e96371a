#pragma once
/// The game's own icon, drawn by code like every other picture: a cardboard rover on wheels, a coin above
/// it, on a rounded tile of the room's wall colour. The desktop package installs it at the hicolor sizes.

#include <filesystem>
#include <span>
#include <string>

#include "engine/core/math.h"

namespace app {

/// The sizes of the hicolor theme the package fills, in pixels.
inline constexpr int APP_ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

/// The icon at `p` in -1..1 (y up), for a pixel `pixel` units wide (straight alpha).
engine::Color AppIcon(const engine::Vec2& p, float pixel);

/// Writes `folder`/NxN/apps/`name`.png for each size; false, with one error line in the context's log naming
/// the file, when one cannot be written.
bool WriteAppIcons(const std::filesystem::path& folder, const std::string& name, std::span<const int> sizes);

}  // namespace app
