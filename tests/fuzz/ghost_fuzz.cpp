// The text of a ghost file, read as the ghost store reads one. A ghost it takes must write and read back
// as the same run (to the file's thousandths), since the store rewrites the file whenever a run beats it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/flow/ghost_run.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const std::optional<game::GhostRun> read =
        game::DecodeGhost({reinterpret_cast<const char*>(data), size}, "level-03", problem);
    if (!read) {
        fuzz::Require(!problem.empty(), "a refused file says what is wrong");
        return 0;
    }
    fuzz::Require(read->SampleCount() >= 1 && read->SampleCount() <= game::GhostRun::MAX_SAMPLES,
                  "samples in range");
    fuzz::Require(!read->pieces.empty() && read->pieces.size() <= game::GhostRun::MAX_PIECES,
                  "pieces in range");
    fuzz::Require(read->poses.size() == read->SampleCount() * read->pieces.size(),
                  "a pose per piece per sample");
    const std::optional<game::GhostRun> again =
        game::DecodeGhost(game::EncodeGhost(*read), "level-03", problem);
    fuzz::Require(again.has_value(), "a written ghost reads as a ghost");
    fuzz::Require(again->finished == read->finished && again->pieces.size() == read->pieces.size() &&
                      again->poses.size() == read->poses.size(),
                  "the run reads back as written");
    // Written to thousandths, read back as floats: within half of each, past a float's own step.
    const auto near = [](float a, float b) { return std::abs(a - b) <= 0.002f + 1e-6f * std::abs(a); };
    for (std::size_t i = 0; i < read->poses.size(); ++i) {
        const game::GhostPose& was = read->poses[i];
        const game::GhostPose& is = again->poses[i];
        fuzz::Require(near(was.position.x, is.position.x) && near(was.position.y, is.position.y) &&
                          near(was.position.z, is.position.z) && near(was.angle, is.angle),
                      "the poses read back as written");
    }
    return 0;
}
