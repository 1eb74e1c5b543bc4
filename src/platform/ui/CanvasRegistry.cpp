#include "platform/ui/CanvasRegistry.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace qm {

void CanvasRegistry::Add(Canvas& canvas) {
  Remove(canvas);
  canvases_.emplace_back(canvas);
}

void CanvasRegistry::Remove(const Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& held) { return !held || held.get() == &canvas; });
}

namespace {

// Draw order: by draw layer, then by sorting order.
bool DrawsBefore(const Canvas& a, const Canvas& b) {
  if (a.effectiveLayer() != b.effectiveLayer()) return a.effectiveLayer() < b.effectiveLayer();
  return a.sortingOrder < b.sortingOrder;
}

}  // namespace

void CanvasRegistry::CollectLive(bool overlays, std::vector<Canvas*>& into) const {
  const size_t from = into.size();
  for (const Ref<Canvas>& held : canvases_) {
    Canvas* canvas = held.get();
    if (canvas && canvas->isActiveAndEnabled() && canvas->isOverlay() == overlays && canvas->isRootCanvas())
      into.push_back(canvas);
  }
  // A handful of canvases: an insertion sort keeps equal places as enabled and, unlike
  // std::stable_sort, needs no buffer each frame.
  for (size_t i = from + 1; i < into.size(); ++i)
    for (size_t j = i; j > from && DrawsBefore(*into[j], *into[j - 1]); --j) std::swap(into[j], into[j - 1]);
}

std::vector<Canvas*> CanvasRegistry::Live(bool overlays) const {
  std::vector<Canvas*> live;
  CollectLive(overlays, live);
  return live;
}

std::vector<Canvas*> CanvasRegistry::overlaysInDrawOrder() const { return Live(true); }

std::vector<Canvas*> CanvasRegistry::worldCanvasesInDrawOrder() const { return Live(false); }

std::vector<Canvas*> CanvasRegistry::canvasesInHitOrder() const { return canvasesInHitOrderScratch(); }

// The reverse of how they are drawn: higher layers first; within a layer overlays (drawn
// after the world-space canvases) before world-space canvases, each from the top.
const std::vector<Canvas*>& CanvasRegistry::canvasesInHitOrderScratch() const {
  hitOrder_.clear();
  CollectLive(true, hitOrder_);
  std::reverse(hitOrder_.begin(), hitOrder_.end());
  const size_t overlays = hitOrder_.size();
  CollectLive(false, hitOrder_);
  std::reverse(hitOrder_.begin() + static_cast<std::ptrdiff_t>(overlays), hitOrder_.end());
  // Stable, and without a buffer: an insertion sort by layer, highest first.
  for (size_t i = 1; i < hitOrder_.size(); ++i)
    for (size_t j = i; j > 0 && hitOrder_[j]->effectiveLayer() > hitOrder_[j - 1]->effectiveLayer(); --j)
      std::swap(hitOrder_[j], hitOrder_[j - 1]);
  return hitOrder_;
}

void CanvasRegistry::LayoutAll() {
  // Laying out never enables or disables a canvas, so the kept list holds throughout.
  layoutOrder_.clear();
  CollectLive(true, layoutOrder_);
  CollectLive(false, layoutOrder_);
  for (Canvas* canvas : layoutOrder_) canvas->LayoutIfNeeded();
}

void CanvasRegistry::AddScrollView(ScrollRect& view) {
  RemoveScrollView(view);
  scrollViews_.emplace_back(view);
}

void CanvasRegistry::RemoveScrollView(const ScrollRect& view) {
  std::erase_if(scrollViews_, [&](const Ref<ScrollRect>& held) { return !held || held.get() == &view; });
}

void CanvasRegistry::PlaceScrolledContent(const Canvas& canvas) {
  if (scrollViews_.empty()) return;
  // By index: putting content in place runs no game code, but stay safe if it grows.
  for (size_t i = 0; i < scrollViews_.size(); ++i) {
    ScrollRect* view = scrollViews_[i].get();
    if (view && view->isActiveAndEnabled() && view->canvasOf() == &canvas) view->ApplyPosition();
  }
}

}  // namespace qm
