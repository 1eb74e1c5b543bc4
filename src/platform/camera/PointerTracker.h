// PointerTracker: turns the frame's input into pointers: every touch by its finger id,
// or, while no finger touches, the mouse's primary button (id kMouseId) while it is held
// or was just released. A touch that began and ended between two frames is reported as
// going down and up in the same frame, so a quick tap is not lost.
#pragma once

#include <vector>

#include "platform/input/Input.h"
#include "platform/base/Math.h"

namespace qm {

struct PointerSample {
  int id = 0;
  Vec2 position{0.0f};  // pixels from the bottom-left
  Vec2 delta{0.0f};     // since the last frame
  bool wentDown = false;
  bool wentUp = false;
  bool canceled = false;  // released without meaning it (the system took the touch)
};

class PointerTracker {
 public:
  static constexpr int kMouseId = -1;

  // Call once a frame, after input is sampled.
  const std::vector<PointerSample>& Sample(const Input& input);
  const std::vector<PointerSample>& samples() const { return samples_; }

 private:
  void SampleTouches(const Input& input);
  void SampleMouse(const Input& input);

  std::vector<PointerSample> samples_;
  std::vector<int> held_;  // pointers down at the end of the last sample
  Vec2 lastMouse_{0.0f};
};

// The pointer with this id, or null.
const PointerSample* FindPointer(const std::vector<PointerSample>& samples, int id);

}  // namespace qm
