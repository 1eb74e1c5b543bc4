/*
 * Finds the object that takes a touch at a screen point. Each canvas is searched in the reverse of
 * drawing order, last child first and children before their parent, so the first hit is the one
 * seen on top. The search across canvases follows the registry's hit order and stops at the first
 * canvas with a hit.
 */
#include "platform/ui/UIRaycast.h"

#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace qm {
namespace {

// A disabled mask, or one on an object without a rectangle, holds nothing back. Otherwise a point
// outside it rules out the object and its whole subtree.
bool MaskLetsThrough(const GameObject& object, const Vec2& screen) {
  const RectMask2D* mask = object.GetComponent<RectMask2D>();
  if (!mask || !mask->enabled()) return true;
  const RectTransform* area = object.GetComponent<RectTransform>();
  return !area || area->ContainsScreenPoint(screen);
}

GameObject* TopmostUnder(const GameObject& object, const Vec2& screen) {
  if (!object.activeInHierarchy() || !MaskLetsThrough(object, screen)) return nullptr;
  const auto& children = object.children();
  // Children are tried before the object's own rectangle is tested, so one that sticks out of its
  // parent can still be hit.
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if (GameObject* hit = TopmostUnder(**child, screen)) return hit;
  // A null here lets the search go on to whatever lies below, so objects that take no touches are
  // see-through.
  if (!IsRaycastTarget(object) || !CanvasGroup::BlocksRaycasts(object)) return nullptr;
  const RectTransform* area = object.GetComponent<RectTransform>();
  return area && area->ContainsScreenPoint(screen) ? const_cast<GameObject*>(&object) : nullptr;
}

}  // namespace

bool IsRaycastTarget(const GameObject& object) {
  for (const auto& component : object.components())
    if (const auto* target = ComponentAs<UIRaycastTarget>(component.get()); target && target->IsRaycastTarget())
      return true;
  return false;
}

GameObject* RaycastCanvas(const Canvas& canvas, const Vec2& screen) {
  if (!canvas.isActiveAndEnabled()) return nullptr;
  return TopmostUnder(canvas.gameObject(), screen);
}

GameObject* RaycastCanvases(const CanvasRegistry& canvases, const Vec2& screen) {
  for (const Canvas* canvas : canvases.canvasesInHitOrderScratch())
    if (GameObject* hit = RaycastCanvas(*canvas, screen)) return hit;
  return nullptr;
}

}  // namespace qm
