// The fullest tray of the shipped levels as a player sees it: every part waiting in the tray keeps to its own
// slot, on an upright phone, a tall one, a tablet and a wide window, however many parts the level offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/level_controller.h"
#include "game/level/level_database.h"
#include "game/rover/slots_controller.h"
#include "game/view/camera_controller.h"
#include "tests/game/scene/game_player.h"

namespace {

using engine::UiRect;
using whole_game::Player;

// Picks the level with the most parts not already placed, plays it, and measures its tray at four
// screen sizes. Each tray object's meshes are projected through the main camera into a pixel
// rectangle, which must lie inside its slot's screen rectangle and clear of the other objects'
// rectangles. The level database is reached through a running game, so a first game is started
// just to choose the level and a second one plays it. Every size change is followed by one frame
// before anything is measured.
int TrayCount(const game::Level& level) {
    return static_cast<int>(std::count_if(level.parts.begin(), level.parts.end(),
                                          [](const game::RoverPartData& part) { return !part.IsPlacedAlready(); }));
}

/// The level number of the shipped level with the most parts in the tray (the first of them).
int FullestTrayLevel() {
    const game::LevelDatabase& database = *game::GameController::GetLevelDatabase();
    int best = 1;
    for (int number = 1; number <= database.LevelsAmount(); ++number) {
        // The strict comparison keeps the earlier level on a tie: counts of 3, 5 and 5 for levels
        // 1 to 3 give 2. Level numbers start at 1, so the loop runs up to and including
        // LevelsAmount().
        if (TrayCount(database.GetLevel(number)) > TrayCount(database.GetLevel(best))) best = number;
    }
    return best;
}

/// Where the main camera shows every vertex of the meshes under `object`: its rectangle in screen pixels.
void GrowOnScreen(const engine::Object& object, UiRect& rect) {
    // Stopping here also leaves out the children of an inactive object, so a hidden branch can't
    // widen the rectangle.
    if (!object.ActiveSelf()) return;
    if (const auto* filter = object.GetComponent<engine::MeshFilter>(); filter && filter->GetMesh()) {
        const engine::Mat4 world = object.GetTransform().LocalToWorld();
        const engine::Camera& camera = *game::CameraController::MainCamera();
        for (const engine::Vec3& vertex : filter->GetMesh()->Vertices()) {
            // Vertices are projected one by one, since projecting the corners of a bounding box
            // would give a larger rectangle for a turned or rounded part and could report overlaps
            // that aren't there.
            const engine::Vec3 seen = camera.WorldToScreenPoint(engine::Vec3(world * engine::Vec4(vertex, 1.0f)));
            rect.min = glm::min(rect.min, engine::Vec2(seen));
            rect.max = glm::max(rect.max, engine::Vec2(seen));
        }
    }
    for (const engine::Transform* child : object.GetTransform().Children()) GrowOnScreen(child->GetObject(), rect);
}

UiRect ScreenRectOf(const engine::Object& object) {
    // The rectangle starts inside out, so the first vertex sets both corners: one seen at (100,
    // 200) makes min and max both (100, 200), and later ones only widen it.
    UiRect rect{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    GrowOnScreen(object, rect);
    return rect;
}

bool Overlap(const UiRect& a, const UiRect& b) {
    // Strict comparisons let neighbours touch: spans 0 to 10 and 10 to 20 share an edge and don't
    // overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const UiRect& inner, const UiRect& outer) {
    // Equality passes, so a part that exactly fills its slot counts as inside.
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

std::string Describe(const UiRect& rect) {
    return "(" + std::to_string(int(rect.min.x)) + ", " + std::to_string(int(rect.min.y)) + ") to (" +
           std::to_string(int(rect.max.x)) + ", " + std::to_string(int(rect.max.y)) + ")";
}

TEST(TrayFit, EveryPartOfTheFullestShippedTrayKeepsToItsOwnSlotOnEveryShapeOfScreen) {
    int level = 0;
    {
        // The probe lives in its own block so that its game is gone before the player below starts
        // another; only the level number outlives it.
        Player probe;
        ASSERT_TRUE(probe.game.Problems().empty()) << probe.game.Problems().front();
        level = FullestTrayLevel();
    }
    Player player(level);
    ASSERT_TRUE(player.game.Problems().empty()) << player.game.Problems().front();
    player.Seconds(1.0f);
    const game::SlotsController& tray = *game::LevelController::GetSlotsController();
    ASSERT_GE(tray.partVisuals.size(), 5u) << "level " << level << " is the fullest tray";
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1080, 1920}, Size{1080, 2340}, Size{1536, 2048}, Size{1920, 1080}}) {
        player.game.Context().screen.SetSize(size.width, size.height);
        player.Frames(1);
        const std::string at = "level " + std::to_string(level) + " at " + std::to_string(size.width) + "x" +
                               std::to_string(size.height);
        std::vector<UiRect> shown;
        for (std::size_t i = 0; i < tray.partVisuals.size(); ++i) {
            const UiRect part = ScreenRectOf(*tray.partVisuals[i]);
            const engine::RectTransform& slot = *tray.slots[i]->GetComponent<engine::RectTransform>();
            player.OnScreen(slot);
            EXPECT_TRUE(Inside(part, slot.ScreenRect()))
                << "tray object " << i << " " << Describe(part) << " pokes out of its slot "
                << Describe(slot.ScreenRect()) << ", " << at;
            // Each object is compared only with those measured before it, so every pair is tested
            // once: object 2 against 0 and 1. The list is made anew for each size, as rectangles
            // from different screens can't be compared.
            for (std::size_t j = 0; j < shown.size(); ++j) {
                EXPECT_FALSE(Overlap(part, shown[j]))
                    << "tray objects " << j << " and " << i << " overlap: " << Describe(shown[j]) << " and "
                    << Describe(part) << ", " << at;
            }
            shown.push_back(part);
        }
    }
}

}  // namespace
