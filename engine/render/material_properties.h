#pragma once
/// Named shader inputs: floats, vectors, colours and textures, keyed by name.
///
/// A shader reads its inputs by uniform name ("_Color", "_MainTex", "_Distance"); a material holds the
/// values, and a per-renderer property block overrides some of them for one renderer without touching the
/// shared material. Names hash to a PropertyId once (compile time for literals), so per-frame code sets and
/// reads values without building strings. Setting a property that already exists allocates nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

/// A property name reduced to a 32-bit FNV-1a hash. The same name gives the same id in every run.
struct PropertyId {
    std::uint32_t value = 0;

    constexpr PropertyId() = default;
    constexpr explicit PropertyId(std::string_view name) : value(Hash(name)) {}
    constexpr bool operator==(const PropertyId&) const = default;

private:
    static constexpr std::uint32_t Hash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (char c : name) {
            hash ^= static_cast<std::uint8_t>(c);
            hash *= 16777619u;
        }
        return hash;
    }
};

enum class PropertyType : std::uint8_t { Float, Vector, Color, Texture };

/// One set of named values. Used as a material's own values and as a renderer's override block.
class MaterialProperties {
public:
    struct Entry {
        PropertyId id;
        PropertyType type = PropertyType::Float;
        Vec4 value{0.0f};  ///< a float in x; a colour as (r, g, b, a)
        std::shared_ptr<Texture> texture;
        std::string name;
    };

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const Vec4& value);
    void SetColor(std::string_view name, const Color& value);
    /// nullptr is a valid value: the shader then samples plain white.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    /// The value stored under `name`, or `fallback` when there is none (or it has another type).
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    Vec4 GetVector(std::string_view name, const Vec4& fallback = Vec4(0.0f)) const;
    Color GetColor(std::string_view name, const Color& fallback = Color::White()) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    bool Has(std::string_view name) const { return Find(PropertyId(name)) != nullptr; }
    /// The entry with this id, or nullptr.
    const Entry* Find(PropertyId id) const;
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

private:
    Entry& Slot(std::string_view name, PropertyType type);

    std::vector<Entry> entries_;
};

/// Overrides for one renderer, applied on top of its material when it is drawn.
using MaterialPropertyBlock = MaterialProperties;

/// Names the engine's shaders read.
namespace properties {
inline constexpr std::string_view COLOR = "_Color";
inline constexpr std::string_view MAIN_TEX = "_MainTex";
/// Tiling (x, y) and offset (z, w) of _MainTex's coordinates.
inline constexpr std::string_view MAIN_TEX_ST = "_MainTex_ST";
/// Above 0.5 the lit shader lights each triangle with its own face normal (the folded-paper look).
inline constexpr std::string_view FLAT = "_Flat";
}  // namespace properties

}  // namespace engine
