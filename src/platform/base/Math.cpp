#include "platform/base/Math.h"

#include <cmath>

namespace qm {
namespace {

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}

}  // namespace

Quat EulerToRotation(const Vec3& degrees) {
  const Quat aboutX = glm::angleAxis(degrees.x * kDegToRad, Vec3(1, 0, 0));
  const Quat aboutY = glm::angleAxis(degrees.y * kDegToRad, Vec3(0, 1, 0));
  const Quat aboutZ = glm::angleAxis(degrees.z * kDegToRad, Vec3(0, 0, 1));
  return aboutY * aboutX * aboutZ;
}

Vec3 RotationToEuler(const Quat& q) {
  // Inverse of R = Ry * Rx * Rz, read off the rotation matrix.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row].
  const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the z turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return Vec3(Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg));
}

}  // namespace qm
