#pragma once
/// The light of the scene, shared by every lit material: a hemisphere ambient (sky above, ground below)
/// and one directional light. One per engine context; the game sets it when its scene is built.

#include "engine/core/math.h"

namespace engine {

struct RenderSettings {
    /// Direction the light travels, world space (need not be unit length). The default comes from above,
    /// a little from the left and from the viewer's side, so faces turned to the camera are lit.
    Vec3 lightDirection{0.45f, -0.8f, 0.4f};
    Color lightColor{1.0f, 0.97f, 0.9f};
    float lightIntensity = 0.55f;
    Color skyColor{0.72f, 0.72f, 0.76f};
    Color groundColor{0.42f, 0.4f, 0.4f};
};

/// The current context's render settings.
RenderSettings& GetRenderSettings();

}  // namespace engine
