// What the browser page asks of the running game, for its tests and tools (window.cardboardRover in
// web/index.html): the --dump-state document, and where things are on the screen so a test can touch them.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/state_dump.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/level_controller.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/slots_controller.h"
#include "game/rover/snap_point.h"
#include "game/scene/screen_points.h"

namespace {

/// "ui:PATH" an element shown on a canvas; "tray:PART:K" the K-th part named PART in the tray (from 0,
/// whether or not it was taken); "snap:N" the rover's free snap point N.
std::optional<engine::Vec2> Locate(std::string_view what) {
    if (what.starts_with("ui:")) {
        const engine::Object* object = game::FindByPath(what.substr(3));
        const auto* rect = object && object->ActiveInHierarchy() ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (rect) return game::OnScreen(*rect);
    } else if (what.starts_with("tray:")) {
        const std::size_t colon = what.rfind(':');
        const std::string_view part = what.substr(5, colon - 5);
        int skip = std::atoi(std::string(what.substr(colon + 1)).c_str());
        const game::SlotsController* tray = game::LevelController::GetSlotsController();
        for (std::size_t i = 0; tray && i < tray->parts.size() && i < tray->partVisuals.size(); ++i) {
            if (tray->parts[i]->part->name != part || skip-- > 0) continue;
            return game::OnScreen(tray->partVisuals[i]->GetTransform());
        }
    } else if (what.starts_with("snap:")) {
        const game::RoverBehavior* rover = game::LevelController::Rover();
        const game::SnapPoint* point =
            rover ? rover->AvailableSnapPoint(std::atoi(std::string(what.substr(5)).c_str())) : nullptr;
        if (point) return game::OnScreen(point->GetTransform());
    }
    return std::nullopt;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* cr_state_dump() {
    // Kept until the next call, so the page can copy it out.
    static std::string text;
    text = app::CollectState().dump();
    return text.c_str();
}

/// "X Y WIDTH HEIGHT": the point in drawable pixels, y up, on a screen of that size; "" when it is not there.
EMSCRIPTEN_KEEPALIVE const char* cr_screen_point(const char* what) {
    static char text[64];
    text[0] = '\0';
    if (const std::optional<engine::Vec2> at = Locate(what)) {
        const engine::Screen& screen = engine::Context::Current().screen;
        std::snprintf(text, sizeof text, "%.1f %.1f %d %d", at->x, at->y, screen.Width(), screen.Height());
    }
    return text;
}

}  // extern "C"
