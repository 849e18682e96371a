#pragma once
/// GhostRun: one run of a level as its ghost plays it back: the pose of the rover's body and of each mounted
/// part, sampled every SAMPLE_INTERVAL seconds of the run's clock from the launch, and how the run ended.
///
/// The rover moves in the level's plane, so every piece of it turns about z alone: a piece's rotation is
/// its rotation at the launch (`turn`) turned by its sample's `angle` about z, which keeps a sample at four
/// numbers. Poses between two samples are interpolated.
///
/// The file form (docs/content-format.md, "Ghost files") is JSON; DecodeGhost checks every field and names
/// the first one that is wrong.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace game {

struct GhostPose {
    engine::Vec3 position{0.0f};
    /// Degrees about z from the piece's rotation at the launch.
    float angle = 0.0f;
};

struct GhostRun {
    static constexpr int FORMAT = 1;
    static constexpr float SAMPLE_INTERVAL = 0.1f;
    /// Two minutes of a run; a longer run's ghost stops where its samples end.
    static constexpr std::size_t MAX_SAMPLES = 1200;
    /// The body and up to seven parts (the shipped levels mount at most six).
    static constexpr std::size_t MAX_PIECES = 8;

    struct Piece {
        /// The rover part's name in the level database ("body", "wheel").
        std::string part;
        engine::Quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    };

    /// The level's name in the database ("level-03").
    std::string level;
    bool finished = false;
    /// Seconds from the launch to the finish or the crash.
    float time = 0.0f;
    /// How far the body got along x from where it was launched, at its furthest.
    float distance = 0.0f;
    /// The body first.
    std::vector<Piece> pieces;
    /// Sample after sample, each with one pose per piece in the order of `pieces`.
    std::vector<GhostPose> poses;

    std::size_t SampleCount() const { return pieces.empty() ? 0 : poses.size() / pieces.size(); }
    /// The seconds the samples cover.
    float Length() const;
    /// The pose of piece `piece` at `time` seconds after the launch, held at the last sample after it.
    GhostPose PoseAt(std::size_t piece, float time) const;
    /// The world rotation of `piece` posed by `pose`.
    engine::Quat Rotation(std::size_t piece, const GhostPose& pose) const;
    /// A finished run beats one that did not finish; of two finished runs the quicker one, of two others the
    /// one that got further, wins. An equal run does not beat the one kept.
    bool Beats(const GhostRun& other) const;
};

/// The run as the text of its file.
std::string EncodeGhost(const GhostRun& run);
/// The run of `text`, which must be the ghost of `level`; nullopt with `problem` set to "FIELD: what is
/// wrong" (`poses[12][3]: not a finite number`) when it is not a whole ghost file of this game.
std::optional<GhostRun> DecodeGhost(std::string_view text, std::string_view level, std::string& problem);

}  // namespace game
