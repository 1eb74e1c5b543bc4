/*
 * Decides on which card a dragged list settles and moves it there over the following frames.
 * Update watches for the end of a drag, asks AfterDrag for the target card and then closes in on
 * it; Step skips the glide and jumps. Both keep restingAt_ current, because the next drag is
 * measured from it.
 */
#include "menus/shop/CardFlip.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/widgets/ScrollRect.h"

namespace qm {
namespace {

// The position as a fractional card index: 2.5 is half-way from the third card to the fourth.
float CardsAt(const std::vector<float>& stops, float position) {
  // Positions before the first card count as card 0, those past the last as the last card, so an
  // overscrolled list gives a valid index.
  if (stops.size() < 2 || position <= stops.front()) return 0.0f;
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    const float gap = stops[i + 1] - stops[i];
    if (position <= stops[i + 1])
      return static_cast<float>(i) + (gap > 0.0f ? (position - stops[i]) / gap : 0.0f);
  }
  return static_cast<float>(stops.size() - 1);
}

}  // namespace

int CardFlip::Nearest(const std::vector<float>& stops, float position) {
  int best = -1;
  float bestDistance = 0.0f;
  for (size_t i = 0; i < stops.size(); ++i) {
    const float distance = std::abs(stops[i] - position);
    // The strict comparison leaves a tie with the earlier card.
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  return best;
}

int CardFlip::AfterDrag(const std::vector<float>& stops, int from, float position) {
  if (stops.empty()) return -1;
  const int last = static_cast<int>(stops.size()) - 1;
  from = std::clamp(from, 0, last);
  const float moved = CardsAt(stops, position) - static_cast<float>(from);
  if (std::abs(moved) <= kFlipShare) return from;
  // With stops 0, 0.25, 0.5, 0.75 and 1 and a drag from card 1, letting go at 0.325 is 0.3 cards
  // on: rounding gives 0, raised to 1, so card 2. Letting go at 0.7 is 1.8 cards on, so card 3.
  const int cards = std::max(1, static_cast<int>(std::lround(std::abs(moved))));
  return std::clamp(from + (moved > 0.0f ? cards : -cards), 0, last);
}

void CardFlip::Update(ScrollRect& list, const std::vector<float>& stops, float unscaledDeltaTime) {
  const float position = list.horizontalNormalizedPosition();
  if (list.isDragging()) {
    if (!dragging_) {
      dragging_ = true;
      // The list may already have moved when the drag is first seen, so the start comes from the
      // last resting position.
      dragFrom_ = Nearest(stops, restingAt_);
      glideTo_.reset();
    }
    return;
  }
  if (dragging_) {
    dragging_ = false;
    list.StopMovement();  // the list comes to rest on a card, not wherever its glide ends
    const int to = AfterDrag(stops, dragFrom_, position);
    if (to >= 0) glideTo_ = stops[static_cast<size_t>(to)];
  }
  if (glideTo_) {
    // The clamp keeps a long frame from overshooting: 0.1 s would give a share of 1.4.
    const float share = std::clamp(kGlideRate * unscaledDeltaTime, 0.0f, 1.0f);
    float next = position + (*glideTo_ - position) * share;
    // A proportional glide only creeps closer, so the last bit is snapped.
    if (std::abs(*glideTo_ - next) < kArrived) {
      next = *glideTo_;
      glideTo_.reset();
    }
    list.SetHorizontalNormalizedPosition(next);
  }
  restingAt_ = list.horizontalNormalizedPosition();
}

void CardFlip::Reset() {
  dragging_ = false;
  dragFrom_ = -1;
  glideTo_.reset();
}

void CardFlip::Step(ScrollRect& list, const std::vector<float>& stops, int step) {
  // During a glide the step counts from the card being glided to, so quick presses add up.
  const int at = Nearest(stops, glideTo_.value_or(list.horizontalNormalizedPosition()));
  if (at < 0) return;
  const int next = std::clamp(at + step, 0, static_cast<int>(stops.size()) - 1);
  glideTo_.reset();
  list.StopMovement();
  list.SetHorizontalNormalizedPosition(stops[static_cast<size_t>(next)]);
  restingAt_ = list.horizontalNormalizedPosition();
}

}  // namespace qm
