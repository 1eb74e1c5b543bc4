// Rect: an axis-aligned rectangle by its lower-left corner and size; widgets' local
// rectangles, screen rectangles of labels and clipping.
#pragma once

#include <algorithm>

#include "platform/base/Math.h"

namespace qm {

struct Rect {
  Vec2 min{0.0f};
  Vec2 size{0.0f};

  static Rect FromMinMax(const Vec2& lo, const Vec2& hi) { return Rect{lo, hi - lo}; }

  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  float width() const { return size.x; }
  float height() const { return size.y; }
  // Edges count as inside, so neighbouring widgets leave no gap between them.
  bool Contains(const Vec2& point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
  }
  // The overlap of two rectangles; empty (zero size) when they do not meet.
  Rect Intersection(const Rect& other) const {
    const Vec2 lo = glm::max(min, other.min);
    const Vec2 hi = glm::max(lo, glm::min(max(), other.max()));
    return FromMinMax(lo, hi);
  }
  bool operator==(const Rect& other) const { return min == other.min && size == other.size; }
};

}  // namespace qm
