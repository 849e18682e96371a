/*
 * Simulates a capped pool of particles and turns it into camera-facing quads. Each tick, OnUpdate
 * passes the frame time to Simulate, which first ages and moves the live particles and then runs
 * the emission cycle, where the rate and the bursts both go through Emit and its pool limit. Play
 * resets the cycle clock, the burst cursor and the fractional rate credit together, because they
 * describe one position in the cycle. Collect reads the resulting pool and appends vertices and
 * indices to the draw list.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/scalar_constants.hpp>
#include <glm/geometric.hpp>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/builtin_assets.h"

namespace engine {

namespace {
constexpr float MIN_DURATION = 0.01f;

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// A unit direction within `angleDegrees` of `axis`, uniform over that cap of the sphere.
Vec3 InCone(Random& random, const Vec3& axis, float angleDegrees) {
    const float length = glm::length(axis);
    const Vec3 w = length > 0.0f ? axis / length : Vec3(0, 1, 0);
    // The helper must not be parallel to w, or the cross product would be zero and could not be
    // normalized. X serves unless w leans close to it.
    const Vec3 helper = std::abs(w.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    const Vec3 u = glm::normalize(glm::cross(helper, w));
    const Vec3 v = glm::cross(w, u);
    const float cosMax = std::cos(glm::radians(std::clamp(angleDegrees, 0.0f, 180.0f)));
    // Area on a sphere is proportional to the change in cosine, so picking the cosine uniformly
    // spreads directions evenly; picking the angle uniformly would crowd them around the axis. At
    // 180 degrees cosMax is -1 and the cosine covers 1 to -1, the full sphere.
    const float cosTheta = 1.0f - random.Value() * (1.0f - cosMax);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random.Value() * 2.0f * glm::pi<float>();
    return w * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}
}  // namespace

ParticleSystem::ParticleSystem() : ParticleSystem(Settings{}) {}

ParticleSystem::ParticleSystem(Settings settings) : RenderComponent(TickUpdate) {
    SetSettings(std::move(settings));
}

void ParticleSystem::SetSettings(Settings settings) {
    settings_ = std::move(settings);
    // Simulate advances by at most the time left in the cycle; a zero duration would give steps of
    // zero and a looping system would never leave the loop.
    settings_.duration = std::max(settings_.duration, MIN_DURATION);
    settings_.maxParticles = std::max(settings_.maxParticles, 0);
    // FireBursts walks the list with a cursor and stops at the first burst that is not yet due, so
    // it needs time order. The stable sort keeps bursts with equal times in the order given.
    std::stable_sort(settings_.bursts.begin(), settings_.bursts.end(),
                     [](const Burst& a, const Burst& b) { return a.time < b.time; });
    particles_.clear();
    particles_.reserve(static_cast<std::size_t>(settings_.maxParticles));
    if (settings_.seed != 0) random_.SetSeed(settings_.seed);
}

void ParticleSystem::OnCreate() {
    // The object's slot is read here rather than in the constructor. Seeding has to precede Play,
    // which may already emit a burst at time 0.
    if (settings_.seed == 0) random_.SetSeed(0x9E3779B97F4A7C15ull ^ GetObject().Slot());
    if (settings_.playOnAwake) Play();
}

void ParticleSystem::OnUpdate() {
    Simulate(Context::Current().time.DeltaTime());
}

void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0.0f;
    nextBurst_ = 0;
    rateCredit_ = 0.0f;
    FireBursts(0.0f);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    // A zero or negative count emits nothing. Playing is not required, so this also works on a
    // stopped system.
    for (int i = 0; i < count && ParticleCount() < settings_.maxParticles; ++i) EmitOne();
}

// The draws come from one generator in sequence, so reordering them changes what a fixed seed
// produces.
void ParticleSystem::EmitOne() {
    Particle particle;
    Vec3 direction = InCone(random_, settings_.shapeDirection, settings_.shapeAngle);
    Vec3 position = random_.InsideUnitSphere() * settings_.shapeRadius;
    // World-space particles take the object's transform once, at birth; local ones stay in the
    // object's frame and are transformed in Collect.
    if (settings_.simulationSpace == SimulationSpace::World) {
        const Transform& transform = GetTransform();
        position = transform.TransformPoint(position);
        direction = transform.TransformDirection(direction);
    }
    particle.position = position;
    particle.velocity = direction * random_.Range(settings_.startSpeed.min, settings_.startSpeed.max);
    // The floor keeps the age / lifetime division in Collect from dividing by zero.
    particle.lifetime =
        std::max(random_.Range(settings_.startLifetime.min, settings_.startLifetime.max), 1e-4f);
    particle.size = random_.Range(settings_.startSize.min, settings_.startSize.max);
    // A single random value drives all channels, so the result lies on the straight line between
    // the two colours.
    particle.color = LerpUnclamped(settings_.startColor, settings_.startColorAlt, random_.Value());
    particles_.push_back(particle);
}

void ParticleSystem::FireBursts(float cycleTime) {
    const auto& bursts = settings_.bursts;
    // The cursor moves on even when the pool is full, so a dropped burst is not retried later.
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime; ++nextBurst_) {
        Emit(bursts[nextBurst_].count);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    // Gravity is given in world axes, so for local simulation it is rotated into the object's
    // frame, using the object's current orientation.
    const Vec3 gravity = settings_.simulationSpace == SimulationSpace::World
                             ? settings_.gravity
                             : GetTransform().InverseTransformDirection(settings_.gravity);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            // The last particle fills the gap, which avoids shifting the rest but does not
            // preserve order. The index stays put so that the moved particle is also advanced in
            // this pass.
            particle = particles_.back();
            particles_.pop_back();
            continue;
        }
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
        ++i;
    }

    float remaining = seconds;
    while (playing_ && remaining > 0.0f) {
        // A step ends at the cycle boundary, so a long frame can span cycles: at 4.9 of 5 seconds,
        // a 0.25 second frame spends 0.1 here and 0.15 in the next cycle.
        const float step = std::min(remaining, settings_.duration - cycleTime_);
        rateCredit_ += settings_.rateOverTime * step;
        const int count = static_cast<int>(rateCredit_);
        // The fraction is carried over so that low rates still add up. At 10 per second, a 0.25
        // second step gives 2.5: two are emitted and 0.5 is kept, and the next such step emits
        // three.
        rateCredit_ -= static_cast<float>(count);
        Emit(count);
        cycleTime_ += step;
        remaining -= step;
        FireBursts(cycleTime_);
        if (cycleTime_ < settings_.duration) break;
        if (!settings_.looping) {
            // Only emission ends here; particles still alive keep moving in later calls.
            playing_ = false;
            break;
        }
        cycleTime_ = 0.0f;
        nextBurst_ = 0;
        // Bursts at time 0 belong to the start of the new cycle and fire even if no frame time
        // remains.
        FireBursts(0.0f);
    }
}

void ParticleSystem::Collect(const CameraView& view, DrawList& list) {
    if (particles_.empty()) return;
    const bool local = settings_.simulationSpace == SimulationSpace::Local;
    const Mat4 toWorld = local ? GetTransform().LocalToWorld() : Mat4(1.0f);
    const auto count = static_cast<std::uint32_t>(particles_.size());
    // Read before appending, because the indices below must be offset past the vertices already in
    // the list.
    const std::uint32_t base = list.VertexCount();
    StreamVertex* vertices = list.AppendVertices(count * 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        const Particle& particle = particles_[i];
        // Simulate removes particles once age reaches lifetime, so this stays below 1.
        const float life = particle.age / particle.lifetime;
        const float half = 0.5f * particle.size * settings_.sizeOverLifetime.Evaluate(life);
        const Color color = Multiply(particle.color, settings_.colorOverLifetime.Evaluate(life));
        // Centres are brought into world space here, which is why AddStream receives an identity
        // matrix. The corner offsets are added afterwards, so the object's scale does not change
        // the quad size.
        const Vec3 centre = local ? Vec3(toWorld * Vec4(particle.position, 1.0f)) : particle.position;
        const Vec3 right = view.right * half;
        const Vec3 up = view.up * half;
        vertices[4 * i] = {centre - right - up, Vec2(0, 0), color};
        vertices[4 * i + 1] = {centre - right + up, Vec2(0, 1), color};
        vertices[4 * i + 2] = {centre + right + up, Vec2(1, 1), color};
        vertices[4 * i + 3] = {centre + right - up, Vec2(1, 0), color};
    }
    const std::uint32_t firstIndex = list.IndexCount();
    std::uint32_t* indices = list.AppendIndices(count * 6);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t v = base + 4 * i;
        // Two triangles share the diagonal from corner 0 to corner 2. With base 8, the second
        // particle has v = 12 and the indices 12, 13, 14, 14, 15, 12.
        const std::uint32_t quad[6] = {v, v + 1, v + 2, v + 2, v + 3, v};
        std::copy(quad, quad + 6, indices + 6 * i);
    }
    list.AddStream(*MaterialOr(materials::DefaultParticle()), &PropertyBlock(), firstIndex, count * 6,
                   Mat4(1.0f), GetTransform().Position());
}

}  // namespace engine
