// Graphic: a widget that draws something (an image, a text) in its rectangle. It has a
// colour, may stop touches (raycastTarget), and can be faded by the widget that owns it
// (a toggle hides its check mark this way) without touching the colour designers chose.
#pragma once

#include "platform/base/Math.h"
#include "platform/engine/Component.h"
#include "platform/ui/events/PointerHandler.h"

namespace qm {

class RectTransform;

class Graphic : public Component, public UIRaycastTarget {
 public:
  Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  bool raycastTarget = true;
  float fadeAlpha = 1.0f;  // set by an owning widget; multiplies the colour's alpha

  bool IsRaycastTarget() const override { return raycastTarget && isActiveAndEnabled(); }
  RectTransform* rectTransform() const;
  // A touch-taking component joining a widget already in a canvas changes its touch list.
  void OnHierarchyChanged() override;
};

}  // namespace qm
