// Transform: where an object is. Local position, rotation and scale relative to the
// parent object; world values are derived by walking up the parents.
#pragma once

#include <string_view>

#include "platform/base/Math.h"

namespace qm {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 localPosition{0.0f, 0.0f, 0.0f};
  Quat localRotation = IdentityRotation();
  Vec3 localScale{1.0f, 1.0f, 1.0f};

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform& GetChild(int index) const;
  // A child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;

  Vec3 position() const;
  void SetPosition(const Vec3& world);
  Quat rotation() const;
  void SetRotation(const Quat& world);
  Vec3 localEulerAngles() const { return RotationToEuler(localRotation); }
  void SetLocalEulerAngles(const Vec3& degrees) { localRotation = EulerToRotation(degrees); }
  Vec3 eulerAngles() const { return RotationToEuler(rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToRotation(degrees)); }
  Vec3 lossyScale() const;

  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

  glm::mat4 localToWorldMatrix() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;

  void Translate(const Vec3& worldOffset) { SetPosition(position() + worldOffset); }
  void CopyLocalFrom(const Transform& other);

 private:
  glm::mat4 LocalMatrix() const;
  GameObject* owner_;
};

}  // namespace qm
