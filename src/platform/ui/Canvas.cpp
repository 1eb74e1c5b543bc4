/*
 * Sizes a canvas to the screen, lays out the widgets under it and turns screen points into rays.
 * Enabling registers the canvas and lays it out at once; after that LayoutIfNeeded refits an
 * overlay root on each call but reanchors widgets only when the dirty flag is set. Both paths end
 * by having the registry place scrolled content, which has to come after the anchors are applied.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/events/UIEventSystem.h"
#include "platform/ui/RectTransform.h"

namespace qm {
namespace {

// Each widget is reanchored before its descendants, so they follow a parent that is already up to
// date. Objects without a RectTransform are still walked through.
void ReanchorBelow(GameObject& object) {
  for (const auto& child : object.children()) {
    if (auto* widget = child->GetComponent<RectTransform>()) widget->Reanchor();
    ReanchorBelow(*child);
  }
}

}  // namespace

bool Canvas::isRootCanvas() const {
  for (const GameObject* at = gameObject().parent(); at; at = at->parent())
    if (at->GetComponent<Canvas>()) return false;
  return true;
}

Vec2 Canvas::screenSize() const {
  const Scene* owner = gameObject().scene();
  // Outside a scene the reference resolution stands in for the screen, which makes the screen-size
  // scale come out as 1.
  if (!owner) return referenceResolution;
  const Input& screen = owner->engine().input;
  return Vec2(static_cast<float>(screen.screenWidth()), static_cast<float>(screen.screenHeight()));
}

float Canvas::scaleFactor() const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor;
  const Vec2 screen = screenSize();
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  // Blended in log space, so a screen twice as wide and half as high meets halfway at 1.
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // For a 1080x2400 screen and a 1080x1920 reference, the width gives 0 and the height log2(1.25),
  // about 0.32; a match of 0.5 yields 2^0.16, about 1.12.
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

Camera* Canvas::eventCamera() const {
  if (isOverlay()) return nullptr;
  if (Camera* chosen = worldCamera.get()) return chosen;
  const Scene* owner = gameObject().scene();
  return owner ? Camera::main(owner->engine()) : nullptr;
}

std::optional<Ray> Canvas::PointerRay(const Vec2& screen) const {
  // World positions under an overlay are screen pixels, so the ray starts at the point itself, far
  // in front of the canvas, and runs along +z.
  if (isOverlay()) return Ray{Vec3(screen, -1.0e4f), Vec3(0.0f, 0.0f, 1.0f)};
  const Camera* camera = eventCamera();
  if (!camera) return std::nullopt;
  return camera->ScreenPointToRay(screen);
}

void Canvas::FitOverlayRootToScreen() {
  const Vec2 screen = screenSize();
  const float scale = scaleFactor();
  RectTransform& root = rectTransform();
  // The size is in canvas units: a 1440x2560 screen at scale 1.333 gives 1080x1920.
  root.sizeDelta = screen / scale;
  root.anchorMin = root.anchorMax = root.pivot = Vec2(0.5f);
  Transform& t = gameObject().transform();
  t.SetPosition(Vec3(screen * 0.5f, 0.0f));
  t.SetRotation(IdentityRotation());
  const Transform* up = t.parent();
  const Vec3 above = up ? up->lossyScale() : Vec3(1.0f);
  // Dividing by the parent's scale cancels it: a scale of 2 under a parent scaled 0.5 needs a
  // local scale of 4. A zero parent scale is left out of the division.
  t.localScale = Vec3(above.x != 0.0f ? scale / above.x : scale, above.y != 0.0f ? scale / above.y : scale,
                      above.z != 0.0f ? 1.0f / above.z : 1.0f);
}

void Canvas::Layout() {
  if (isOverlay() && isRootCanvas()) FitOverlayRootToScreen();
  rectTransform().Reanchor();
  ReanchorBelow(gameObject());
  // Cleared before scrolled content is placed, so a mark made during that step survives until the
  // next LayoutIfNeeded.
  layoutDirty_ = false;
  engine().System<CanvasRegistry>().PlaceScrolledContent(*this);
}

void Canvas::LayoutIfNeeded() {
  if (isOverlay() && isRootCanvas()) FitOverlayRootToScreen();  // marks the canvas when the screen changed
  if (layoutDirty_) {
    rectTransform().Reanchor();
    ReanchorBelow(gameObject());
    layoutDirty_ = false;
  }
  // Runs even when no widget was reanchored, so scroll positions are applied on every call.
  engine().System<CanvasRegistry>().PlaceScrolledContent(*this);
}

void Canvas::Awake() { rectTransform(); }

void Canvas::RemapReferences(const CloneMap& map) { map.Remap(worldCamera); }

DrawLayer Canvas::effectiveLayer() const {
  return isOverlay() && !OverThePicture(drawLayer) ? DrawLayer::Interface : drawLayer;
}

void Canvas::OnEnable() {
  raycastTargets_.MarkChanged();
  // The registry drops any earlier entry and appends this one, so a canvas enabled again goes on
  // top of others with equal order.
  engine().System<CanvasRegistry>().Add(*this);
  engine().System<UIEventSystem>();  // widgets on screen answer touches from now on
  Layout();
}

void Canvas::OnDisable() {
  // Only looks for an existing registry, and does nothing when there is none.
  if (auto* registry = engine().FindSystem<CanvasRegistry>()) registry->Remove(*this);
}

}  // namespace qm
