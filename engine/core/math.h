#pragma once
/// Vector, quaternion and colour types shared by the engine and the game (GLM underneath).
/// World axes: x right, y up, z away from the viewer (left-handed). Angles in degrees unless named Radians.

#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A linear RGBA colour, each channel 0..1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Builds a colour from 0..255 channels, the way palettes are usually written down.
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

/// Unclamped linear blend: t = 0 gives a, t = 1 gives b.
constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// The rotation that applies z, then x, then y (degrees), as the editor's Euler angles mean it.
Quat EulerToQuat(const Vec3& eulerDegrees);
/// The Euler angles (degrees, each in [0, 360)) of a rotation, inverse of EulerToQuat.
Vec3 QuatToEuler(const Quat& rotation);
/// The rotation whose forward (+z) looks along `forward` with `up` as close to +y as it can be.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
/// The shortest rotation that turns direction `from` into direction `to` (identity for a zero vector; a
/// half turn about an axis square to `from` when they are opposite).
Quat FromToRotation(const Vec3& from, const Vec3& to);

constexpr float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
/// Where `value` lies between a and b, clamped to 0..1 (0 when a == b).
constexpr float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

/// a + b held within the 32-bit range: a count the player can grow without end (coins, the level number)
/// stops at the top instead of wrapping round to a negative number.
constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

}  // namespace engine
