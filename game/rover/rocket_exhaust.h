#pragma once
/// The rocket's exhaust: the flame at the nozzle and the sparks it leaves behind while the rocket burns.
/// The rocket switches both (RocketFlame::SetBurning, the sparks' Play and Stop) as it burns.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/look/model.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

namespace game {

/// The flame on its object: it grows out of the nozzle in IGNITE_TIME when the burn starts, flickers in
/// length and girth while it lasts, and shrinks back in IGNITE_TIME after it (scaled time, every frame).
/// Out, its pieces are switched off.
class RocketFlame : public engine::Behaviour {
public:
    static constexpr float IGNITE_TIME = 0.12f;

    RocketFlame() : engine::Behaviour(engine::TickUpdate) {}

    void SetBurning(bool burning);
    /// Out at once, as if it had never burnt.
    void PutOut();
    bool IsBurning() const { return burning_; }
    /// 0 out, 1 fully lit.
    float Level() const { return level_; }

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Show(float level);

    bool burning_ = false;
    float level_ = 0.0f;
    float time_ = 0.0f;
};

/// A child of `parent` at `position` with the exhaust's particle system, not playing, sparks along +x.
engine::Ref<engine::ParticleSystem> AddRocketExhaust(engine::Object& parent, const engine::Vec3& position);
/// A child of `parent` at `position` showing `model` (the flame along +x), out.
engine::Ref<RocketFlame> AddRocketFlame(engine::Object& parent, const engine::Vec3& position,
                                        const look::Model& model);

}  // namespace game
