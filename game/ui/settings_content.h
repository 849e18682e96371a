#pragma once
/// Reading the settings column's content (content/settings.json):
///
///     {
///       "animation": {"kind": "scale",              // "fade", "position" or "scale"
///                     "initialDelay": 0.0, "elementDelay": 0.05,
///                     "elementMovementDuration": 0.25,   // "elementFadeDuration" for "fade"
///                     "offsetPosition": 260,             // "position" only: the slide along x
///                     "showEasing": "BackOut", "hideEasing": "CubicIn"},
///       "layout": {"xPanelPosition": 0, "yPanelPosition": -150, "elementSpace": 130},
///       "links": [{"icon": "document", "url": "https://...", "label": "Terms"}]
///       // icons: "document", "star", "globe"; label optional, by default "Terms", "Rate us", "Website"
///     }
///
/// Easings are spelled as the Ease::Type names ("Linear", "QuadOutIn", "ElastinInOut", ...). A link's
/// address must be an http or https web address. Unknown fields are errors.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/content_reader.h"
#include "engine/ui/ui_shapes.h"
#include "game/ui/settings_animation.h"

namespace game {

inline constexpr const char* SETTINGS_CONTENT_FILE = "settings.json";

struct SettingsContent {
    struct Link {
        engine::IconPainter icon = nullptr;
        std::string url;
        /// The name shown beside the button.
        std::string label;
    };

    std::shared_ptr<SettingsAnimation> animation;
    float xPanelPosition = 0.0f;
    float yPanelPosition = 0.0f;
    float elementSpace = 0.0f;
    std::vector<Link> links;
};

/// Every problem is added to the file's errors, one "<file>: <JSON path>: <problem>" line each; nothing
/// when there is any.
std::optional<SettingsContent> ReadSettingsContent(engine::ContentFile& file);

}  // namespace game
