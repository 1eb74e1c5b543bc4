// CardFlip: how a card list of the item selection screen comes to rest. The list is dragged
// freely; when the finger lets go, a drag of more than a fifth of the way to the next card
// flips on to it (or on by as many cards as the drag went, for a long one), a shorter drag
// springs back to the card it started from, and the list then glides there. The wheel and
// the keys jump straight to a card, which also ends any glide.
#pragma once

#include <optional>
#include <vector>

namespace qm {

class ScrollRect;

class CardFlip {
 public:
  static constexpr float kFlipShare = 0.2f;    // of the way from one card to the next
  static constexpr float kGlideRate = 14.0f;   // share of the way left covered per second
  static constexpr float kArrived = 1e-4f;     // normalised position

  // Once a frame while the list is shown. `stops` are the cards' scroll positions, in
  // card order (ascending).
  void Update(ScrollRect& list, const std::vector<float>& stops, float unscaledDeltaTime);
  // Puts the list at once on the card `step` cards on from the one in the middle.
  void Step(ScrollRect& list, const std::vector<float>& stops, int step);
  // Forgets a drag or a glide under way: the list was closed, or put on a card by the screen.
  void Reset();
  bool gliding() const { return glideTo_.has_value(); }

  // The card nearest a scroll position; -1 with no cards.
  static int Nearest(const std::vector<float>& stops, float position);
  // Where a drag that started on card `from` and was let go at `position` comes to rest.
  static int AfterDrag(const std::vector<float>& stops, int from, float position);

 private:
  bool dragging_ = false;
  float restingAt_ = 0.0f;  // the position before the drag began
  int dragFrom_ = -1;
  std::optional<float> glideTo_;
};

}  // namespace qm
