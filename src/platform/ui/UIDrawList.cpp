/*
 * Turns a canvas into a flat list of things to draw. After the layout is brought up to date, one
 * pass over the tree gathers the tints of the selectables and a second emits the items, because a
 * selectable may tint a graphic that the walk reaches before it. Parents come before their
 * children and siblings keep their order, so later items lie on top.
 */
#include "platform/ui/UIDrawList.h"

#include <limits>
#include <map>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/widgets/RectMask2D.h"
#include "platform/ui/widgets/Selectable.h"

namespace qm {
namespace {

using Tints = std::map<const Graphic*, Vec4>;

// Maps each tinted graphic to its widget's current tint. When two selectables name the same
// graphic, the one visited later wins.
void CollectTints(const GameObject& object, Tints& tints) {
  if (!object.activeInHierarchy()) return;
  for (const Selectable* widget : object.GetComponents<Selectable>())
    if (widget->isActiveAndEnabled())
      if (const Graphic* target = widget->tintedGraphic()) tints[target] = widget->CurrentTint();
  for (const auto& child : object.children()) CollectTints(*child, tints);
}

// Starting from opposite infinities lets the first corner set both bounds. A rotated mask
// therefore clips by its bounding box, not its exact outline.
Rect BoundsOf(const std::array<Vec3, 4>& corners) {
  constexpr float kFar = std::numeric_limits<float>::infinity();
  Vec2 lo(kFar), hi(-kFar);
  for (const Vec3& c : corners) {
    lo = glm::min(lo, Vec2(c));
    hi = glm::max(hi, Vec2(c));
  }
  return Rect::FromMinMax(lo, hi);
}

struct Walk {
  const Tints& tints;
  std::vector<UIDrawItem>& items;

  // The clip is passed by value, so a mask narrows it for its own graphics and descendants but not
  // for its siblings. An object without a RectTransform draws nothing itself, yet its children are
  // still visited.
  void Visit(const GameObject& object, std::optional<Rect> clip) {
    if (!object.activeInHierarchy()) return;
    const RectTransform* area = object.GetComponent<RectTransform>();
    if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled() && area) {
      const Rect own = BoundsOf(area->GetWorldCorners());
      clip = clip ? clip->Intersection(own) : own;
    }
    if (area)
      for (const Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->isActiveAndEnabled()) items.push_back(ItemFor(*graphic, *area, clip));
    for (const auto& child : object.children()) Visit(*child, clip);
  }

  UIDrawItem ItemFor(const Graphic& graphic, const RectTransform& area, const std::optional<Rect>& clip) const {
    Vec4 color = graphic.color;
    if (const auto tint = tints.find(&graphic); tint != tints.end()) color *= tint->second;
    // Alphas multiply: 0.5 after the tint, a fade of 0.5 and groups at 0.5 leave 0.125.
    color.a *= graphic.fadeAlpha * CanvasGroup::AlphaOf(graphic.gameObject());
    return UIDrawItem{&graphic, area.GetWorldCorners(), color, clip};
  }
};

}  // namespace

std::vector<UIDrawItem> CollectDrawItems(Canvas& canvas) {
  std::vector<UIDrawItem> items;
  if (!canvas.isActiveAndEnabled()) return items;
  // Must come before the walk, which reads corners that a pending layout could still move.
  canvas.LayoutIfNeeded();
  Tints tints;
  CollectTints(canvas.gameObject(), tints);
  Walk{tints, items}.Visit(canvas.gameObject(), std::nullopt);
  return items;
}

}  // namespace qm
