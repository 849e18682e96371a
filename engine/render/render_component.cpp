/*
 * Keeps one render registry and one light settings object per engine context, and lists each
 * enabled component there by raw pointer until OnDisable.
 */
#include "engine/render/render_component.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/render/render_settings.h"

namespace engine {

namespace {
ContextStatic<RenderRegistry> registry;
ContextStatic<RenderSettings> settings;
}  // namespace

RenderRegistry& GetRenderRegistry() {
    return registry.Get();
}

RenderSettings& GetRenderSettings() {
    return settings.Get();
}

void RenderComponent::OnEnable() {
    GetRenderRegistry().renderers.push_back(this);
    OnRendererEnabled();
}

void RenderComponent::OnDisable() {
    OnRendererDisabled();
    auto& list = GetRenderRegistry().renderers;
    // The others keep their enable order, and nothing changes if this component is not listed.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
