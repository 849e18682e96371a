/*
 * Animates float and colour properties on a material or on one renderer's property block, and
 * starts the sprite and camera tweens. A property case looks its id up once, in the constructor,
 * and keeps the entry's name and current value as the start; later ticks write by that name. The
 * material case writes straight into the material, while the block case copies the renderer's
 * block, changes one value and copies it back. Overloads of ValueOf and Store let the same
 * templates serve both value types.
 */
#include "game/core/tween/render_targets.h"

#include <cstdio>

#include "engine/core/log.h"

namespace game {

namespace {

using Entry = engine::MaterialProperties::Entry;

// The second parameter is never read; its type alone selects the overload, since C++ cannot
// overload on the return type.
float ValueOf(const Entry& entry, float /*type*/) {
    return entry.value.x;
}
engine::Color ValueOf(const Entry& entry, const engine::Color& /*type*/) {
    return {entry.value.x, entry.value.y, entry.value.z, entry.value.w};
}

void Store(engine::MaterialProperties& properties, const std::string& name, float value) {
    properties.SetFloat(name, value);
}
void Store(engine::MaterialProperties& properties, const std::string& name, const engine::Color& value) {
    properties.SetColor(name, value);
}

/// Copies the name and the current value of the first entry found; logs when there is none.
template <typename TValue>
void Adopt(const Entry* entry, engine::PropertyId id, std::string& name, TValue& value) {
    // Name and value are copied out, so the entry pointer need not outlive this call. Without an
    // entry both outputs keep what they held.
    if (entry) {
        name = entry->name;
        // The output variable doubles as the type selector for ValueOf.
        value = ValueOf(*entry, value);
        return;
    }
    char line[160];
    std::snprintf(line, sizeof line,
                  "[Tween]: no property with id 0x%08x on the target or its shader; nothing is animated",
                  static_cast<unsigned>(id.value));
    engine::GetLog().Error(line);
}

}  // namespace

// The material must not be null, because it is dereferenced for the base. Bases are initialised
// before members, so that happens before the pointer is moved into material_, which then keeps the
// material alive as long as the case.
template <typename TValue>
TweenCaseMaterialProperty<TValue>::TweenCaseMaterialProperty(std::shared_ptr<engine::Material> material,
                                                             engine::PropertyId id, TValue result)
    : TweenCaseFunction<engine::Material, TValue>(*material, result),
      propertyId(id),
      material_(std::move(material)) {
    Adopt(material_->Resolve(id), id, name_, this->startValue);
}

template <typename TValue>
void TweenCaseMaterialProperty<TValue>::Invoke(float /*deltaTime*/) {
    // The write goes to the shared material itself, so other holders of it see the change as well.
    // The explicit this-> is required: names from a base that depends on TValue are not found
    // otherwise.
    Store(*material_, name_, TweenLerp(this->startValue, this->resultValue, this->Interpolate(this->state)));
}

template <typename TValue>
void TweenCaseMaterialProperty<TValue>::DefaultComplete() {
    // Writes the exact end value, whatever the easing gave on the last tick.
    Store(*material_, name_, this->resultValue);
}

// The block is working storage for Write. Its incoming contents are not read here, and the start
// value comes from the renderer.
template <typename TValue>
TweenCasePropertyBlock<TValue>::TweenCasePropertyBlock(engine::RenderComponent& renderer,
                                                       engine::PropertyId id,
                                                       std::shared_ptr<engine::MaterialPropertyBlock> block,
                                                       TValue result)
    : TweenCaseFunction<engine::RenderComponent, TValue>(renderer, result),
      propertyId(id),
      propertyBlock(block ? std::move(block) : std::make_shared<engine::MaterialPropertyBlock>()),
      renderer_(&renderer) {
    this->parentObject = &renderer.GetObject();
    // The renderer's own block is asked first and the material only when the block lacks the
    // property, so a tween started after an earlier one continues from the value that one left in
    // the block.
    const Entry* entry = renderer.PropertyBlock().Find(id);
    if (!entry && renderer.GetMaterial()) entry = renderer.GetMaterial()->Resolve(id);
    Adopt(entry, id, name_, this->startValue);
}

// Starting from the renderer's current block keeps its other properties: two cases animating
// different properties of one renderer do not undo each other. It also means several cases can
// share one working block, as nothing in it is needed between calls.
template <typename TValue>
void TweenCasePropertyBlock<TValue>::Write(const TValue& value) {
    // Copy-assigning into a block of the same shape reuses its storage: no allocation once warm.
    *propertyBlock = this->tweenObject->PropertyBlock();
    Store(*propertyBlock, name_, value);
    // Until this copy back, the change exists only in the working block.
    this->tweenObject->PropertyBlock() = *propertyBlock;
}

template <typename TValue>
void TweenCasePropertyBlock<TValue>::Invoke(float /*deltaTime*/) {
    Write(TweenLerp(this->startValue, this->resultValue, this->Interpolate(this->state)));
}

template <typename TValue>
void TweenCasePropertyBlock<TValue>::DefaultComplete() {
    Write(this->resultValue);
}

// The member definitions live in this source file, so other files can link only against the types
// instantiated here. A further value type needs its own ValueOf and Store overloads as well as a
// line here.
template class TweenCaseMaterialProperty<float>;
template class TweenCaseMaterialProperty<engine::Color>;
template class TweenCasePropertyBlock<float>;
template class TweenCasePropertyBlock<engine::Color>;

// The case takes a share in the material's ownership, so the caller may drop its own pointer while
// the tween runs.
std::shared_ptr<TweenCaseMaterialFloat> DoFloat(std::shared_ptr<engine::Material> material,
                                                engine::PropertyId floatId, float resultValue, float time,
                                                bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseMaterialFloat>(std::move(material), floatId, resultValue), time,
                     unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseMaterialColor> DOColor(std::shared_ptr<engine::Material> material,
                                                engine::PropertyId colorID, engine::Color resultValue,
                                                float time, bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseMaterialColor>(std::move(material), colorID, resultValue), time,
                     unscaledTime, tweenType);
}

// A null block is accepted, and the case then allocates one. A block passed in is overwritten by
// the first write, so values the caller put in it do not reach the renderer.
std::shared_ptr<TweenCasePropertyBlockColor> DOPropertyBlockColor(
    engine::RenderComponent& renderer, engine::PropertyId colorID,
    std::shared_ptr<engine::MaterialPropertyBlock> block, engine::Color resultValue, float time,
    bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCasePropertyBlockColor>(renderer, colorID, std::move(block), resultValue),
                     time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCasePropertyBlockFloat> DOPropertyBlockFloat(
    engine::RenderComponent& renderer, engine::PropertyId floatId,
    std::shared_ptr<engine::MaterialPropertyBlock> block, float resultValue, float time, bool unscaledTime,
    TweenType tweenType) {
    return StartCase(MakeCase<TweenCasePropertyBlockFloat>(renderer, floatId, std::move(block), resultValue),
                     time, unscaledTime, tweenType);
}

// Shares its name with the material starter; the first argument picks the overload, and no
// property id is involved.
std::shared_ptr<TweenCaseSpriteColor> DOColor(engine::SpriteRenderer& sprite, engine::Color resultValue,
                                              float time, bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseSpriteColor>(sprite, resultValue), time, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseSpriteFade> DOFade(engine::SpriteRenderer& sprite, float resultValue, float time,
                                            bool unscaledTime, TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseSpriteFade>(sprite, resultValue), time, unscaledTime, tweenType);
}

// The end value is passed on as given, with no range check at this point.
std::shared_ptr<TweenCaseCameraFieldOfView> DOFieldOfView(engine::Camera& camera, float resultValue,
                                                          float time, bool unscaledTime,
                                                          TweenType tweenType) {
    return StartCase(MakeCase<TweenCaseCameraFieldOfView>(camera, resultValue), time, unscaledTime,
                     tweenType);
}

}  // namespace game
