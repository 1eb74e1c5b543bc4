/*
 * Keeps references to cameras in the order they were added and answers each query by scanning
 * them. Queries skip references that are empty and cameras that are not active and enabled; Add
 * and Remove also drop the empty ones.
 */
#include "platform/camera/CameraRegistry.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/camera/Camera.h"

namespace qm {

void CameraRegistry::Add(Camera& camera) {
  // Removing first keeps each camera listed once; adding it again moves it to the end.
  Remove(camera);
  cameras_.emplace_back(camera);
}

void CameraRegistry::Remove(const Camera& camera) {
  std::erase_if(cameras_, [&](const Ref<Camera>& held) { return !held || held.get() == &camera; });
}

Camera* CameraRegistry::main() const {
  for (const Ref<Camera>& held : cameras_) {
    Camera* camera = held.get();
    if (camera && camera->isActiveAndEnabled() && camera->gameObject().tag == Camera::kMainCameraTag) return camera;
  }
  return nullptr;
}

std::vector<Camera*> CameraRegistry::camerasInDrawOrder() const {
  std::vector<Camera*> ordered;
  for (const Ref<Camera>& held : cameras_)
    if (held && held->isActiveAndEnabled()) ordered.push_back(held.get());
  // A stable sort, so cameras of equal depth keep their list order.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return ordered;
}

}  // namespace qm
