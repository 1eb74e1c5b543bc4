// RewardedVideo: one rewarded video at a time. While a video is under way a second press
// of the same offer does nothing; a video that fails or is skipped pays nothing. The pay
// and the end callbacks reach the caller only through what it hands in, so a screen that
// has gone by the time the video ends is never touched.
#pragma once

#include <functional>
#include <memory>

namespace qm {

class IAdsPlugin;

class RewardedVideo {
 public:
  enum class Start { Started, Busy, NotReady };

  // Shows a video when one is ready and none of this offer is under way. `onStart` runs
  // when it starts; `onEnd(watched)` once when it ends.
  Start Show(IAdsPlugin* ads, std::function<void()> onStart, std::function<void(bool watched)> onEnd);
  bool busy() const { return *busy_; }

 private:
  std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};

}  // namespace qm
