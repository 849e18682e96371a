// Input playback: a script's events reach the real input path (the input service, the pointer dispatcher,
// the buttons) before the frame whose time first reaches their stamp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/input/input_script.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

TEST(InputPlayback, ScriptedTapsPressAndClickAButtonOnTheFramesTheirTimesReach) {
    engine::Context context;
    engine::Object* root = engine::Object::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    engine::Object* element = engine::Object::Create("Button", root);
    // 500..700 x 900..1100 on the default 1080 x 1920 headless screen: its middle is 50% 50%.
    element->AddComponent<engine::RectTransform>().Place({0, 0}, {500, 900}, {200, 200});
    element->AddComponent<engine::UIImage>();
    auto& button = element->AddComponent<engine::Button>();
    std::vector<std::string> heard;
    // Fed before a frame begins, so the frame they belong to is the next one.
    const auto note = [&](const char* what) {
        heard.push_back(what + std::to_string(context.time.FrameCount() + 1));
    };
    button.onPress.Subscribe([&] { note("press@"); });
    button.onClick.Subscribe([&] { note("click@"); });

    const engine::InputScript script = engine::ParseInputScript(
        "0 down 50% 50%\n"
        "0.05 up 545 965\n"            // 3/60 s: frame 3
        "0.2 tap 10 10\n"              // beside the button
        "0.5 tap 600 1000 finger 2\n"  // frame 30
        "0.51 key a\n",
        "taps.txt");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    engine::BackendOptions headless;
    headless.headless = true;
    engine::Application app(context, headless);
    app.Play(script.events);
    ASSERT_EQ(app.Run(2), engine::Application::EXIT_OK);
    EXPECT_EQ(heard, (std::vector<std::string>{"press@1"}));
    ASSERT_EQ(app.Run(29), engine::Application::EXIT_OK);
    EXPECT_EQ(heard, (std::vector<std::string>{"press@1", "click@3", "press@30", "click@30"}));
    EXPECT_FALSE(context.input.KeyHeld(engine::Key::A));
    EXPECT_TRUE(context.input.KeyReleased(engine::Key::A)) << "the key at 0.51 s goes with frame 31";
}

}  // namespace
