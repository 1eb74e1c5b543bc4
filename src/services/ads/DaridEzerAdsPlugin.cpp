// DaridEzerAdsPlugin: the bridge calls and the answers to the network's events.
#include "services/ads/DaridEzerAdsPlugin.h"

#include <utility>

#include "core/PluginManager.h"
#include "platform/base/Log.h"

namespace qm {
namespace {

// A stored callback answers once; whatever the network says after that goes nowhere.
void Answer(IAdsPlugin::Callback& stored, bool value) {
  // Takes the callback out of its slot before calling it, because the callback may itself show
  // another advert and store a new one there; clearing the slot afterwards would wipe that new
  // callback. An empty slot is skipped, so a repeated event has no effect.
  IAdsPlugin::Callback callback = std::move(stored);
  // A moved-from callable need not be empty, so the slot is cleared explicitly.
  stored = nullptr;
  if (callback) callback(value);
}

}  // namespace

// Handlers are subscribed before the SDK is initialised, so an event raised during initialisation
// already reaches them. The network is held by reference and must outlive the plugin, whose
// destructor still uses it.
DaridEzerAdsPlugin::DaridEzerAdsPlugin(AdNetwork& sdk) : sdk_(sdk) {
  Log::Info("Initializing Zavaz Iduz Ads");
  setupDelegates();
  init();
}

// Each subscribed handler holds this object's address, so those still registered must be taken off
// before the object goes. Pairs dropped by removeDelegates have left the list and are not
// unsubscribed twice.
DaridEzerAdsPlugin::~DaridEzerAdsPlugin() {
  for (const auto& [event, id] : subscriptions_) sdk_.Unsubscribe(event, id);
}

// Binds the member handler to this object and keeps the id the network returns beside its event,
// since Unsubscribe needs both.
void DaridEzerAdsPlugin::Subscribe(AdEvent event, void (DaridEzerAdsPlugin::*handler)(const AdEventArgs&)) {
  subscriptions_.emplace_back(event, sdk_.Subscribe(event, [this, handler](const AdEventArgs& e) { (this->*handler)(e); }));
}

void DaridEzerAdsPlugin::setupDelegates() {
  Subscribe(AdEvent::InterstitialLoaded, &DaridEzerAdsPlugin::interstitialLoadSuccess);
  Subscribe(AdEvent::InterstitialLoadFailed, &DaridEzerAdsPlugin::interstitialLoadFailed);
  Subscribe(AdEvent::InterstitialPresented, &DaridEzerAdsPlugin::interstitialADPresent);
  Subscribe(AdEvent::InterstitialClicked, &DaridEzerAdsPlugin::interstitialADClick);
  Subscribe(AdEvent::InterstitialDismissed, &DaridEzerAdsPlugin::interstitialADDismiss);
  Subscribe(AdEvent::SplashClicked, &DaridEzerAdsPlugin::splashADClick);
  Subscribe(AdEvent::SplashDismissed, &DaridEzerAdsPlugin::splashDismiss);
  Subscribe(AdEvent::SplashPresented, &DaridEzerAdsPlugin::splashPresentSuccess);
  Subscribe(AdEvent::SplashFailed, &DaridEzerAdsPlugin::splashPresentFail);
  Subscribe(AdEvent::RewardVideoPresented, &DaridEzerAdsPlugin::rewardVideoADPresentSuccess);
  Subscribe(AdEvent::RewardVideoCompleted, &DaridEzerAdsPlugin::rewardVideoPresentComplete);
  Subscribe(AdEvent::RewardVideoFailed, &DaridEzerAdsPlugin::rewardVideoADPresentFail);
  Subscribe(AdEvent::RewardVideoSkipped, &DaridEzerAdsPlugin::rewardVideoADPresentSkip);
  Subscribe(AdEvent::BannerClicked, &DaridEzerAdsPlugin::bannerBeClicked);
  Subscribe(AdEvent::BannerLoadFailed, &DaridEzerAdsPlugin::bannerLoadFailed);
  Subscribe(AdEvent::BannerLoaded, &DaridEzerAdsPlugin::bannerLoadComplete);
  Subscribe(AdEvent::BannerDismissed, &DaridEzerAdsPlugin::bannerPresentScreenDismissed);
}

// Compacts the list in place: banner pairs are copied down to `keep`, the others are unsubscribed,
// and the erase cuts off the tail. For banner, splash, banner, the first and third pairs end at
// positions 0 and 1. `keep` cannot pass the pair being read, so no unread pair is overwritten.
void DaridEzerAdsPlugin::removeDelegates() {
  auto keep = subscriptions_.begin();
  for (auto& subscription : subscriptions_) {
    const AdEvent event = subscription.first;
    const bool banner = event == AdEvent::BannerClicked || event == AdEvent::BannerLoadFailed ||
                        event == AdEvent::BannerLoaded || event == AdEvent::BannerDismissed;
    if (banner) {
      *keep++ = subscription;
    } else {
      sdk_.Unsubscribe(event, subscription.second);
    }
  }
  subscriptions_.erase(keep, subscriptions_.end());
}

void DaridEzerAdsPlugin::init() { sdk_.Initialize(APP_ID, CHANNEL_ID); }

// ---- showing ----

void DaridEzerAdsPlugin::ShowInterstitialAds(Callback startAction, Callback callback) {
  // Both callbacks are stored before the network is asked to show, so an event raised inside that
  // call finds them. An earlier pair that is still waiting is replaced and gets no answer.
  interstitialAdStartAction = std::move(startAction);
  interstitialAdFinishAction = std::move(callback);
  showInterstitial();
}

// Uses the same pair of slots as ShowInterstitialAds, and the event handlers do not look at the
// placement before answering, so only the latest of the two calls has its callbacks waiting.
void DaridEzerAdsPlugin::ShowStaticInterstitialAds(Callback startAction, Callback callback) {
  interstitialAdStartAction = std::move(startAction);
  interstitialAdFinishAction = std::move(callback);
  showStaticInterstitial();
}

void DaridEzerAdsPlugin::ShowRewardedAds(Callback startAction, Callback callback) {
  rewardedAdsFinishCallback = std::move(callback);
  rewardedAdsStartAction = std::move(startAction);
  showRewardVideoAD();
}

// If the placement is not ready, nothing is shown and no callback runs here; the pair stays stored
// until another show replaces it or an interstitial event answers it.
void DaridEzerAdsPlugin::showInterstitial() {
  Log::Info("show interstitial");
  if (sdk_.IsInterstitialReady(INTERSTITIAL_SLOTID)) {
    Log::Info("interstitial is ready");
    sdk_.ShowInterstitial(INTERSTITIAL_SLOTID);
  } else {
    Log::Info("interstitial is not ready.");
  }
}

void DaridEzerAdsPlugin::showStaticInterstitial() {
  Log::Info("show interstitial");
  if (sdk_.IsInterstitialReady(PAUSE_ADS_SLOTID)) {
    Log::Info("interstitial is ready");
    sdk_.ShowInterstitial(PAUSE_ADS_SLOTID);
  } else {
    Log::Info("interstitial is not ready.");
  }
}

void DaridEzerAdsPlugin::showRewardVideoAD() {
  Log::Info("showRewardVideo...");
  // With no video ready, neither callback runs, not even with false; callers learn of this
  // beforehand from IsRewardedAdAvailable.
  if (sdk_.IsRewardedVideoReady()) sdk_.ShowRewardedVideo();
}

void DaridEzerAdsPlugin::showSplash() {
  Log::Info("showSplash...");
  sdk_.ShowSplash(SPLASH_SLOTID);
}

void DaridEzerAdsPlugin::ShowTestingSuite() {
  Log::Error("DaridEzer ads: the testing suite is not implemented by this SDK");
}

// ---- readiness and loading ----

bool DaridEzerAdsPlugin::IsInterstitialAdAvailable() { return sdk_.IsInterstitialReady(INTERSTITIAL_SLOTID); }

bool DaridEzerAdsPlugin::IsInterstitialAdAvailable(const std::string& slotID) { return sdk_.IsInterstitialReady(slotID); }

bool DaridEzerAdsPlugin::IsRewardedAdAvailable() { return sdk_.IsRewardedVideoReady(); }

void DaridEzerAdsPlugin::requestRewardedAd() { Log::Info("DaridEzer rewarded ads requested automatically."); }

// Asks only for placements that are not ready, so a repeated call does not reload an advert
// already waiting. interstitialADDismiss calls it to line up the next one.
void DaridEzerAdsPlugin::requestInterstitialAd() {
  if (!sdk_.IsInterstitialReady(INTERSTITIAL_SLOTID)) loadInterstitial();
  // Only the iOS channel has a placement for the pause advert.
  if (PluginManager::targetAppStore == TargetAppstore::DaridEzer_iOS && !sdk_.IsInterstitialReady(PAUSE_ADS_SLOTID))
    loadStaticInterstitial();
}

void DaridEzerAdsPlugin::loadInterstitial() {
  Log::Info("loadInterstitial...");
  sdk_.LoadInterstitial(INTERSTITIAL_SLOTID);
}

void DaridEzerAdsPlugin::loadStaticInterstitial() {
  Log::Info("load_Static_Interstitial...");
  sdk_.LoadInterstitial(PAUSE_ADS_SLOTID);
}

// ---- the network's events ----

void DaridEzerAdsPlugin::interstitialLoadSuccess(const AdEventArgs& e) {
  Log::Info("Interstitial Load Success. - ", e.placement);
}

void DaridEzerAdsPlugin::interstitialLoadFailed(const AdEventArgs& e) {
  Log::Info("Interstitial Load Failed. - ", e.placement, " ---- ", e.reason);
}

void DaridEzerAdsPlugin::interstitialADPresent(const AdEventArgs& e) {
  Log::Info("Interstitial Ad Present. - ", e.placement);
  Answer(interstitialAdStartAction, true);
}

void DaridEzerAdsPlugin::interstitialADClick(const AdEventArgs& e) { Log::Info("Interstitial Ad Click. - ", e.placement); }

void DaridEzerAdsPlugin::interstitialADDismiss(const AdEventArgs& e) {
  Log::Info("Interstitial Ad Dismiss. - ", e.placement);
  // The end callback runs before the reload, so if it shows another advert itself, the readiness
  // checks that follow see the state after that show.
  Answer(interstitialAdFinishAction, true);
  requestInterstitialAd();
}

void DaridEzerAdsPlugin::splashADClick(const AdEventArgs& e) { Log::Info("splashADClick,slotID:", e.placement); }

void DaridEzerAdsPlugin::splashDismiss(const AdEventArgs& e) { Log::Info("splashDismiss,slotID:", e.placement); }

void DaridEzerAdsPlugin::splashPresentSuccess(const AdEventArgs& e) {
  Log::Info("splashPresentSuccess,slotID:", e.placement);
}

void DaridEzerAdsPlugin::splashPresentFail(const AdEventArgs& e) {
  Log::Info("splashPresentFail,slotID:", e.placement, ",reason:", e.reason);
}

// Answers only the start callback; the finish callback stays stored until the video completes,
// fails or is skipped.
void DaridEzerAdsPlugin::rewardVideoADPresentSuccess(const AdEventArgs& /*e*/) {
  Answer(rewardedAdsStartAction, true);
  Log::Info("rewardVideoADPresentSuccess");
}

// The only rewarded event that answers the finish callback with true. The start callback is
// dropped first, so one whose present event did not arrive cannot run after the end. If a skip
// follows a completion, it finds the slot empty, and the caller gets true without a later false.
void DaridEzerAdsPlugin::rewardVideoPresentComplete(const AdEventArgs& /*e*/) {
  rewardedAdsStartAction = nullptr;
  Answer(rewardedAdsFinishCallback, true);
  Log::Info("rewardVideoPresentComplete...");
}

// A failed video ends the request with false, so the caller is released without a reward.
void DaridEzerAdsPlugin::rewardVideoADPresentFail(const AdEventArgs& e) {
  rewardedAdsStartAction = nullptr;
  Answer(rewardedAdsFinishCallback, false);
  Log::Info("rewardVideoADPresentFail,reason:", e.reason);
}

void DaridEzerAdsPlugin::rewardVideoADPresentSkip(const AdEventArgs& /*e*/) {
  rewardedAdsStartAction = nullptr;
  Answer(rewardedAdsFinishCallback, false);
  Log::Info("rewardVideoADPresentSkip");
}

void DaridEzerAdsPlugin::bannerBeClicked(const AdEventArgs& e) { Log::Info("bannerBeClicked,slotID: ", e.placement); }

void DaridEzerAdsPlugin::bannerLoadFailed(const AdEventArgs& e) {
  Log::Info("bannerLoadFailed, slotID: ", e.placement, ", reason: ", e.reason);
}

void DaridEzerAdsPlugin::bannerLoadComplete(const AdEventArgs& e) {
  Log::Info("bannerLoadComplete,slotID: ", e.placement);
}

void DaridEzerAdsPlugin::bannerPresentScreenDismissed(const AdEventArgs& e) {
  Log::Info("bannerPresentScreenDismissed,slotID: ", e.placement);
}

}  // namespace qm
