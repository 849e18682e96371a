#pragma once
/// WaveFeature and WaveRenderPass: the wave's full-screen pass, on the engine's camera post pass.
///
/// The engine gives each camera one post pass: after the camera has drawn, its picture is drawn through
/// a full-screen material (engine::Camera::SetPostMaterial). The renderer owns the offscreen picture and
/// the copy back, so the pass here only decides, frame by frame, whether the camera draws through the
/// wave material. The feature sits on the camera object and queues the pass every frame, after every
/// behaviour's frame call-in and before rendering, while IsEnabled is set: the pass runs wave or no wave,
/// and the material's "_Distance" decides whether anything shows.

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace game {

/// When a pass runs in the camera's rendering. The engine has one place for it: after all of the
/// camera's drawing.
enum class RenderPassEvent { AfterRendering };

class WaveRenderPass {
public:
    WaveRenderPass(std::string tag, RenderPassEvent event, std::shared_ptr<engine::Material> material)
        : profilerTag(std::move(tag)), renderPassEvent(event), materialToBlit(std::move(material)) {}

    std::string profilerTag;
    RenderPassEvent renderPassEvent;
    std::shared_ptr<engine::Material> materialToBlit;
    /// The camera whose picture the pass draws through the material this frame.
    engine::Ref<engine::Camera> cameraColorTargetIdent;

    void Setup(engine::Camera& cameraColorTarget) { cameraColorTargetIdent = &cameraColorTarget; }
    /// Has the camera draw its picture through materialToBlit when it renders.
    void Execute();
    /// Withdraws the pass from the camera it was queued on (if the camera still draws through it).
    void FrameCleanup();
};

class WaveFeature : public engine::Behaviour {
public:
    static constexpr const char* PROFILER_TAG = "My custom pass";

    struct WaveSettings {
        bool IsEnabled = true;
        RenderPassEvent WhenToInsert = RenderPassEvent::AfterRendering;
        std::shared_ptr<engine::Material> MaterialToBlit;  ///< the wave material
    };

    explicit WaveFeature(WaveSettings waveSettings)
        : Behaviour(engine::TickLateUpdate), settings(std::move(waveSettings)) {}

    WaveSettings settings;
    std::unique_ptr<WaveRenderPass> myRenderPass;

    /// Makes the pass from the settings.
    void Create();
    /// Withdraws last frame's pass, then queues it for `camera` if IsEnabled.
    void AddRenderPasses(engine::Camera& camera);

protected:
    void OnCreate() override { Create(); }
    void OnLateUpdate() override;
    void OnDisable() override;
};

}  // namespace game
