// The sampling behind `cardboard-rover explore`: which placements count as legal, and that a sample's outcome
// is the sample's alone (not the thread that played it, nor the samples played before it in the same game).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/context.h"
#include "game/level/level_content.h"
#include "game/scene/exploration.h"
#include "game/scene/placements.h"

namespace {

namespace fs = std::filesystem;

const fs::path CONTENT = fs::path(CR_SOURCE_DIR) / "content";

// Sets the name alone, which is what the expected texts below are written in; the other fields
// keep their defaults.
std::shared_ptr<game::RoverPart> Part(const std::string& name) {
    auto part = std::make_shared<game::RoverPart>();
    part->name = name;
    return part;
}

// The part pointer is shared, so two offers of the same part are twins: equal in part and in
// points.
game::RoverPartData Offered(const std::shared_ptr<game::RoverPart>& part, std::vector<int> points) {
    game::RoverPartData data;
    data.part = part;
    data.alowedSlots = std::move(points);
    return data;
}

std::vector<std::string> Texts(const std::vector<std::vector<game::Placement>>& placements) {
    std::vector<std::string> texts;
    for (const auto& placement : placements) texts.push_back(game::PlacementsText(placement));
    return texts;
}

// Two wheels on points 0 and 1 can be assigned in two ways, first wheel on 0 or first wheel on 1,
// but both read "wheel@0,wheel@1", so one entry is expected. A placement must fill all the points
// on offer: one wheel for points 0 and 1 gives no placement at all.
TEST(LegalPlacements, FillEveryOfferedPointOnceWithAnAllowedPartAndCountSwappedTwinsOnce) {
    const auto wheel = Part("wheel");
    const auto fan = Part("fan");
    const auto rocket = Part("rocket");
    struct Case {
        const char* what;
        std::vector<int> points;
        std::vector<game::RoverPartData> parts;
        std::vector<std::string> expected;
    };
    // The fan is both marked as placed and given slot 2, so point 2 is taken although activeSlots
    // still lists it. What remains is point 0, hence the expected "wheel@0".
    game::RoverPartData fixedFan = Offered(fan, {2});
    fixedFan.isPlacedAlready = true;
    fixedFan.slot = 2;
    const std::vector<Case> cases = {
        {"two twins on two points", {0, 1}, {Offered(wheel, {0, 1}), Offered(wheel, {0, 1})}, {"wheel@0,wheel@1"}},
        {"a decoy that fits one point",
         {0, 5},
         {Offered(wheel, {0}), Offered(fan, {5}), Offered(rocket, {5})},
         {"wheel@0,fan@5", "wheel@0,rocket@5"}},
        {"a fixed part's point is not offered", {0, 2}, {Offered(wheel, {0}), fixedFan}, {"wheel@0"}},
        {"too few parts for the points", {0, 1}, {Offered(wheel, {0, 1})}, {}},
        {"a part allowed nowhere offered", {0}, {Offered(fan, {3})}, {}},
    };
    for (const Case& c : cases) {
        game::Level level;
        level.activeSlots = c.points;
        level.parts = c.parts;
        // Comparing vectors checks the order too: the fan's placement has to come before the
        // rocket's, as the parts are listed. An empty expectation means no placements, not one
        // empty placement.
        EXPECT_EQ(Texts(game::LegalPlacements(level)), c.expected) << c.what;
    }
}

TEST(TimelineSampler, PressesOfOneButtonNeverOverlapAndStartWithinTheWindow) {
    const auto fan = Part("fan");
    // With a single part, all the events belong to one button, so one down flag is enough to
    // follow them.
    const std::vector<const game::RoverPart*> parts = {fan.get()};
    // One generator is carried through all the rounds, so each round samples from where the last
    // one left it.
    engine::Random random;
    const game::TimelineSampler sampler;
    for (int round = 0; round < 200; ++round) {
        const std::vector<game::ButtonEvent> events = sampler.Sample(parts, random);
        // A press and its release are two events, hence twice the most presses.
        ASSERT_LE(events.size(), 2u * game::TimelineSampler::MOST_PRESSES);
        bool down = false;
        float last = 0.0f;
        for (const game::ButtonEvent& event : events) {
            // The flag holds the state before this event: a press is right only while the button
            // is up, a release only while it is down. With down false, a release gives false
            // against false and fails.
            EXPECT_NE(event.press, down) << "a press while held, or a release while up";
            EXPECT_GE(event.time, last);
            if (event.press) {
                // A second press waits for the first release, so it may start up to one hold past the window.
                EXPECT_LT(event.time, sampler.window + game::TimelineSampler::MAX_HOLD + 0.1f);
            }
            down = event.press;
            last = event.time;
        }
        EXPECT_FALSE(down) << "every press is released";
    }
}

// The content is loaded on the first call and shared by the tests after it. The scratch context
// lives only for the load, while the returned levels last until the program ends, so references
// into them stay valid.
const game::LevelDatabase& ShippedLevels() {
    static const game::LevelContent levels = [] {
        engine::Context scratch;
        return game::LoadLevelContent(CONTENT);
    }();
    // The message is built only when the check fails, so front() is not called on the empty list
    // of a good load.
    EXPECT_TRUE(levels.Ok()) << levels.errors.front();
    return levels.database;
}

// The seed is fixed, so two calls with the same level and sample count differ in nothing but the
// number of threads.
game::LevelExploration Explored(int level, int samples, int threads) {
    game::ExploreRequest request;
    request.contentFolder = CONTENT;
    request.level = level;
    request.samples = samples;
    request.seed = 11;
    request.threads = threads;
    auto result = game::Explore(request, ShippedLevels());
    // A refused request is recorded as a failure and gives an empty exploration, so a caller must
    // check the number of outcomes before indexing them.
    if (auto* problems = std::get_if<std::vector<std::string>>(&result)) {
        ADD_FAILURE() << problems->front();
        return {};
    }
    return std::get<game::LevelExploration>(result);
}

// Level 12 offers a choice of placements and has powered parts, so samples differ in build and timing.
constexpr int LEVEL_WITH_A_CHOICE = 12;

TEST(Explore, EachSampleEndsAsSimulateEndsItWhateverTheThreads) {
    constexpr int SAMPLES = 12;
    const game::LevelExploration alone = Explored(LEVEL_WITH_A_CHOICE, SAMPLES, 1);
    const game::LevelExploration shared = Explored(LEVEL_WITH_A_CHOICE, SAMPLES, 4);
    ASSERT_EQ(alone.outcomes.size(), static_cast<std::size_t>(SAMPLES));
    // Outcomes are compared position by position, so a sample must keep its number whichever
    // thread plays it.
    EXPECT_EQ(alone.outcomes, shared.outcomes);
    EXPECT_GT(alone.placements, 1);
    // The three counts have to add up to the samples, so no run may be left out or counted under
    // two endings.
    EXPECT_EQ(alone.finished + alone.crashed + alone.timedOut, SAMPLES);

    const game::Level& level = ShippedLevels().GetLevel(LEVEL_WITH_A_CHOICE);
    const auto placements = game::LegalPlacements(level);
    game::ExploreRequest request;
    request.contentFolder = CONTENT;
    request.level = LEVEL_WITH_A_CHOICE;
    // Must equal the seed in Explored; with another one, the requests rebuilt below would describe
    // different samples.
    request.seed = 11;
    // Takes samples 0, 5 and 10. Each is played here by its own Simulate call, whereas the
    // single-threaded exploration played all twelve on one thread, so a state left over from
    // earlier samples would show as a different result.
    for (int sample = 0; sample < SAMPLES; sample += 5) {
        const auto played = game::Simulate(game::SampleRequest(request, level, placements, sample));
        ASSERT_TRUE(std::holds_alternative<game::SimulationOutcome>(played));
        EXPECT_EQ(std::get<game::SimulationOutcome>(played).result, alone.outcomes[sample]) << "sample " << sample;
    }
}

// The problem has to name the level asked for, so the text is searched for the number and not
// compared whole.
TEST(Explore, ALevelPastTheLastIsOneClearProblem) {
    game::ExploreRequest request;
    request.contentFolder = CONTENT;
    request.level = 999;
    const auto result = game::Explore(request, ShippedLevels());
    const auto* problems = std::get_if<std::vector<std::string>>(&result);
    ASSERT_NE(problems, nullptr);
    ASSERT_EQ(problems->size(), 1u);
    EXPECT_NE(problems->front().find("999"), std::string::npos);
}

}  // namespace
