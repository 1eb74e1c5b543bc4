#include "platform/ui/CanvasRegistry.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace qm {

void CanvasRegistry::Add(Canvas& canvas) {
  Remove(canvas);
  canvases_.emplace_back(canvas);
}

void CanvasRegistry::Remove(const Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& held) { return !held || held.get() == &canvas; });
}

std::vector<Canvas*> CanvasRegistry::Live(bool overlays) const {
  std::vector<Canvas*> live;
  for (const Ref<Canvas>& held : canvases_) {
    Canvas* canvas = held.get();
    if (canvas && canvas->isActiveAndEnabled() && canvas->isOverlay() == overlays && canvas->isRootCanvas())
      live.push_back(canvas);
  }
  std::stable_sort(live.begin(), live.end(), [](const Canvas* a, const Canvas* b) {
    if (a->effectiveLayer() != b->effectiveLayer()) return a->effectiveLayer() < b->effectiveLayer();
    return a->sortingOrder < b->sortingOrder;
  });
  return live;
}

std::vector<Canvas*> CanvasRegistry::overlaysInDrawOrder() const { return Live(true); }

std::vector<Canvas*> CanvasRegistry::worldCanvasesInDrawOrder() const { return Live(false); }

// The reverse of how they are drawn: higher layers first; within a layer overlays (drawn
// after the world-space canvases) before world-space canvases, each from the top.
std::vector<Canvas*> CanvasRegistry::canvasesInHitOrder() const {
  std::vector<Canvas*> order = Live(true);
  std::reverse(order.begin(), order.end());
  std::vector<Canvas*> world = Live(false);
  order.insert(order.end(), world.rbegin(), world.rend());
  std::stable_sort(order.begin(), order.end(),
                   [](const Canvas* a, const Canvas* b) { return a->effectiveLayer() > b->effectiveLayer(); });
  return order;
}

void CanvasRegistry::LayoutAll() {
  for (Canvas* canvas : Live(true)) canvas->Layout();
  for (Canvas* canvas : Live(false)) canvas->Layout();
}

}  // namespace qm
