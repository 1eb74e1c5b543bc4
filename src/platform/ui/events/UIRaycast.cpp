#include "platform/ui/events/UIRaycast.h"

#include <optional>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/events/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/RectMask2D.h"

namespace qm {
namespace {

bool MaskLetsThrough(const GameObject& object, const Vec2& screen) {
  const RectMask2D* mask = object.GetComponent<RectMask2D>();
  if (!mask || !mask->enabled()) return true;
  const RectTransform* area = object.GetComponent<RectTransform>();
  return !area || area->ContainsScreenPoint(screen);
}

GameObject* TopmostUnder(const GameObject& object, const Vec2& screen) {
  if (!object.activeInHierarchy() || !MaskLetsThrough(object, screen)) return nullptr;
  const auto& children = object.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if (GameObject* hit = TopmostUnder(**child, screen)) return hit;
  if (!IsRaycastTarget(object) || !CanvasGroup::BlocksRaycasts(object)) return nullptr;
  const RectTransform* area = object.GetComponent<RectTransform>();
  return area && area->ContainsScreenPoint(screen) ? const_cast<GameObject*>(&object) : nullptr;
}

// Whether the object is still under `root` and every mask from it up to the root lets the
// point through (the walk would have stopped at the first that does not).
bool ReachedThroughMasks(const GameObject& object, const GameObject& root, const Vec2& screen) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    if (!MaskLetsThrough(*at, screen)) return false;
    if (at == &root) return true;
  }
  return false;  // it has left this canvas since the list was gathered
}

}  // namespace

bool IsRaycastTarget(const GameObject& object) {
  for (const auto& component : object.components())
    if (const auto* target = ComponentAs<UIRaycastTarget>(component.get()); target && target->IsRaycastTarget())
      return true;
  return false;
}

GameObject* RaycastCanvas(Canvas& canvas, const Vec2& screen) {
  if (!canvas.isActiveAndEnabled()) return nullptr;
  const GameObject& root = canvas.gameObject();
  const std::vector<RaycastTargetList::Entry>& targets = canvas.raycastTargets().Under(root);
  // Every widget of the list is seen through the same outermost canvas, so one ray serves
  // them all; it is worked out at the first widget that takes touches (a world-space
  // canvas's ray goes through its camera).
  std::optional<Ray> ray;
  bool rayKnown = false;
  for (auto entry = targets.rbegin(); entry != targets.rend(); ++entry) {
    GameObject* object = entry->object.get();
    const RectTransform* area = entry->area.get();
    if (!object || !area || !IsRaycastTarget(*object)) continue;
    if (!rayKnown) {
      const RectTransform* rootArea = root.GetComponent<RectTransform>();
      const Canvas* outermost = rootArea ? rootArea->canvas() : &canvas;
      ray = outermost->PointerRay(screen);
      rayKnown = true;
    }
    if (!ray) return nullptr;
    if (!area->ContainsRay(*ray) || !object->activeInHierarchy() || !ReachedThroughMasks(*object, root, screen)) continue;
    if (CanvasGroup::BlocksRaycasts(*object)) return object;
  }
  return nullptr;
}

GameObject* RaycastCanvases(const CanvasRegistry& canvases, const Vec2& screen) {
  for (Canvas* canvas : canvases.canvasesInHitOrderScratch())
    if (GameObject* hit = RaycastCanvas(*canvas, screen)) return hit;
  return nullptr;
}

GameObject* RaycastCanvasByWalk(const Canvas& canvas, const Vec2& screen) {
  if (!canvas.isActiveAndEnabled()) return nullptr;
  return TopmostUnder(canvas.gameObject(), screen);
}

GameObject* RaycastCanvasesByWalk(const CanvasRegistry& canvases, const Vec2& screen) {
  for (const Canvas* canvas : canvases.canvasesInHitOrder())
    if (GameObject* hit = RaycastCanvasByWalk(*canvas, screen)) return hit;
  return nullptr;
}

}  // namespace qm
