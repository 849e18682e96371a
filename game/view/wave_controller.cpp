/*
 * Starts a wave by setting two properties of the shared material and leaving a tween to run the
 * distance up, so no per-frame call is needed here.
 */
#include "game/view/wave_controller.h"

#include <stdexcept>

#include "game/core/tween/render_targets.h"

namespace game {

engine::ContextStatic<engine::Ref<WaveController>> WaveController::instance;

const std::shared_ptr<engine::Material>& WaveController::WaveMaterial() {
    WaveController* controller = instance.Get().Get();
    if (!controller) throw std::logic_error("[WaveController] no WaveController exists in the scene");
    return controller->waveMaterial;
}

void WaveController::SendWave(engine::Vec2 center, float duration) {
    const std::shared_ptr<engine::Material>& material = WaveMaterial();
    material->SetVector(CENTER_PROPERTY, {center.x, center.y, 0.0f, 0.0f});
    // The tween is given only an end value, and a finished wave has left 2 on the material, so the
    // start must be written first.
    material->SetFloat(DISTANCE_PROPERTY, 0.0f);
    DoFloat(material, DISTANCE_ID, WAVE_END_DISTANCE, duration);
}

void WaveController::OnCreate() {
    instance = this;
}

void WaveController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace game
