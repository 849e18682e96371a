#include "engine/core/math.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a value just below 0 can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

Quat EulerToQuat(const Vec3& eulerDegrees) {
    const Vec3 radians = glm::radians(eulerDegrees);
    const Quat aboutX = glm::angleAxis(radians.x, Vec3(1, 0, 0));
    const Quat aboutY = glm::angleAxis(radians.y, Vec3(0, 1, 0));
    const Quat aboutZ = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    // z first, then x, then y: the rightmost rotation is applied first.
    return aboutY * aboutX * aboutZ;
}

Vec3 QuatToEuler(const Quat& rotation) {
    // For R = Ry * Rx * Rz, row 1 column 2 is -sin(x); glm indexes [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: only y + z or y - z is defined; put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = forward / length;
    Vec3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) right = glm::cross(Vec3(0, 0, 1) == f ? Vec3(0, 1, 0) : Vec3(0, 0, 1), f);
    right = glm::normalize(right);
    const Vec3 trueUp = glm::cross(f, right);
    return glm::quat_cast(glm::mat3(right, trueUp, f));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const float fromLength = glm::length(from), toLength = glm::length(to);
    if (fromLength < 1e-6f || toLength < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 a = from / fromLength, b = to / toLength;
    const float cosine = glm::dot(a, b);
    if (cosine < -1.0f + 1e-6f) {
        Vec3 axis = glm::cross(Vec3(1, 0, 0), a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(Vec3(0, 1, 0), a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    // Half-way quaternion: (1 + cos, a x b) normalised is the rotation by the angle between them.
    const Vec3 axis = glm::cross(a, b);
    return glm::normalize(Quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

}  // namespace engine
