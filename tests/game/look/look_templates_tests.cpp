// Every model the content names is registered, and copies come with the children the behaviours use.
#include "game/look/look_templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content_reader.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/level_content.h"
#include "game/look/prop_models.h"

namespace game::look {
namespace {

// Gives each test a registry filled from the project's real content, so a renamed template in
// either place shows up here.
class LookTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        LevelContent content = LoadLevelContent(CONTENT);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with an empty
        // registry.
        ASSERT_TRUE(content.Ok());
        // Moved into the fixture before registering, so the templates are built from records that
        // live as long as the test does.
        levels = std::move(content.database);
        RegisterLookTemplates(context.templates, levels);
    }

    // The check here does not stop the test. For an unknown name it records the failure and
    // returns null, so callers have to assert on the pointer before using it.
    engine::Object* Copy(const std::string& name) {
        const engine::Template& found = context.templates.Get(name);
        EXPECT_TRUE(found.IsSet()) << name;
        return found.IsSet() ? found.Instantiate() : nullptr;
    }

    const std::filesystem::path CONTENT = CR_SOURCE_DIR "/content";
    engine::Context context;
    engine::LogCapture log;
    LevelDatabase levels;
};

/// The descendant at a path of child names ("Drawers/upperShelf"), or nullptr.
const engine::Transform* At(const engine::Object& root, const std::string& path) {
    const engine::Transform* node = &root.GetTransform();
    std::size_t from = 0;
    while (node && from <= path.size()) {
        // When no slash is left, find gives the largest possible value and min turns it into the
        // end of the path.
        const std::size_t slash = std::min(path.find('/', from), path.size());
        node = node->Find(path.substr(from, slash - from));
        // Skips the slash. For "Drawers/upperShelf" the steps start at 0 and 8, then 19 exceeds
        // the length of 18 and ends the loop; a child that is not found ends it earlier with null.
        from = slash + 1;
    }
    return node;
}

TEST_F(LookTemplatesTest, ContentNamesOnlyRegisteredTemplates) {
    // Rover parts name templates of their own; every prop file must name one of the look's.
    std::vector<std::string> propProblems;
    for (const std::string& problem : CheckContent(CONTENT, &context.templates)) {
        // The lines carry the file's full path, so the folder name is enough to drop those that
        // come from rover parts.
        if (problem.find("/props/") != std::string::npos) propProblems.push_back(problem);
    }
    EXPECT_EQ(propProblems, std::vector<std::string>{});
    EXPECT_EQ(levels.PropAmount(), 18);  // every prop kind but the finish tape has a file
}

TEST_F(LookTemplatesTest, CopiesHaveTheirNamedChildrenAndShareTheirMeshes) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"Coin", {"Visuals"}},
        {"Tape", {}},
        {"Finish", {"Finish Tape", "Finish Point"}},
        {"CupPyramid Prop", {"Cup 0", "Cup 1", "Cup 2", "Cup 3", "Cup 4", "Cup 5"}},
        {"RoadBlock Prop", {"Visuals", "Leg L", "Leg R", "Board L", "Board R"}},
        {"BadsideDrawer Prop", {"Cabinet", "Drawers/upperShelf", "Drawers/lowerShelf"}},
    };
    for (const auto& [name, children] : cases) {
        engine::Object* first = Copy(name);
        engine::Object* second = Copy(name);
        ASSERT_TRUE(first && second) << name;
        for (const std::string& child : children) {
            const engine::Transform* found = At(*first, child);
            ASSERT_NE(found, nullptr) << name << ": " << child;
            std::vector<engine::MeshRenderer*> shown;
            found->GetObject().GetComponentsInChildren(shown);
            // "Finish Point" must exist but may have nothing to draw; each other listed child
            // needs a renderer on itself or below it.
            if (child != "Finish Point") {
                EXPECT_FALSE(shown.empty()) << name << ": " << child << " shows nothing";
            }
        }
        std::vector<engine::MeshFilter*> a, b;
        first->GetComponentsInChildren(a);
        second->GetComponentsInChildren(b);
        // Fatal, because the first element of both lists is read below.
        ASSERT_FALSE(a.empty()) << name;
        ASSERT_EQ(a.size(), b.size()) << name;
        // The same mesh pointer in two copies shows that the mesh was built once and shared.
        EXPECT_EQ(a[0]->GetMesh(), b[0]->GetMesh()) << name << ": a copy rebuilt its mesh";
    }
}

TEST_F(LookTemplatesTest, CoinVisualsSitAboveTheTrackAndDrawersStartShut) {
    engine::Object* coin = Copy("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_GT(At(*coin, "Visuals")->LocalPosition().y, 0.45f);  // the disc's rim clears the surface
    engine::Object* drawer = Copy("BadsideDrawer Prop");
    ASSERT_NE(drawer, nullptr);
    EXPECT_FLOAT_EQ(At(*drawer, "Drawers/upperShelf")->LocalPosition().z, DRAWER_SHUT_Z);
    EXPECT_FLOAT_EQ(At(*drawer, "Drawers/lowerShelf")->LocalPosition().z, DRAWER_SHUT_Z);
}

TEST_F(LookTemplatesTest, EveryPropKindHasAModelThatShowsSomething) {
    for (const auto& [name, kind] : ITEM_NAMES) {
        // PropTemplate returns a factory and the second pair of brackets runs it. Going round the
        // registry also covers a kind that no content file names.
        engine::Object* root = PropTemplate(kind)();
        std::vector<engine::MeshRenderer*> shown;
        root->GetComponentsInChildren(shown);
        EXPECT_FALSE(shown.empty()) << name;
    }
}

}  // namespace
}  // namespace game::look
