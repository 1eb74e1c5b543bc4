// Math: the vector and rotation types the engine and the game share, with the
// engine's Euler convention (degrees; applied about z, then x, then y).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline Quat IdentityRotation() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation from Euler angles in degrees: z first, then x, then y.
Quat EulerToRotation(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360), for the same convention.
Vec3 RotationToEuler(const Quat& rotation);
// A rotation about the view (z) axis only: what 2D objects use.
inline Quat RotationZ(float degrees) { return EulerToRotation(Vec3(0.0f, 0.0f, degrees)); }

}  // namespace qm
