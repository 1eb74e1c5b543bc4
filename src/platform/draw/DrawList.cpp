/*
 * Keeps quads in the order they were added and sorts indices instead, so working out the drawing
 * order neither moves nor copies a quad.
 */
#include "platform/draw/DrawList.h"

#include <algorithm>
#include <numeric>

namespace qm {

Quad& DrawList::AddRect(const TextureRegion& region, Vec2 min, Vec2 max, Vec4 color, int layer, int sortingOrder) {
  Quad quad;
  quad.region = region;
  quad.corners = {Vec2(min.x, min.y), Vec2(max.x, min.y), Vec2(max.x, max.y), Vec2(min.x, max.y)};
  quad.color = color;
  quad.layer = layer;
  quad.sortingOrder = sortingOrder;
  quads_.push_back(quad);
  return quads_.back();
}

std::vector<size_t> DrawList::DrawingOrder() const {
  std::vector<size_t> order(quads_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Stability makes quads with equal keys fall back to the order they were added; a plain sort
  // could swap overlapping ones.
  std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
    const Quad& qa = quads_[a];
    const Quad& qb = quads_[b];
    if (qa.band != qb.band) return qa.band < qb.band;
    if (qa.layer != qb.layer) return qa.layer < qb.layer;
    if (qa.sortingOrder != qb.sortingOrder) return qa.sortingOrder < qb.sortingOrder;
    // Reversed against the other keys: depth 10 comes before depth 5. A NaN here would break the
    // strict ordering the sort requires.
    return qa.depth > qb.depth;
  });
  return order;
}

}  // namespace qm
