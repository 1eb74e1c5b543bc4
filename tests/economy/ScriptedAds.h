// A scripted advert service: the test says whether a rewarded video is ready and when the
// one under way ends, and how.
#pragma once

#include <utility>

#include "core/IAdsPlugin.h"

namespace qm::test {

class ScriptedAds : public IAdsPlugin {
 public:
  bool rewardedReady = true;
  int rewardedShown = 0;
  int rewardedRequested = 0;

  // Ends the video under way: calls its end callback once.
  void Finish(bool watched) {
    Callback end = std::move(end_);
    end_ = nullptr;
    if (end) end(watched);
  }
  bool underWay() const { return static_cast<bool>(end_); }

  void ShowRewardedAds(Callback startAction, Callback callback) override {
    if (!rewardedReady) return;
    ++rewardedShown;
    end_ = std::move(callback);
    if (startAction) startAction(true);
  }
  bool IsRewardedAdAvailable() override { return rewardedReady; }
  void requestRewardedAd() override { ++rewardedRequested; }

  void ShowBanner() override {}
  void ShowInterstitialAds(Callback, Callback) override {}
  void ShowStaticInterstitialAds(Callback, Callback) override {}
  void ShowTestingSuite() override {}
  bool IsInterstitialAdAvailable() override { return false; }
  void requestInterstitialAd() override {}

 private:
  Callback end_;
};

}  // namespace qm::test
