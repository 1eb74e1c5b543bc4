// Selectable: what buttons, toggles and sliders share. It is interactable or not (and
// so are all widgets under a canvas group that is not); it tints its target graphic
// with the colour of its state: normal, pressed (held down with the pointer over it)
// or disabled. A widget that is not interactable still stops touches.
#pragma once

#include "platform/base/Math.h"
#include "platform/engine/Component.h"
#include "platform/ui/events/PointerHandler.h"
#include "platform/ui/NotCopied.h"
#include "platform/ui/widgets/Graphic.h"

namespace qm {

struct ColorBlock {
  Vec4 normal{1.0f, 1.0f, 1.0f, 1.0f};
  Vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
  Vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public UIRaycastTarget, public PointerHandler {
 public:
  bool interactable = true;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // unset: the graphic on the same object

  // Its own flag and every canvas group above it.
  bool IsInteractable() const;
  bool isPressed() const;
  Vec4 CurrentTint() const;
  Graphic* tintedGraphic() const;

  bool IsRaycastTarget() const override { return isActiveAndEnabled(); }
  bool HandlesPress() const override { return true; }
  void OnPointerDown(const PointerEventData& pointer) override;
  void OnPointerUp(const PointerEventData& pointer) override;
  void OnPointerInside(bool inside) override { press_.value.inside = inside; }
  void OnDisable() override { press_.value = {}; }
  // A touch-taking component joining a widget already in a canvas changes its touch list.
  void OnHierarchyChanged() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  struct Press {
    bool down = false;
    bool inside = false;
  };
  NotCopied<Press> press_;
};

}  // namespace qm
