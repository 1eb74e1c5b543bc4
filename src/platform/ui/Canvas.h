// Canvas: the root of a tree of widgets. A screen-space overlay canvas covers the
// screen and is drawn last, above the world; its units are reference pixels, scaled to
// the real screen (scale with screen size: a 1080x1920 design fills any phone). Its
// transform is kept so that world positions under it are screen pixels. A world-space
// canvas lives in the world through its own transform (floating texts, hearts) and is
// seen, and touched, through a camera. Canvases draw in sorting order.
#pragma once

#include <optional>

#include "platform/base/Math.h"
#include "platform/camera/Ray.h"
#include "platform/engine/Component.h"
#include "platform/ui/DrawLayer.h"
#include "platform/ui/events/RaycastTargetList.h"

namespace qm {

class Camera;
class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public ComponentOf<Canvas> {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  // The band it is drawn and touched in (an overlay at least Interface), then its order there.
  DrawLayer drawLayer = DrawLayer::World;
  int sortingOrder = 0;  // higher draws on top
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080.0f, 1920.0f};
  // With scale with screen size: 0 fits the width, 1 the height, between blends them.
  float matchWidthOrHeight = 0.0f;
  float constantScaleFactor = 1.0f;  // with constant pixel size
  // A world-space canvas is touched through this camera, or the main camera if unset.
  Ref<Camera> worldCamera;

  bool isOverlay() const { return renderMode == CanvasRenderMode::ScreenSpaceOverlay; }
  DrawLayer effectiveLayer() const;
  bool isRootCanvas() const;
  Vec2 screenSize() const;  // pixels
  float scaleFactor() const;  // screen pixels per canvas unit, for an overlay
  RectTransform& rectTransform() const;
  Camera* eventCamera() const;  // null for an overlay

  // The ray a screen point casts: straight into the screen for an overlay, through the
  // event camera for a world-space canvas (none without a camera).
  std::optional<Ray> PointerRay(const Vec2& screen) const;

  // Brings the canvas up to date: an overlay root fits the screen, then every widget
  // under it follows its anchors.
  void Layout();
  // What the UI systems call each frame: an overlay root fits the screen, and the
  // widgets are laid out again only when something they follow changed since.
  void LayoutIfNeeded();
  void MarkLayoutDirty() { layoutDirty_ = true; }
  bool layoutDirty() const { return layoutDirty_; }
  // The widgets under this canvas a touch could land on (see RaycastTargetList).
  RaycastTargetList& raycastTargets() { return raycastTargets_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void FitOverlayRootToScreen();

  bool layoutDirty_ = true;
  RaycastTargetList raycastTargets_;
};

}  // namespace qm
