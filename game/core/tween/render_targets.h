#pragma once
/// Starting operations on render targets: material properties, a renderer's property block, a sprite's
/// colour and a camera's field of view.
///
/// Each reads its start value from the target when it is called, runs for `time` seconds on the list
/// `tweenType` (scaled time unless `unscaledTime`), writes start + (result - start) * e each tick (e the
/// eased progress, not clamped) and the result exactly on completion.
///
/// Properties are named by engine::PropertyId (the id of a shader property name, e.g.
/// engine::PropertyId("_Distance")). The id must name a property the target already knows (a value set on
/// the material or block, or one of its shader's defaults), since that is where its name comes from: an id
/// known nowhere logs one "[Tween]: " line and the case is dropped at its first tick without a final value.
///
/// Material cases hold the material alive and stay valid for as long as they run. Component cases (property
/// blocks, sprites, cameras) are valid while the component exists; destroying it ends them without a
/// final value.
///
/// The engine's camera is perspective only, so there is no orthographic-size operation for it.

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_component.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/tween/case_function.h"

namespace game {

/// A channel case whose target is a component: valid while the component itself exists (a component can
/// be destroyed on its own, before its object).
template <typename Channel>
class TweenCaseComponentChannel : public TweenCaseChannel<Channel> {
public:
    TweenCaseComponentChannel(typename Channel::Target& target, typename Channel::Value result)
        : TweenCaseChannel<Channel>(target, result), component_(&target) {}

    bool Validate() override { return component_.Get() != nullptr && TweenCaseChannel<Channel>::Validate(); }

private:
    engine::Ref<typename Channel::Target> component_;
};

/// One float or colour property of a material, written by name into the material's own values.
template <typename TValue>
class TweenCaseMaterialProperty : public TweenCaseFunction<engine::Material, TValue> {
public:
    TweenCaseMaterialProperty(std::shared_ptr<engine::Material> material, engine::PropertyId id,
                              TValue result);

    engine::PropertyId propertyId;

    bool Validate() override { return !name_.empty(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

private:
    std::shared_ptr<engine::Material> material_;
    std::string name_;  ///< empty when the id is known nowhere
};

/// One float or colour property of a renderer's per-object block. Each tick copies the renderer's block
/// into `block`, sets the property there and copies it back, as a block is meant to be used.
template <typename TValue>
class TweenCasePropertyBlock : public TweenCaseFunction<engine::RenderComponent, TValue> {
public:
    TweenCasePropertyBlock(engine::RenderComponent& renderer, engine::PropertyId id,
                           std::shared_ptr<engine::MaterialPropertyBlock> block, TValue result);

    engine::PropertyId propertyId;
    std::shared_ptr<engine::MaterialPropertyBlock> propertyBlock;

    bool Validate() override { return !name_.empty() && renderer_.Get() != nullptr; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

private:
    void Write(const TValue& value);

    engine::Ref<engine::RenderComponent> renderer_;
    std::string name_;
};

using TweenCaseMaterialFloat = TweenCaseMaterialProperty<float>;
using TweenCaseMaterialColor = TweenCaseMaterialProperty<engine::Color>;
using TweenCasePropertyBlockFloat = TweenCasePropertyBlock<float>;
using TweenCasePropertyBlockColor = TweenCasePropertyBlock<engine::Color>;

/// The component channels below.
namespace render_channel {

struct SpriteColor {
    using Target = engine::SpriteRenderer;
    using Value = engine::Color;
    static Value Read(const Target& sprite) { return sprite.GetColor(); }
    static void Write(Target& sprite, const Value& color) { sprite.SetColor(color); }
    static engine::Object* ObjectOf(Target& sprite) { return &sprite.GetObject(); }
};

/// The alpha alone: red, green and blue are read anew on every write.
struct SpriteAlpha {
    using Target = engine::SpriteRenderer;
    using Value = float;
    static Value Read(const Target& sprite) { return sprite.GetColor().a; }
    static void Write(Target& sprite, float alpha) { sprite.SetColor(sprite.GetColor().WithAlpha(alpha)); }
    static engine::Object* ObjectOf(Target& sprite) { return &sprite.GetObject(); }
};

struct CameraFieldOfView {
    using Target = engine::Camera;
    using Value = float;
    static Value Read(const Target& camera) { return camera.FieldOfView(); }
    static void Write(Target& camera, float degrees) { camera.SetFieldOfView(degrees); }
    static engine::Object* ObjectOf(Target& camera) { return &camera.GetObject(); }
};

}  // namespace render_channel

using TweenCaseSpriteColor = TweenCaseComponentChannel<render_channel::SpriteColor>;
using TweenCaseSpriteFade = TweenCaseComponentChannel<render_channel::SpriteAlpha>;
using TweenCaseCameraFieldOfView = TweenCaseComponentChannel<render_channel::CameraFieldOfView>;

/// Float property `floatId` of the material.
std::shared_ptr<TweenCaseMaterialFloat> DoFloat(std::shared_ptr<engine::Material> material,
                                                engine::PropertyId floatId, float resultValue, float time,
                                                bool unscaledTime = false,
                                                TweenType tweenType = TweenType::Update);
/// Colour property `colorID` of the material, channel by channel.
std::shared_ptr<TweenCaseMaterialColor> DOColor(std::shared_ptr<engine::Material> material,
                                                engine::PropertyId colorID, engine::Color resultValue,
                                                float time, bool unscaledTime = false,
                                                TweenType tweenType = TweenType::Update);
/// Colour property `colorID` of the renderer's property block, staged through `block` (nullptr: the case
/// makes a block of its own). The start is the block's value, else the material's.
std::shared_ptr<TweenCasePropertyBlockColor> DOPropertyBlockColor(
    engine::RenderComponent& renderer, engine::PropertyId colorID,
    std::shared_ptr<engine::MaterialPropertyBlock> block, engine::Color resultValue, float time,
    bool unscaledTime = false, TweenType tweenType = TweenType::Update);
/// Float property `floatId` of the renderer's property block, as DOPropertyBlockColor.
std::shared_ptr<TweenCasePropertyBlockFloat> DOPropertyBlockFloat(
    engine::RenderComponent& renderer, engine::PropertyId floatId,
    std::shared_ptr<engine::MaterialPropertyBlock> block, float resultValue, float time,
    bool unscaledTime = false, TweenType tweenType = TweenType::Update);
/// The sprite's tint colour.
std::shared_ptr<TweenCaseSpriteColor> DOColor(engine::SpriteRenderer& sprite, engine::Color resultValue,
                                              float time, bool unscaledTime = false,
                                              TweenType tweenType = TweenType::Update);
/// The sprite's alpha (0..1).
std::shared_ptr<TweenCaseSpriteFade> DOFade(engine::SpriteRenderer& sprite, float resultValue, float time,
                                            bool unscaledTime = false,
                                            TweenType tweenType = TweenType::Update);
/// The camera's vertical field of view, degrees (the camera keeps it within [1, 179]).
std::shared_ptr<TweenCaseCameraFieldOfView> DOFieldOfView(engine::Camera& camera, float resultValue,
                                                          float time, bool unscaledTime = false,
                                                          TweenType tweenType = TweenType::Update);

}  // namespace game
