// EmptyAdsPlugin: the advert service of a build with no advert network. Nothing is ever
// ready, so the show operations only log and call nothing back; callers that ask the
// availability first (as they must) never get that far.
#pragma once

#include <string>

#include "core/IAdsPlugin.h"

namespace qm {

class EmptyAdsPlugin : public IAdsPlugin {
 public:
  EmptyAdsPlugin();

  void ShowBanner() override;
  void ShowInterstitialAds(Callback startAction, Callback callback) override;
  void ShowStaticInterstitialAds(Callback startAction, Callback callback) override;
  void ShowRewardedAds(Callback startAction, Callback callback) override;
  void ShowInterstitialAds(Callback callback);
  void ShowStaticInterstitialAds(Callback callback);
  void ShowRewardedAds(Callback callback);
  void ShowTestingSuite() override;
  bool IsInterstitialAdAvailable() override { return isInterstitialAdAvailable; }
  bool IsRewardedAdAvailable() override { return isRewardedAdAvailable; }
  void requestRewardedAd() override;
  void requestInterstitialAd() override;

  std::string interstitialZoneID;
  std::string rewardedZoneID;
  bool isInterstitialAdAvailable = false;
  bool isRewardedAdAvailable = false;
};

}  // namespace qm
