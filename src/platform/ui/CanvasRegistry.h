// CanvasRegistry: the enabled canvases of an engine. Only outermost canvases count: a
// canvas inside another one draws as part of it. Canvases draw by draw layer, then (within a
// layer) overlays after the world-space ones, each by sorting order (equal orders: the one
// enabled later on top); touches go the other way round. It also keeps the enabled scroll
// views, which put their content in place after each layout.
#pragma once

#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Object.h"

namespace qm {

class Canvas;
class ScrollRect;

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

  // Each frame: every live canvas brought up to date (only what changed is laid out).
  void LayoutAll();
  // Hit order as canvasesInHitOrder, into a list the registry keeps (no allocation).
  const std::vector<Canvas*>& canvasesInHitOrderScratch() const;

  void AddScrollView(ScrollRect& view);
  void RemoveScrollView(const ScrollRect& view);
  // The enabled scroll views of this canvas put their content where their positions say.
  void PlaceScrolledContent(const Canvas& canvas);

 private:
  std::vector<Canvas*> Live(bool overlays) const;
  void CollectLive(bool overlays, std::vector<Canvas*>& into) const;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<ScrollRect>> scrollViews_;
  mutable std::vector<Canvas*> hitOrder_;
  std::vector<Canvas*> layoutOrder_;
};

}  // namespace qm
