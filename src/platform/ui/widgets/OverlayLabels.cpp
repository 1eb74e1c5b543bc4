/*
 * Labels belong to the frame in which they were added: the first Add of a new frame drops the
 * older ones, and reading in a frame without any yields an empty list.
 */
#include "platform/ui/widgets/OverlayLabels.h"

#include "platform/engine/Engine.h"

namespace qm {

void OverlayLabels::Add(OverlayLabel label) {
  const int64_t now = engine().time.frameCount;
  if (frame_ != now) {
    labels_.clear();
    frame_ = now;
  }
  labels_.push_back(std::move(label));
}

const std::vector<OverlayLabel>& OverlayLabels::labels() const {
  static const std::vector<OverlayLabel> kNone;
  return frame_ == engine().time.frameCount ? labels_ : kNone;
}

}  // namespace qm
