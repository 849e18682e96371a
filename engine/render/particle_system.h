#pragma once
/// Particles: camera-facing quads emitted in bursts and at a steady rate, flying under gravity, changing
/// colour and size over their life. The pool of particles has a fixed size (Settings::maxParticles): an
/// emission that finds it full is dropped, and simulating or drawing a warm system allocates nothing.
///
/// A system simulates on the frame tick with scaled time. Emission follows a cycle of `duration` seconds:
/// bursts fire when the cycle's clock reaches their time, the rate emits continuously; a looping system
/// starts the next cycle at once, a non-looping one stops emitting at the end (its particles live on).
/// Each system draws its random numbers from a generator of its own, so particles never disturb the game's
/// seeded sequence.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/gradient.h"
#include "engine/render/render_component.h"

namespace engine {

/// A value picked uniformly in [min, max] for each particle.
struct RandomRange {
    float min = 0.0f;
    float max = 0.0f;
};

class ParticleSystem : public RenderComponent {
public:
    struct Burst {
        float time = 0.0f;  ///< seconds into the cycle
        int count = 0;
    };
    enum class SimulationSpace : std::uint8_t {
        Local,  ///< particles move with the object
        World   ///< particles stay where they were emitted
    };
    struct Settings {
        float duration = 5.0f;  ///< seconds per emission cycle; above 0
        bool looping = true;
        bool playOnAwake = true;               ///< Play when the system is created
        RandomRange startLifetime{5.0f, 5.0f};  ///< seconds
        RandomRange startSpeed{5.0f, 5.0f};     ///< world units per second
        RandomRange startSize{1.0f, 1.0f};      ///< world units
        /// Each particle starts with a colour picked between these two.
        Color startColor = Color::White();
        Color startColorAlt = Color::White();
        Vec3 gravity{0.0f};  ///< world units per second², world axes
        int maxParticles = 1000;
        SimulationSpace simulationSpace = SimulationSpace::Local;
        float rateOverTime = 10.0f;  ///< particles per second
        std::vector<Burst> bursts;
        /// Emission cone in the object's frame: particles leave within `shapeAngle` degrees of
        /// `shapeDirection`, from a random point within `shapeRadius` of the object.
        Vec3 shapeDirection{0.0f, 1.0f, 0.0f};
        float shapeAngle = 25.0f;
        float shapeRadius = 0.0f;
        /// Multiplies the start colour over the particle's life (0 = birth, 1 = death).
        Gradient colorOverLifetime;
        /// Multiplies the start size over the particle's life; 1 throughout by default.
        Curve sizeOverLifetime{{{0.0f, 1.0f, 0.0f, 0.0f}}};
        /// 0: a seed derived from the object.
        std::uint64_t seed = 0;
    };
    struct Particle {
        Vec3 position{0.0f};  ///< in the simulation space
        Vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color color;
    };

    ParticleSystem();
    explicit ParticleSystem(Settings settings);

    const Settings& GetSettings() const { return settings_; }
    /// Replaces the settings and clears the particles (the pool is resized here, never per frame).
    void SetSettings(Settings settings);

    /// Starts (or restarts) the emission cycle from its beginning.
    void Play();
    /// Stops emitting; with `clear` the live particles go at once too.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    /// Emits `count` particles now, as many as the pool has room for.
    void Emit(int count);
    /// Advances the system by `seconds` (the frame tick calls this with the scaled frame time).
    void Simulate(float seconds);

    bool IsPlaying() const { return playing_; }
    /// Playing, or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> Particles() const { return particles_; }
    /// Seconds into the current emission cycle.
    float CycleTime() const { return cycleTime_; }

    void Collect(const CameraView& view, DrawList& list) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void EmitOne();
    /// Bursts due up to `cycleTime` in the current cycle.
    void FireBursts(float cycleTime);

    Settings settings_;
    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    std::size_t nextBurst_ = 0;
    float rateCredit_ = 0.0f;
};

}  // namespace engine
