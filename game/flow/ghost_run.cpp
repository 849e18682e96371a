/*
 * Plays back, ranks and serialises recorded runs. Poses lie in one flat array, where the pose of a
 * piece in a sample is at sample × piece count + piece, and PoseAt, EncodeGhost and ReadPoses
 * share that layout. DecodeGhost reads back what EncodeGhost writes: the header fields first, then
 * ReadPieces, then ReadPoses, which needs the piece count to know how long a sample's row is. One
 * Checker carries the caller's problem string through the decoding, so the first failure ends it
 * with its message in place.
 */
#include "game/flow/ghost_run.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::json;

/// Millimetres and thousandths of a degree: finer than anything a ghost shows, and a file a third as long.
double Rounded(float value) {
    // Widening to double first gives short decimals in the file: 0.1f is written as 0.1, where the
    // float's exact value would print as 0.10000000149011612.
    return std::round(static_cast<double>(value) * 1000.0) / 1000.0;
}

// The signed turn in degrees, from -180 to 180. From 350 to 10 it is remainder(-340, 360) = 20, so
// a blend crosses 360 instead of swinging back through 180.
float ShortestTurn(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

/// Each check names the field it looks at and what is wrong with it; the first failure is the one told.
class Checker {
public:
    explicit Checker(std::string& problem) : problem_(problem) {}

    // The result is false in every case, so that a reader returning bool can report and leave in
    // one statement.
    bool Fail(const std::string& field, const std::string& what) {
        problem_ = field + ": " + what;
        return false;
    }
    // The pointer leads into `object` and is good only while that JSON value lives unchanged; null
    // means the problem is already reported.
    const Json* Field(const Json& object, const char* name) {
        const auto found = object.find(name);
        if (found == object.end()) {
            Fail(name, "missing");
            return nullptr;
        }
        return &*found;
    }
    // The size is tested on the double, before the narrowing, so a value like 1e300 is refused
    // rather than turned into an infinite float. `out` is left alone on failure.
    bool Number(const Json& value, const std::string& field, float& out) {
        if (!value.is_number()) return Fail(field, "not a number");
        const double read = value.get<double>();
        if (!std::isfinite(read) || std::abs(read) > 1e6) return Fail(field, "not a finite number of a level's size");
        out = static_cast<float>(read);
        return true;
    }
    // Both bounds are inclusive; equal bounds ask for an exact size and shorten the message to
    // that one number.
    bool Array(const Json& value, const std::string& field, std::size_t least, std::size_t most) {
        if (!value.is_array()) return Fail(field, "not an array");
        if (value.size() < least || value.size() > most) {
            return Fail(field, "holds " + std::to_string(value.size()) + " entries, not " + std::to_string(least) +
                                   (least == most ? "" : " to " + std::to_string(most)));
        }
        return true;
    }

private:
    std::string& problem_;
};

// Appends the pieces in file order, which is also the order of the poses within each sample.
bool ReadPieces(const Json& root, Checker& check, GhostRun& run) {
    const Json* pieces = check.Field(root, "pieces");
    if (!pieces || !check.Array(*pieces, "pieces", 1, GhostRun::MAX_PIECES)) return false;
    for (std::size_t i = 0; i < pieces->size(); ++i) {
        const std::string at = "pieces[" + std::to_string(i) + "]";
        const Json& piece = (*pieces)[i];
        if (!piece.is_object()) return check.Fail(at, "not an object");
        const auto part = piece.find("part");
        if (part == piece.end() || !part->is_string() || part->get<std::string>().empty()) {
            return check.Fail(at + ".part", "not a part's name");
        }
        const auto turn = piece.find("turn");
        if (turn == piece.end() || !check.Array(*turn, at + ".turn", 4, 4)) {
            // Array has reported its own failure by now, so only the missing field still needs a
            // message.
            return turn == piece.end() ? check.Fail(at + ".turn", "missing") : false;
        }
        float q[4];
        for (int c = 0; c < 4; ++c) {
            if (!check.Number((*turn)[c], at + ".turn[" + std::to_string(c) + "]", q[c])) return false;
        }
        // The order w, x, y, z is the one EncodeGhost writes.
        const engine::Quat rotation(q[0], q[1], q[2], q[3]);
        const float length = glm::length(rotation);
        // Rounding to thousandths shifts the length a little: two components of 0.7071 are stored
        // as 0.707 and give 0.99985. Such a turn is accepted and the division below makes it a
        // unit rotation again.
        if (std::abs(length - 1.0f) > 0.01f) return check.Fail(at + ".turn", "not a rotation (its length is not 1)");
        run.pieces.push_back({part->get<std::string>(), rotation / length});
    }
    return true;
}

bool ReadPoses(const Json& root, Checker& check, GhostRun& run) {
    const Json* poses = check.Field(root, "poses");
    if (!poses || !check.Array(*poses, "poses", 1, GhostRun::MAX_SAMPLES)) return false;
    // With two pieces a row must hold exactly 8 numbers, and the angle of piece 1 is entry 4 × 1 +
    // 3 = 7. A row of another length would shift the poses after it onto the wrong pieces.
    const std::size_t width = 4 * run.pieces.size();
    run.poses.reserve(poses->size() * run.pieces.size());
    for (std::size_t i = 0; i < poses->size(); ++i) {
        const std::string at = "poses[" + std::to_string(i) + "]";
        const Json& sample = (*poses)[i];
        if (!check.Array(sample, at, width, width)) return false;
        for (std::size_t p = 0; p < run.pieces.size(); ++p) {
            float v[4];
            for (std::size_t c = 0; c < 4; ++c) {
                if (!check.Number(sample[4 * p + c], at + "[" + std::to_string(4 * p + c) + "]", v[c])) return false;
            }
            run.poses.push_back({{v[0], v[1], v[2]}, v[3]});
        }
    }
    return true;
}

}  // namespace

