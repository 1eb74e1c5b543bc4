/*
 * Hands one rewarded video to the ads service, guarded by a shared busy flag that is set before
 * the call and cleared by the first end report.
 */
#include "economy/RewardedVideo.h"

#include "core/IAdsPlugin.h"

namespace qm {

RewardedVideo::Start RewardedVideo::Show(IAdsPlugin* ads, std::function<void()> onStart,
                                         std::function<void(bool)> onEnd) {
  if (*busy_) return Start::Busy;
  if (!ads || !ads->IsRewardedAdAvailable()) return Start::NotReady;
  *busy_ = true;
  // The end callback owns a share of the flag instead of using `this`, so a report that arrives
  // after this object is destroyed still has a valid flag to test.
  std::shared_ptr<bool> busy = busy_;
  ads->ShowRewardedAds(
      [onStart = std::move(onStart)](bool) {
        if (onStart) onStart();
      },
      [busy, onEnd = std::move(onEnd)](bool watched) {
        if (!*busy) return;  // a service that reports twice pays once
        *busy = false;
        if (onEnd) onEnd(watched);
      });
  return Start::Started;
}

}  // namespace qm
