/*
 * Derives world poses from local ones by recursing through the owner's parents on each call.
 * Nothing is cached, so a change to a parent shows at once in its descendants. The setters do the
 * reverse and store only local values.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"

namespace qm {

Transform* Transform::parent() const {
  GameObject* up = owner_->parent();
  return up ? &up->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return static_cast<int>(owner_->children().size()); }

// A negative index becomes a huge size_t, so at() throws for it as for one past the end.
Transform& Transform::GetChild(int index) const { return owner_->children().at(static_cast<size_t>(index))->transform(); }

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : owner_->children()) {
    if (child->name != head) continue;
    if (slash == std::string_view::npos) return &child->transform();
    // Siblings may share a name, so when the rest of the path fails under one, the next is tried.
    if (Transform* found = child->transform().Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Scaling the rotation's columns and then setting the last one applies scale first, then rotation,
// then translation.
glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::mat4_cast(localRotation);
  m[0] *= localScale.x;
  m[1] *= localScale.y;
  m[2] *= localScale.z;
  m[3] = glm::vec4(localPosition, 1.0f);
  return m;
}

glm::mat4 Transform::localToWorldMatrix() const {
  const Transform* up = parent();
  return up ? up->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::position() const {
  const Transform* up = parent();
  return up ? up->TransformPoint(localPosition) : localPosition;
}

// With an unrotated parent at x = 10 and scale 2, world x = 12 is stored as local x = 1. A zero
// scale among the parents leaves no inverse to convert with.
void Transform::SetPosition(const Vec3& world) {
  const Transform* up = parent();
  localPosition = up ? up->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
  const Transform* up = parent();
  return up ? up->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quat& world) {
  const Transform* up = parent();
  // Undoes the parent's turn first: parent 90 degrees, wanted 120 about the same axis, stored 30.
  localRotation = up ? glm::inverse(up->rotation()) * world : world;
}

// Multiplies scales axis by axis and ignores rotations, so it is inexact when a rotated child sits
// under an unevenly scaled parent.
Vec3 Transform::lossyScale() const {
  const Transform* up = parent();
  return up ? up->lossyScale() * localScale : localScale;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::CopyLocalFrom(const Transform& other) {
  localPosition = other.localPosition;
  localRotation = other.localRotation;
  localScale = other.localScale;
}

}  // namespace qm
