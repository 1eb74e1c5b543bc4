// CanvasRegistry: the enabled canvases of an engine. Only outermost canvases count: a
// canvas inside another one draws as part of it. Canvases draw by draw layer, then (within a
// layer) overlays after the world-space ones, each by sorting order (equal orders: the one
// enabled later on top); touches go the other way round.
#pragma once

#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Object.h"

namespace qm {

class Canvas;

class CanvasRegistry : public EngineSystem {
 public:
  using EngineSystem::EngineSystem;

  void Add(Canvas& canvas);
  void Remove(const Canvas& canvas);

  // Bottom first.
  std::vector<Canvas*> overlaysInDrawOrder() const;
  std::vector<Canvas*> worldCanvasesInDrawOrder() const;
  // Topmost first: by draw layer from the top; within one, overlays from the top, then
  // world-space canvases from the top.
  std::vector<Canvas*> canvasesInHitOrder() const;

  void LayoutAll();

 private:
  std::vector<Canvas*> Live(bool overlays) const;
  std::vector<Ref<Canvas>> canvases_;
};

}  // namespace qm
