// IAdsPlugin: the advert service every screen goes through (interstitials between rounds,
// rewarded videos that pay). Which network serves a build is the registry's choice.
//
// What callers may rely on: a rewarded video calls startAction(true) when it starts and
// then exactly one of callback(true) (watched: pay) or callback(false) (failed or skipped);
// an interstitial calls startAction(true) when it shows and callback(true) when closed.
// When nothing is ready, neither callback is ever called, so callers ask the
// availability first. A new show call replaces the pair of the previous one.
#pragma once

#include <functional>

namespace qm {

class IAdsPlugin {
 public:
  using Callback = std::function<void(bool)>;

  virtual ~IAdsPlugin() = default;

  virtual void ShowBanner() = 0;
  virtual void ShowInterstitialAds(Callback startAction, Callback callback) = 0;
  // The second interstitial kind, shown when a round is paused.
  virtual void ShowStaticInterstitialAds(Callback startAction, Callback callback) = 0;
  virtual void ShowRewardedAds(Callback startAction, Callback callback) = 0;
  virtual void ShowTestingSuite() = 0;
  virtual bool IsInterstitialAdAvailable() = 0;
  virtual bool IsRewardedAdAvailable() = 0;
  virtual void requestRewardedAd() = 0;
  virtual void requestInterstitialAd() = 0;
};

}  // namespace qm
