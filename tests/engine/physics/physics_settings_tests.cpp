/*
 * Parses JSON into a ContentFile, passes it to ReadPhysicsSettings and checks the two results: the
 * settings returned and the problems collected in the file object. The first case goes one stage
 * further, handing the settings to ApplyPhysicsSettings and reading them back from the current 2D
 * and 3D worlds while a Context is alive.
 */
#include "engine/physics/physics_settings.h"

#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/physics_world_3d.h"

namespace {

using engine::ContentFile;

TEST(PhysicsSettings, ReadsGravityLayersAndIgnoredPairs) {
    engine::Context context;
    ContentFile file = ContentFile::Parse("physics.json", R"({
        "gravity2D": [0, -5],
        "layers": [{"name": "Default", "layer": 0}, {"name": "Ground", "layer": 8}, {"name": "Rover", "layer": 10}],
        "ignoreCollisions": [["Ground", "Rover"], ["Rover", "Rover"]]
    })");
    const engine::PhysicsSettings settings = engine::ReadPhysicsSettings(file);
    EXPECT_TRUE(file.Errors().empty()) << file.Errors().front();
    // Names resolve through the layer list, Ground to 8 and Rover to 10. A pair written once must
    // hold both ways round, and a layer paired with itself stops colliding with itself.
    EXPECT_FALSE(settings.collisions.Collides(8, 10));
    EXPECT_FALSE(settings.collisions.Collides(10, 8));
    EXPECT_FALSE(settings.collisions.Collides(10, 10));
    // Layer 0 is in no listed pair, so it keeps colliding.
    EXPECT_TRUE(settings.collisions.Collides(0, 10));
    EXPECT_EQ(settings.gravity3D, engine::Vec3(0, -9.81f, 0));  // default kept

    engine::ApplyPhysicsSettings(settings);
    EXPECT_EQ(engine::PhysicsWorld2D::Current().Gravity(), engine::Vec2(0, -5));
    EXPECT_EQ(engine::PhysicsWorld2D::Current().CollisionMatrix(), settings.collisions);
    EXPECT_EQ(engine::PhysicsWorld3D::Current().Gravity(), engine::Vec3(0, -9.81f, 0));
}

TEST(PhysicsSettings, ProblemsNameFilePathAndProblem) {
    ContentFile file = ContentFile::Parse("physics.json", R"({
        "layers": [{"name": "Ground", "layer": 8}, {"name": "Rover", "layer": 40}, {"name": "Ground", "layer": 9}],
        "ignoreCollisions": [["Ground", "Floor"], ["Ground"], ["Ground", "Rover", "Ground"]],
        "gravity": [0, -9.81]
    })");
    // Reading goes on after a mistake, so one pass collects six messages, compared in order. Rover
    // stays a known name although its layer 40 is refused: the third message still offers it.
    engine::ReadPhysicsSettings(file);
    const std::vector<std::string> expected = {
        "physics.json: layers[1].layer: must be between 0 and 31, found 40",
        "physics.json: layers[2].name: layer \"Ground\" is named twice",
        "physics.json: ignoreCollisions[0][1]: expected one of \"Ground\", \"Rover\", \"Ground\", found the "
        "text \"Floor\"",
        "physics.json: ignoreCollisions[1]: needs at least 2 entries, found 1",
        "physics.json: ignoreCollisions[2]: expected two layer names, found 3",
        "physics.json: gravity: unknown field",
    };
    EXPECT_EQ(file.Errors(), expected);
}

TEST(PhysicsSettings, TheShippedFileReadsCleanly) {
    ContentFile file = ContentFile::Load(std::string(CR_SOURCE_DIR) + "/content/physics.json");
    engine::ReadPhysicsSettings(file);
    EXPECT_EQ(file.Errors(), std::vector<std::string>{});
}

}  // namespace
