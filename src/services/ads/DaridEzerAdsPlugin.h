// DaridEzerAdsPlugin: the advert service over the DaridEzer network's SDK (here the local
// advert network with its house adverts). Interstitials are shown at one placement, the
// static interstitial and the splash at the empty one; rewarded videos load by themselves.
// The service keeps the last start and end callbacks given per advert kind and answers
// them from the network's events. Each stored callback is answered at most once: a second
// answer from the network, or a later show call that replaced it, pays nothing twice.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/IAdsPlugin.h"
#include "platform/standins/AdNetwork.h"

namespace qm {

class DaridEzerAdsPlugin : public IAdsPlugin {
 public:
  // The game's account at the network.
  static constexpr const char* APP_ID = "QMINKBOLTHOUSEAD";
  static constexpr const char* CHANNEL_ID = "QMDSK1";
  static constexpr const char* INTERSTITIAL_SLOTID = "ROUNDEND";
  static constexpr const char* SPLASH_SLOTID = "";
  static constexpr const char* PAUSE_ADS_SLOTID = "";

  // Subscribes its handlers and initialises the SDK at once.
  explicit DaridEzerAdsPlugin(AdNetwork& sdk = AdNetwork::Shared());
  ~DaridEzerAdsPlugin() override;

  Callback rewardedAdsFinishCallback;
  Callback rewardedAdsStartAction;
  Callback interstitialAdStartAction;
  Callback interstitialAdFinishAction;

  void ShowBanner() override {}
  void ShowInterstitialAds(Callback startAction, Callback callback) override;
  void ShowStaticInterstitialAds(Callback startAction, Callback callback) override;
  void ShowRewardedAds(Callback startAction, Callback callback) override;
  // The SDK has no testing suite: reported as not implemented, nothing opens.
  void ShowTestingSuite() override;
  bool IsInterstitialAdAvailable() override;
  bool IsInterstitialAdAvailable(const std::string& slotID);
  bool IsRewardedAdAvailable() override;
  void requestRewardedAd() override;
  void requestInterstitialAd() override;
  void showSplash();
  // Unsubscribes the interstitial, splash and rewarded handlers (the banner ones stay).
  void removeDelegates();

 private:
  void setupDelegates();
  void init();
  void showInterstitial();
  void showStaticInterstitial();
  void showRewardVideoAD();
  void loadInterstitial();
  void loadStaticInterstitial();
  void Subscribe(AdEvent event, void (DaridEzerAdsPlugin::*handler)(const AdEventArgs&));

  void interstitialLoadSuccess(const AdEventArgs& e);
  void interstitialLoadFailed(const AdEventArgs& e);
  void interstitialADPresent(const AdEventArgs& e);
  void interstitialADClick(const AdEventArgs& e);
  void interstitialADDismiss(const AdEventArgs& e);
  void splashADClick(const AdEventArgs& e);
  void splashDismiss(const AdEventArgs& e);
  void splashPresentSuccess(const AdEventArgs& e);
  void splashPresentFail(const AdEventArgs& e);
  void rewardVideoADPresentSuccess(const AdEventArgs& e);
  void rewardVideoPresentComplete(const AdEventArgs& e);
  void rewardVideoADPresentFail(const AdEventArgs& e);
  void rewardVideoADPresentSkip(const AdEventArgs& e);
  void bannerBeClicked(const AdEventArgs& e);
  void bannerLoadFailed(const AdEventArgs& e);
  void bannerLoadComplete(const AdEventArgs& e);
  void bannerPresentScreenDismissed(const AdEventArgs& e);

  AdNetwork& sdk_;
  std::vector<std::pair<AdEvent, int>> subscriptions_;
};

}  // namespace qm
