// Image: a sprite drawn in a widget's rectangle. A filled image shows only part of its
// sprite: a fill amount of 0..1 reveals it horizontally, vertically or as a clock hand
// sweeping round (radial 360), from a chosen origin. FillShape gives the renderer the
// visible part as a polygon in 0..1 units of the rectangle, usable as texture
// coordinates too.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/ui/Rect.h"
#include "platform/ui/widgets/Graphic.h"

namespace qm {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
// radial 0 bottom, 1 right, 2 top, 3 left.

class Image : public ComponentOf<Image, Graphic> {
 public:
  std::string sprite;  // the sprite's name; empty draws a plain rectangle of the colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;  // radial only
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1

  // The visible part, a polygon in 0..1 units of the rectangle to draw as a triangle
  // fan around its first point; empty when nothing shows. A simple image shows all.
  std::vector<Vec2> FillShape() const;

  // Where a sprite of the given size is drawn inside `area`: the whole area, or with
  // preserveAspect the largest centred rectangle with the sprite's proportions.
  Rect DrawRect(const Rect& area, const Vec2& spriteSize) const;

 private:
  std::vector<Vec2> LinearFill() const;
  std::vector<Vec2> RadialFill() const;
  float fillAmount_ = 1.0f;
};

}  // namespace qm