// The samples span one interval fewer than their count: 11 samples cover 1 second, a single one
// covers none.
float GhostRun::Length() const {
    const std::size_t samples = SampleCount();
    return samples == 0 ? 0.0f : static_cast<float>(samples - 1) * SAMPLE_INTERVAL;
}

// Times outside the samples are clamped to the first or last one; a run without samples or a piece
// out of range gives the default pose. At 0.25 s, steps is 2.5, so samples 2 and 3 count half
// each.
GhostPose GhostRun::PoseAt(std::size_t piece, float at) const {
    const std::size_t samples = SampleCount();
    if (samples == 0 || piece >= pieces.size()) return {};
    const float steps = std::clamp(at / SAMPLE_INTERVAL, 0.0f, static_cast<float>(samples - 1));
    const std::size_t before = std::min(static_cast<std::size_t>(steps), samples - 1);
    // The last sample has no successor, so it is blended with itself, which holds the final pose.
    const std::size_t after = std::min(before + 1, samples - 1);
    const float blend = steps - static_cast<float>(before);
    const GhostPose& a = poses[before * pieces.size() + piece];
    const GhostPose& b = poses[after * pieces.size() + piece];
    // The angle is not wrapped: halfway from 350 to 10 it is 360, which turns the piece the same
    // as 0.
    return {glm::mix(a.position, b.position, blend), a.angle + ShortestTurn(a.angle, b.angle) * blend};
}

// The z turn stands on the left, so it acts after the launch rotation and about the level's z
// axis, not the piece's own. `piece` must be a valid index.
engine::Quat GhostRun::Rotation(std::size_t piece, const GhostPose& pose) const {
    return glm::angleAxis(glm::radians(pose.angle), engine::Vec3(0.0f, 0.0f, 1.0f)) * pieces[piece].turn;
}

// Time counts only between two finished runs and distance only between two unfinished ones, so a
// slow finish beats a crash however far the crashed rover got.
bool GhostRun::Beats(const GhostRun& other) const {
    if (finished != other.finished) return finished;
    return finished ? time < other.time : distance > other.distance;
}

