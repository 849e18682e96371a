#pragma once
/// WaveController: starts the full-screen distortion wave (the fan booster's puff).
///
/// A wave is nothing but two values on the wave material: "_Center", where the ring starts (x, y in the
/// wave shader's units: viewport units with y divided by the camera's aspect), and "_Distance", which runs
/// from 0 to 2 while the wave spreads. The wave feature draws the frame through that material every frame;
/// the shader shows nothing at a distance of 0 or 2, so an idle or finished wave costs no picture change.

#include <memory>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/context.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

namespace game {

class WaveController : public engine::Behaviour {
public:
    static constexpr std::string_view DISTANCE_PROPERTY = "_Distance";
    static constexpr std::string_view CENTER_PROPERTY = "_Center";
    /// Shader property ids of the two, hashed once at compile time.
    static constexpr engine::PropertyId DISTANCE_ID{DISTANCE_PROPERTY};
    static constexpr engine::PropertyId Center_ID{CENTER_PROPERTY};
    /// The distance at which a wave has spread over the whole screen and faded out.
    static constexpr float WAVE_END_DISTANCE = 2.0f;

    /// `material` is the wave material, the same one the wave feature draws with.
    explicit WaveController(std::shared_ptr<engine::Material> material) : waveMaterial(std::move(material)) {}

    std::shared_ptr<engine::Material> waveMaterial;

    static engine::ContextStatic<engine::Ref<WaveController>> instance;

    /// The live controller's wave material. There must be a live controller.
    static const std::shared_ptr<engine::Material>& WaveMaterial();

    /// Starts a wave at `center` that spreads for `duration` seconds (scaled frame time). A wave already
    /// running is not stopped: it keeps writing its own distance until it ends, so the newest write wins
    /// each frame until the older wave is over.
    static void SendWave(engine::Vec2 center, float duration);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace game
