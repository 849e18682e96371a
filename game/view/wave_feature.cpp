/*
 * Puts the wave material on the camera as its post material in each late update, and takes it off
 * when the feature is disabled or switched off in its settings.
 */
#include "game/view/wave_feature.h"

#include "engine/core/object.h"

namespace game {

void WaveRenderPass::Execute() {
    if (engine::Camera* camera = cameraColorTargetIdent.Get()) camera->SetPostMaterial(materialToBlit);
}

void WaveRenderPass::FrameCleanup() {
    engine::Camera* camera = cameraColorTargetIdent.Get();
    // The comparison leaves a post material that other code has set since then in place.
    if (camera && camera->PostMaterial() == materialToBlit) camera->SetPostMaterial(nullptr);
    cameraColorTargetIdent = nullptr;
}

void WaveFeature::Create() {
    myRenderPass =
        std::make_unique<WaveRenderPass>(PROFILER_TAG, settings.WhenToInsert, settings.MaterialToBlit);
}

void WaveFeature::AddRenderPasses(engine::Camera& camera) {
    myRenderPass->FrameCleanup();
    if (!settings.IsEnabled) return;
    myRenderPass->Setup(camera);
    myRenderPass->Execute();
}

void WaveFeature::OnLateUpdate() {
    if (engine::Camera* camera = GetComponent<engine::Camera>()) AddRenderPasses(*camera);
}

void WaveFeature::OnDisable() {
    myRenderPass->FrameCleanup();
}

}  // namespace game
