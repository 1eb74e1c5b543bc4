// TextAnchor: where a text sits inside its rectangle, one of nine positions.
#pragma once

#include "platform/base/Math.h"

namespace qm {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// The anchor as fractions of the rectangle from its lower-left corner: (0, 1) upper left.
inline Vec2 AnchorFraction(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  return Vec2(static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f);
}

}  // namespace qm
