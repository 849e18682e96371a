/*
 * Keeps named shader values in a flat list that is searched linearly by hashed name. The setters
 * go through Slot, which finds or adds the entry and stamps its type; the getters go through Find
 * and check that type before reading. Floats, vectors and colours share one Vec4 field, so the
 * type tag is what tells them apart.
 */
#include "engine/render/material_properties.h"

namespace engine {

// The returned reference points into entries_, so use it before adding another name, which may
// move the entries.
MaterialProperties::Entry& MaterialProperties::Slot(std::string_view name, PropertyType type) {
    const PropertyId id(name);
    for (Entry& entry : entries_) {
        if (entry.id == id) {
            // Setting a name again with another type retypes the entry in place; getters for the
            // old type then return their fallback.
            entry.type = type;
            return entry;
        }
    }
    Entry& entry = entries_.emplace_back();
    entry.id = id;
    entry.type = type;
    entry.name = name;
    return entry;
}

void MaterialProperties::SetFloat(std::string_view name, float value) {
    Slot(name, PropertyType::Float).value = Vec4(value, 0.0f, 0.0f, 0.0f);
}

void MaterialProperties::SetVector(std::string_view name, const Vec4& value) {
    Slot(name, PropertyType::Vector).value = value;
}

void MaterialProperties::SetColor(std::string_view name, const Color& value) {
    Slot(name, PropertyType::Color).value = Vec4(value.r, value.g, value.b, value.a);
}

void MaterialProperties::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Slot(name, PropertyType::Texture).texture = std::move(texture);
}

const MaterialProperties::Entry* MaterialProperties::Find(PropertyId id) const {
    for (const Entry& entry : entries_) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
    const Entry* entry = Find(PropertyId(name));
    return entry && entry->type == PropertyType::Float ? entry->value.x : fallback;
}

Vec4 MaterialProperties::GetVector(std::string_view name, const Vec4& fallback) const {
    const Entry* entry = Find(PropertyId(name));
    // Vectors and colours are interchangeable when read, as both fill all four components. A float
    // is refused because only x carries its value.
    return entry && (entry->type == PropertyType::Vector || entry->type == PropertyType::Color) ? entry->value
                                                                                                : fallback;
}

Color MaterialProperties::GetColor(std::string_view name, const Color& fallback) const {
    const Entry* entry = Find(PropertyId(name));
    if (!entry || (entry->type != PropertyType::Color && entry->type != PropertyType::Vector))
        return fallback;
    return {entry->value.x, entry->value.y, entry->value.z, entry->value.w};
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(std::string_view name) const {
    const Entry* entry = Find(PropertyId(name));
    // A null result can also mean that nullptr was stored; Has tells that apart from a missing
    // name.
    return entry && entry->type == PropertyType::Texture ? entry->texture : nullptr;
}

}  // namespace engine
