#pragma once
// A player at the headless game's screen: finds what to press by the objects' names under the screens
// ("UI/UIMainMenu/Play", "GDPRPanel/Consent/Card/Accept"), taps the centre of where the layout puts it
// through the input path a window feeds, drags parts from the tray, and lets the game's time pass, so a
// layout change moves the taps with it. What it feeds can be written down as an input script
// (docs/input-scripts.md), for the binary to play the same game back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/input_event.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_controller.h"
#include "game/level/level_records.h"
#include "game/scene/solution.h"
#include "game/scene/headless_game.h"
#include "game/ui/ui_controller.h"

namespace whole_game {

/// The consent panel's yes and the placeholder rewarded video's paying button, on their own canvases.
inline constexpr const char* ACCEPT = "GDPRPanel/Consent/Card/Accept";
inline constexpr const char* GET_REWARD = "AdsDummyCanvas/RewardedVideo/Card/GetReward";

/// Every part the tray of `level` offers, in the tray's order, on the first offered point it may go to that
/// is still free: a rover PLAY launches, with no thought given to where its parts go.
std::vector<game::Placement> TrayOrderFill(const game::Level& level);
/// The first level whose rover, filled in the tray's order (TrayOrderFill) and given no button, falls to
/// the floor; 0 when none does.
int LevelThatCrashesFilled();

class Player {
public:
    static std::filesystem::path GameContent() { return std::filesystem::path(CR_SOURCE_DIR) / "content"; }

    explicit Player(int level = 1, game::HeadlessGame::Launch launch = game::HeadlessGame::Launch::Returning,
                    const std::filesystem::path& content = GameContent(), game::AdsSettingsOverride ads = {},
                    game::HeadlessGame::Sound sound = game::HeadlessGame::Sound::Silent)
        : game(content, level, 0, launch, std::move(ads), sound) {}

    /// The object at `path`: the first segment names an active object anywhere in the scene, each further
    /// one a child of the one before; nullptr when any is missing.
    engine::Object* Find(std::string_view path);
    /// A tap (down, a frame, up, a frame) at the centre of the element at `path`, when it is on screen.
    testing::AssertionResult Tap(std::string_view path);
    void TapAt(engine::Vec2 at);
    /// Down, ten moves and up, a frame each.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Pointer(engine::PointerPhase phase, engine::Vec2 at);

    /// The centre of `rect` on the screen now. The canvases are laid out when a pointer event comes, so
    /// its root canvas is laid out here first, as the event would.
    engine::Vec2 OnScreen(const engine::RectTransform& rect);
    /// Where the main camera shows a point of the world.
    static engine::Vec2 OnScreen(const engine::Transform& transform);

    /// The parts of a solution file of the content ("level-01.json") dragged from the tray onto their
    /// points (those a retry did not bring back there), each given the time it takes to rise onto its
    /// point; one line per part that could not be dragged on.
    std::vector<std::string> Assemble(const std::string& solutionFile);
    std::vector<std::string> AssembleLevelOne() { return Assemble("level-01.json"); }
    /// The current level's tray emptied in its own order (TrayOrderFill), the same way; points that already
    /// hold a part (the assembly kept from the level's last launch) are left as they are.
    std::vector<std::string> FillTray();
    /// `placements` dragged from the tray, each given the time it takes to rise onto its point.
    std::vector<std::string> Assemble(const std::vector<game::Placement>& placements);
    /// Those of `wanted` that the tray did not bring back mounted from the level's last launch, dragged on.
    std::vector<std::string> AssembleWhatIsMissing(const std::vector<game::Placement>& wanted);

    /// Headless frames are 1/60 s.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    /// Frames of the game, each after `beforeEachFrame`; every frame the player lets pass comes through here.
    void Frames(int count);
    /// Frames until `done` holds, for at most `most` seconds; whether it came to hold.
    bool WaitFor(const std::function<bool()>& done, float most);

    /// Whether the placeholder advert or panel `what` ("banner", "interstitial", "rewardedVideo",
    /// "consentPanel") is on screen.
    static bool Showing(const char* what);
    template <typename Page>
    static bool Displayed() {
        const Page* page = game::UIController::GetPage<Page>();
        return page && page->IsPageDisplayed();
    }
    static int Coins() { return game::GameController::Coins(); }
    static int Level() { return game::GameController::CurrentLevelNumber(); }

    game::HeadlessGame game;
    /// When set, every pointer event fed is written to it as a line of an input script.
    std::ostream* script = nullptr;
    /// When set, runs before each of the player's frames (a test's stand-in network catching up, say).
    std::function<void()> beforeEachFrame;
};

}  // namespace whole_game
