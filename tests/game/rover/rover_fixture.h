/*
 * Sets up a rover that tests drive frame by frame and check through the forces queued on it. SetUp
 * loads the content and registers the templates before anything is copied, so a derived fixture
 * has to call it ahead of its own work. MountBody comes next, because Place looks up its snap
 * point on the current body. Queued reads the rover's forces without removing them, so a test
 * clears the list itself before the step it wants to measure.
 */
#pragma once
// A rover made from the shipped templates and content, parts handed out by copying their templates (the
// stand-in for the level pools), the tween scheduler as start-up sets it up, and helpers for tracks.

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/mesh.h"
#include "game/core/tween/tween.h"
#include "game/level/level_content.h"
#include "game/level/physics_helper.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/rover_part_behavior.h"
#include "game/rover/rover_templates.h"
#include "game/track/ground_renderer.h"

namespace game {

class RoverFixture : public testing::Test {
protected:
    // One frame of this length runs one physics step: a held fan queues a single push in Steps(1).
    static constexpr float STEP = 0.02f;
    /// Snap points of the shipped body (docs/content-format.md).
    static constexpr int REAR_WHEEL = 0, FRONT_WHEEL = 1, REAR = 3, ROOF = 4, BACK_TOP = 5;

    void SetUp() override {
        schedulerObject = engine::Object::Create("Initialiser");
        schedulerObject->AddComponent<Tween>().Init(300, 30, 0, false);
        content = LoadLevelContent(std::filesystem::path(CR_SOURCE_DIR) / "content");
        // Both asserts are fatal and leave SetUp, so broken content is reported here and no copy
        // is tried.
        ASSERT_TRUE(content.Ok());
        ASSERT_EQ(RegisterRoverTemplates(context.templates, content.database), std::vector<std::string>{});
        rover = Copy<RoverBehavior>(ROVER_TEMPLATE);
        // The rover asks this for each part it places and gets a new copy every time; none is
        // reused.
        rover->partSource = [this](const RoverPart& part) { return Copy<RoverPartBehavior>(part.partObject); };
    }

    // The template has to carry a T, since MountBody dereferences the result directly.
    template <typename T>
    T* Copy(std::string_view templateName) {
        engine::Object* copy = context.templates.Get(std::string(templateName)).Instantiate();
        return copy->GetComponent<T>();
    }

    const RoverPart& Part(std::string_view name) const {
        for (const auto& part : content.database.roverParts) {
            if (part->name == name) return *part;
        }
        // A misspelt kind fails the test with its name in the message.
        throw std::invalid_argument("no part kind " + std::string(name));
    }

    // The slots are indexes into the body's snap points, and the default switches on all six. The
    // rover is given the address of the kind inside the content, which the fixture keeps as a
    // member.
    BodyPartBehavior& MountBody(const std::vector<int>& activeSlots = {0, 1, 2, 3, 4, 5}) {
        const RoverPart& body = Part("body");
        auto* bodyPart = Copy<BodyPartBehavior>(body.partObject);
        rover->SetBody(bodyPart, &body, activeSlots);
        return *bodyPart;
    }

    template <typename T>
    T& Place(std::string_view partName, int slot) {
        // The index is not checked, so it must be one of the body's snap points.
        SnapPoint& snap = *rover->Body()->SnapPoints()[static_cast<std::size_t>(slot)];
        // Casting to a reference throws when the placed part is not a T, so a wrong type cannot go
        // unnoticed.
        return dynamic_cast<T&>(*rover->PlacePart(Part(partName), snap));
    }

    /// A straight track on the Ground layer from `fromX` to `toX` at height `y`, depth `z`.
    GroundRenderer& AddTrack(float fromX, float toX, float y, float z = 0.0f) {
        engine::Object* object = engine::Object::Create("Cardboard");
        object->SetLayer(static_cast<int>(PhysicsLayer::Ground));
        object->AddComponent<engine::MeshFilter>();
        object->AddComponent<engine::PolygonCollider2D>();
        auto& track = object->AddComponent<GroundRenderer>(GroundRenderer::Settings{.width = 2.0f, .height = 0.4f});
        track.RecalculateGround({GroundPoint{{fromX, y, z}, {}, {}}, GroundPoint{{toX, y, z}, {}, {}}});
        return track;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) context.loop.RunFrame(STEP);
    }
    // For spans where single physics steps don't matter: Frames(10, 0.1f) covers one second.
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) context.loop.RunFrame(seconds);
    }

    /// The queued entries of one mode.
    std::vector<ForceData> Queued(engine::ForceMode mode) const {
        std::vector<ForceData> found;
        std::copy_if(rover->forces.begin(), rover->forces.end(), std::back_inserter(found),
                     [mode](const ForceData& entry) { return entry.mode == mode; });
        return found;
    }

    engine::Context context;
    engine::LogCapture log;
    engine::Object* schedulerObject = nullptr;
    LevelContent content;
    RoverBehavior* rover = nullptr;
};

// Compares each axis on its own and does not stop the test, so a miss on x still lets y be
// reported.
inline void ExpectVec2Near(engine::Vec2 got, engine::Vec2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, expected.x, tolerance);
    EXPECT_NEAR(got.y, expected.y, tolerance);
}

}  // namespace game
