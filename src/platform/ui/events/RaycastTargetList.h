// RaycastTargetList: the widgets of one canvas that a touch could land on, kept so a
// hit test looks at a short list instead of walking every widget of every canvas. It
// holds the active widgets under the canvas that have a rectangle and a component able
// to take touches (an image, a text, a button...), in the order a walk of the canvas
// meets them (parents before children, earlier siblings first), so the topmost is at
// the back. Whatever may change the list (a widget activated or deactivated, joining,
// leaving or moving in the canvas, a touch-taking component added) marks it, and it is
// gathered again before its next use. What can change between uses without a mark (a
// raycastTarget flag, an enabled flag, a canvas group, a mask, a widget gone) is asked
// of each entry at hit time.
#pragma once

#include <vector>

#include "platform/engine/Object.h"

namespace qm {

class GameObject;
class RectTransform;

class RaycastTargetList {
 public:
  struct Entry {
    Ref<GameObject> object;
    Ref<RectTransform> area;
  };

  RaycastTargetList() = default;
  // A copied canvas gathers its own widgets.
  RaycastTargetList(const RaycastTargetList&) {}
  RaycastTargetList& operator=(const RaycastTargetList&) {
    MarkChanged();
    return *this;
  }

  void MarkChanged() { stale_ = true; }
  bool stale() const { return stale_; }
  // The entries under `root`, gathered again first if the list was marked.
  const std::vector<Entry>& Under(const GameObject& root);

  // Marks the list of every canvas at or above the object.
  static void MarkCanvasesAbove(const GameObject& object);

 private:
  void Gather(const GameObject& object);

  std::vector<Entry> entries_;
  bool stale_ = true;
};

}  // namespace qm
