// CameraRegistry: the enabled cameras of an engine, in the order they were enabled,
// so the game can ask for the main camera and the renderer for all of them.
#pragma once

#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Object.h"

namespace qm {

class Camera;

class CameraRegistry : public EngineSystem {
 public:
  using EngineSystem::EngineSystem;

  void Add(Camera& camera);
  void Remove(const Camera& camera);

  Camera* main() const;
  std::vector<Camera*> camerasInDrawOrder() const;

 private:
  std::vector<Ref<Camera>> cameras_;
};

}  // namespace qm
