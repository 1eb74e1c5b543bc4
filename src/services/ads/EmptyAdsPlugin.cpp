// EmptyAdsPlugin: logs what was asked of it, shows nothing.
#include "services/ads/EmptyAdsPlugin.h"

#include <utility>

#include "platform/base/Log.h"

namespace qm {

EmptyAdsPlugin::EmptyAdsPlugin() { Log::Info("Empty Ads plugin created"); }

void EmptyAdsPlugin::ShowBanner() { Log::Info("Empty Ads plugin Does Not support banner ads."); }

// Nothing is ready, so by the advert contract neither callback is called.
void EmptyAdsPlugin::ShowInterstitialAds(Callback /*startAction*/, Callback callback) {
  ShowInterstitialAds(std::move(callback));
}

void EmptyAdsPlugin::ShowStaticInterstitialAds(Callback /*startAction*/, Callback callback) {
  ShowStaticInterstitialAds(std::move(callback));
}

void EmptyAdsPlugin::ShowRewardedAds(Callback /*startAction*/, Callback callback) {
  ShowRewardedAds(std::move(callback));
}

void EmptyAdsPlugin::ShowInterstitialAds(Callback /*callback*/) {
  Log::Info("Empty Ads plugin show interstitial ad");
}

void EmptyAdsPlugin::ShowStaticInterstitialAds(Callback /*callback*/) {
  Log::Info("Empty Ads plugin show static interstitial ad");
}

void EmptyAdsPlugin::ShowRewardedAds(Callback /*callback*/) {
  Log::Info("Empty Ads plugin show rewarded ad");
}

void EmptyAdsPlugin::ShowTestingSuite() { Log::Info("Empty SDK doesn't have testing suite."); }

void EmptyAdsPlugin::requestRewardedAd() { Log::Info("Empty Ads plugin rewarded request"); }

void EmptyAdsPlugin::requestInterstitialAd() {
  Log::Info("Empty Ads plugin interestitial request");
}

}  // namespace qm
