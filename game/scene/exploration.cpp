/*
 * Estimates how often a level can be finished by playing seeded random runs on several threads.
 * Explore lists the legal placements, then each thread in PlaySamples takes sample numbers from a
 * shared counter, builds the run with SampleRequest and stores its result under that number.
 * Counting happens on the calling thread after the workers have joined. A game that cannot be
 * played makes the whole exploration return its problems instead of partial counts.
 */
#include "game/scene/exploration.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/random.h"
#include "game/scene/placements.h"

namespace game {

namespace {

// The + 1 keeps seed 0 with sample 0 from starting at zero, which the mixing steps would leave at
// zero. The unsigned products are meant to wrap.
std::uint64_t SampleSeed(std::uint64_t seed, int sample) {
    // splitmix64 of the pair, so neighbouring samples get unrelated generators.
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ull * static_cast<std::uint64_t>(sample + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Lives on Explore's stack and holds references, so the workers must be joined before it goes.
// Each results slot is written by the one thread that took its number and needs no lock; problems
// does.
struct Shared {
    Shared(const ExploreRequest& asked, const Level& played, const std::vector<std::vector<Placement>>& legal)
        : request(asked), level(played), placements(legal),
          results(static_cast<std::size_t>(asked.samples), SimulationOutcome::Result::TimedOut) {}

    const ExploreRequest& request;
    const Level& level;
    const std::vector<std::vector<Placement>>& placements;
    std::atomic<int> next{0};
    std::vector<SimulationOutcome::Result> results;
    std::mutex problemsMutex;
    std::vector<std::string> problems;

    void Fail(std::vector<std::string> lines) {
        std::lock_guard lock(problemsMutex);
        // The first failure wins; games already under way may fail too, and their lines are
        // dropped.
        if (problems.empty()) problems = std::move(lines);
        next = request.samples;  // the others stop at their next sample
    }
};

void PlaySamples(Shared& shared) {
    const ExploreRequest& request = shared.request;
    // The increment is atomic, so no two threads get the same sample, and a long game delays only
    // its own thread.
    for (int sample = shared.next++; sample < request.samples; sample = shared.next++) {
        auto played = Simulate(SampleRequest(request, shared.level, shared.placements, sample));
        if (auto* problems = std::get_if<std::vector<std::string>>(&played)) return shared.Fail(std::move(*problems));
        shared.results[static_cast<std::size_t>(sample)] = std::get<SimulationOutcome>(played).result;
    }
}

}  // namespace

SimulationRequest SampleRequest(const ExploreRequest& request, const Level& level,
                                const std::vector<std::vector<Placement>>& placements, int sample) {
    SimulationRequest run;
    run.contentFolder = request.contentFolder;
    run.level = request.level;
    // With 3 placements, samples 0 to 4 play placements 0, 1, 2, 0, 1. The list must not be empty.
    run.solution.placements = placements[static_cast<std::size_t>(sample) % placements.size()];
    engine::Random random;
    random.SetSeed(SampleSeed(request.seed, sample));
    run.solution.timeline = TimelineSampler().Sample(ButtonParts(level, run.solution.placements), random);
    // Drawn after the timeline from the same generator; swapping the two draws would change every
    // sample's run.
    run.seed = random.Next();
    return run;
}

std::variant<LevelExploration, std::vector<std::string>> Explore(const ExploreRequest& request,
                                                                 const LevelDatabase& levels) {
    const int count = static_cast<int>(levels.levels.size());
    if (request.level < 1 || request.level > count) {
        return std::vector<std::string>{"level " + std::to_string(request.level) + ": there are " +
                                        std::to_string(count) + " levels"};
    }
    const Level& level = levels.GetLevel(request.level);
    const std::vector<std::vector<Placement>> placements = LegalPlacements(level);
    LevelExploration exploration;
    exploration.level = request.level;
    exploration.placements = static_cast<int>(placements.size());
    // Past this point there is at least one sample, which the clamp of the thread count needs for
    // its bounds.
    if (placements.empty() || request.samples <= 0) return exploration;

    Shared shared(request, level, placements);
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Three samples on eight cores use three threads. hardware_concurrency may return 0, hence the
    // minimum of one core above.
    const int threads = std::clamp(request.threads > 0 ? request.threads : cores, 1, request.samples);
    std::vector<std::thread> workers;
    // Counting starts at 1 because the calling thread plays too: four threads mean three workers.
    for (int i = 1; i < threads; ++i) workers.emplace_back([&shared] { PlaySamples(shared); });
    PlaySamples(shared);
    for (std::thread& worker : workers) worker.join();
    if (!shared.problems.empty()) return shared.problems;

    std::vector<bool> finishes(placements.size(), false);
    exploration.samples = request.samples;
    for (int sample = 0; sample < request.samples; ++sample) {
        switch (shared.results[static_cast<std::size_t>(sample)]) {
            case SimulationOutcome::Result::Finished:
                ++exploration.finished;
                // Must use the same modulo as SampleRequest, or a finish is credited to the wrong
                // placement.
                finishes[static_cast<std::size_t>(sample) % placements.size()] = true;
                break;
            case SimulationOutcome::Result::Crashed: ++exploration.crashed; break;
            case SimulationOutcome::Result::TimedOut: ++exploration.timedOut; break;
        }
    }
    exploration.placementsThatFinish = static_cast<int>(std::count(finishes.begin(), finishes.end(), true));
    for (std::size_t i = 0; i < placements.size(); ++i) {
        if (finishes[i]) exploration.finishingPlacements.push_back(PlacementsText(placements[i]));
    }
    exploration.outcomes = std::move(shared.results);
    return exploration;
}

}  // namespace game
