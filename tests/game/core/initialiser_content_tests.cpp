/*
 * Checks that faulty start-up content is refused with an error that tells where the fault is. Each
 * JSON text holds one mistake, such as a misspelt module, a missing or late prerequisite, an
 * unknown scene or a value out of range, and must yield no settings and a matching first error.
 * The last part goes through RegisterFirstScene() with a folder that does not exist and checks
 * that no first scene is left registered.
 */
#include "game/core/startup/initialiser_content.h"

#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/startup/initialiser.h"
#include "game/core/prefs/settings.h"
#include "game/core/startup/scene_loader.h"
#include "game/core/tween/tween.h"

namespace game {
namespace {

// The files named in the cases are looked up in the real content folder. The audio.json and
// prefs.json there are the shipped ones, so those cases fail for their order alone.
const std::filesystem::path CONTENT = std::filesystem::path(CR_SOURCE_DIR) / "content";

// The shipped init.json also names module kinds of folders above core (the ads, the floating message), so
// the test that starts the game from it lives with them: tests/game/ads/ads_content_tests.cpp.

TEST(InitialiserContentTest, MalformedStartupContentIsNamedAndRegistersNothing) {
    // Each pair is a start-up text and a piece of the error it must give. Messages that go on to
    // list the permitted values are cut short, so adding a module or a frame rate does not break
    // them.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"initModules": [{"module": "TweenInitModul"}]})",
         "init.json: initModules[0].module: expected one of"},
        {R"({"initModules": [{"module": "SceneLoaderInitModule", "loadSceneOnStart": true, "firstScene": "Game"}]})",
         "init.json: initModules[0]: SceneLoaderInitModule loads a first scene behind a fade, so "
         "TweenInitModule"},
        {R"({"initModules": [{"module": "AudioControllerInitModule", "audioSettings": "audio.json"},
             {"module": "PrefsInitModule", "prefsSettings": "prefs.json"}]})",
         "init.json: initModules[0]: AudioControllerInitModule starts with the stored volume and vibration, so "
         "PrefsInitModule must come before it"},
        {R"({"initModules": [{"module": "TweenInitModule"},
             {"module": "SceneLoaderInitModule", "loadSceneOnStart": true, "firstScene": "Gmae"}]})",
         "init.json: initModules[1].firstScene: no scene named \"Gmae\" exists"},
        {R"({"initModules": [{"module": "TweenInitModule", "tweensUpdateCont": 10}]})",
         "init.json: initModules[0].tweensUpdateCont: unknown field"},
        {R"({"initModules": [{"module": "TweenInitModule", "tweensUpdateCount": -1}]})",
         "init.json: initModules[0].tweensUpdateCount: must be between 0 and 100000"},
        {R"({"initModules": [{"module": "FrameRateInitModule", "defaultFrameRate": "Rate45"}]})",
         "init.json: initModules[0].defaultFrameRate: expected one of"},
        {R"({"initModules": [{"module": "PrefsInitModule", "prefsSettings": "missing.json"}]})",
         "missing.json"},
        {R"({"modules": []})", "init.json: initModules: required field is missing"},
    };
    for (const auto& [text, expected] : cases) {
        engine::Context context;
        // The scene must exist for the "Gmae" case to fail as an unknown name, and for the "Game"
        // case to fail only for its missing tween module. The scene body can be empty, as it is
        // not loaded.
        context.scenes.Register("Game", [] {});
        engine::ContentFile file = engine::ContentFile::Parse("init.json", text);
        std::vector<std::string> errors;
        const StartupContent content = ReadStartupContent(file, CONTENT, errors);
        EXPECT_EQ(content.initSettings, nullptr) << text;
        // Stops the test here if there are no errors, since front() on an empty list is undefined.
        ASSERT_FALSE(errors.empty()) << text;
        // The expected fault has to be the first one reported. Later errors are not looked at.
        EXPECT_NE(errors.front().find(expected), std::string::npos) << errors.front();
    }

    // A fresh context, so no scene registered in the loop above can affect the last check.
    engine::Context context;
    const std::vector<std::string> errors = RegisterFirstScene("/nonexistent-content");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("init.json"), std::string::npos) << errors.front();
    EXPECT_FALSE(context.scenes.Has(FIRST_SCENE_NAME));
}

}  // namespace
}  // namespace game