std::string EncodeGhost(const GhostRun& run) {
    Json pieces = Json::array();
    for (const GhostRun::Piece& piece : run.pieces) {
        // The JSON library takes a braced list of pairs that each start with a string as an
        // object, and the four plain numbers as an array.
        pieces.push_back({{"part", piece.part},
                          {"turn", {Rounded(piece.turn.w), Rounded(piece.turn.x), Rounded(piece.turn.y),
                                    Rounded(piece.turn.z)}}});
    }
    Json poses = Json::array();
    for (std::size_t sample = 0; sample < run.SampleCount(); ++sample) {
        Json line = Json::array();
        for (std::size_t p = 0; p < run.pieces.size(); ++p) {
            const GhostPose& pose = run.poses[sample * run.pieces.size() + p];
            // Position, then angle: ReadPoses takes the four numbers in this order.
            for (const float value : {pose.position.x, pose.position.y, pose.position.z, pose.angle}) {
                line.push_back(Rounded(value));
            }
        }
        poses.push_back(std::move(line));
    }
    const Json file = {{"format", GhostRun::FORMAT},         {"level", run.level},
                       {"finished", run.finished},           {"time", Rounded(run.time)},
                       {"distance", Rounded(run.distance)},  {"interval", Rounded(GhostRun::SAMPLE_INTERVAL)},
                       {"pieces", std::move(pieces)},        {"poses", std::move(poses)}};
    return file.dump();
}

std::optional<GhostRun> DecodeGhost(std::string_view text, std::string_view level, std::string& problem) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested below.
    const Json root = Json::parse(text, nullptr, false);
    Checker check(problem);
    if (root.is_discarded()) {
        check.Fail("(file)", "not JSON");
        return std::nullopt;
    }
    if (!root.is_object()) {
        check.Fail("(file)", "not a JSON object");
        return std::nullopt;
    }
    GhostRun run;
    const Json* format = check.Field(root, "format");
    if (!format) return std::nullopt;
    // The type is tested before get, which would throw on a value of the wrong type.
    if (!format->is_number_integer() || format->get<int>() != GhostRun::FORMAT) {
        check.Fail("format", "not " + std::to_string(GhostRun::FORMAT) + ", the only form this game reads");
        return std::nullopt;
    }
    const Json* name = check.Field(root, "level");
    if (!name) return std::nullopt;
    if (!name->is_string() || name->get<std::string>() != level) {
        check.Fail("level", "not \"" + std::string(level) + "\", the level whose file this is");
        return std::nullopt;
    }
    run.level = std::string(level);
    const Json* finished = check.Field(root, "finished");
    if (!finished) return std::nullopt;
    if (!finished->is_boolean()) {
        check.Fail("finished", "not true or false");
        return std::nullopt;
    }
    run.finished = finished->get<bool>();
    float interval = 0.0f;
    const Json* time = check.Field(root, "time");
    // Each field is looked up only if the one before was found, so `problem` keeps the first
    // missing name and a non-null `sampling` means all three exist.
    const Json* distance = time ? check.Field(root, "distance") : nullptr;
    const Json* sampling = distance ? check.Field(root, "interval") : nullptr;
    if (!sampling || !check.Number(*time, "time", run.time) || !check.Number(*distance, "distance", run.distance) ||
        !check.Number(*sampling, "interval", interval)) {
        return std::nullopt;
    }
    if (run.time < 0.0f) {
        check.Fail("time", "negative");
        return std::nullopt;
    }
    // Samples carry no times of their own, so a file made at another interval would play at the
    // wrong speed.
    if (std::abs(interval - GhostRun::SAMPLE_INTERVAL) > 1e-6f) {
        check.Fail("interval", "not " + std::to_string(GhostRun::SAMPLE_INTERVAL).substr(0, 3) + " s, the rate runs are sampled at");
        return std::nullopt;
    }
    if (!ReadPieces(root, check, run) || !ReadPoses(root, check, run)) return std::nullopt;
    return run;
}

}  // namespace game
