// The level content as the game loads it (LoadLevelContent), from one input that holds every file:
//
//     { ...level-database.json... }
//     === parts/body.json
//     { ... }
//     === levels/level-01.json
//     { ... }
//
// The text before the first "=== " line is the database; each "=== PATH" line starts the file at PATH
// inside the content folder. Loading must never fail other than by error lines, and content it calls
// fit to play must hold everything level_content.h promises the rest of the game.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "game/level/level_content.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Cuts one fuzz input into a map from path to text, loads it as level content and checks the
// result from the outside in: the database, its prop kinds, then each level. Content that is not
// Ok ends the run without complaint, while a broken property aborts through Require. The prop
// kinds are gathered before the levels are walked, because each placed prop is looked up among
// them.
constexpr std::string_view FILE_MARK = "\n=== ";

// The path runs one step ahead of the text: each turn stores the text up to the next mark under
// the path read in the turn before. "{}\n=== a.json\n[]" gives "{}" for the database and "[]" for
// a.json. A path that comes twice keeps its last text.
game::ContentTexts SplitIntoFiles(std::string_view input) {
    game::ContentTexts files;
    std::string path = game::LEVEL_DATABASE_FILE;
    while (true) {
        const std::size_t mark = input.find(FILE_MARK);
        files[path] = std::string(input.substr(0, mark));
        if (mark == std::string_view::npos) return files;
        input.remove_prefix(mark + FILE_MARK.size());
        // A path line that ends the input has no line feed; clamping npos to the size, here and
        // below, keeps remove_prefix within the view.
        const std::size_t lineEnd = std::min(input.find('\n'), input.size());
        path = std::string(input.substr(0, lineEnd));
        input.remove_prefix(std::min(lineEnd + 1, input.size()));
    }
}

// Slots index the body's snapPoints: with four of them, 0 to 3 are on the body, -1 and 4 are not.
bool OnBody(const game::RoverPart& body, int slot) {
    return slot >= 0 && static_cast<std::size_t>(slot) < body.snapPoints.size();
}

// The body comes first because every later check reads it, and Require aborts instead of
// returning. Fixed slots are collected in the parts loop before the active slots are compared with
// them.
void RequireFitToPlay(const game::Level& level, const std::set<game::Item>& propKinds) {
    using fuzz::Require;
    Require(level.bodyPart && level.bodyPart->type == game::RoverPartType::Body, "a level has a body");
    const game::RoverPart& body = *level.bodyPart;
    std::set<int> fixed;
    for (const game::RoverPartData& part : level.parts) {
        Require(part.part && part.part->type != game::RoverPartType::Body,
                "a level offers wheels and boosters");
        // An empty list passes here; only a part in the tray must have an allowed slot, which is
        // checked further down.
        Require(std::all_of(part.alowedSlots.begin(), part.alowedSlots.end(),
                            [&](int slot) { return OnBody(body, slot); }),
                "allowed snap points are on the body");
        if (part.isPlacedAlready) {
            Require(OnBody(body, part.slot), "a fixed part sits on the body");
            Require(fixed.insert(part.slot).second, "two fixed parts never share a snap point");
        } else {
            Require(!part.alowedSlots.empty(), "a part in the tray fits somewhere");
        }
    }
    Require(!level.activeSlots.empty(), "a level uses a snap point");
    // With slots 0, 1 and 2 active and parts fixed on 0 and 2, slot 1 is left; with only 0 and 2
    // active, nothing is, and the check fails.
    bool leftToPlayer = false;
    for (int slot : level.activeSlots) {
        Require(OnBody(body, slot), "active snap points are on the body");
        leftToPlayer = leftToPlayer || !fixed.contains(slot);
    }
    Require(leftToPlayer, "a snap point is left to the player");
    for (const game::CardboardSave& track : level.cardboards)
        Require(track.points.size() >= 2, "a track has two points");
    for (const game::PropSave& prop : level.itemSaves)
        Require(propKinds.contains(prop.prop), "a placed prop has its kind's entry");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game::LevelContent content =
        game::LoadLevelContent(SplitIntoFiles({reinterpret_cast<const char*>(data), size}));
    if (!content.Ok()) return 0;
    const game::LevelDatabase& database = content.database;
    fuzz::Require(database.LevelsAmount() > 0, "the database holds a level");
    std::set<game::Item> propKinds;
    for (const game::Prop& prop : database.prop)
        fuzz::Require(propKinds.insert(prop.type).second, "a prop kind has one entry");
    for (const game::Level& level : database.levels) RequireFitToPlay(level, propKinds);
    // Numbers below the first level and past the last are asked for too, and must still yield a
    // level with a body.
    for (int number : {-1, 0, 1, database.LevelsAmount(), database.LevelsAmount() + 1})
        fuzz::Require(database.GetLevel(number).bodyPart != nullptr, "every level number plays a level");
    return 0;
}
