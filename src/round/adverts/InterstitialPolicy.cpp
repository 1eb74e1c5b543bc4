/*
 * Decides when a full-screen advert may interrupt a round and shows it. Results adverts come at a
 * fixed interval of rounds, which the caller checks with DueAfter, while pause adverts skip that
 * test; both must pass Allowed. The callbacks freeze and unfreeze the round around the advert.
 */
#include "round/adverts/InterstitialPolicy.h"

#include "core/DataStorage.h"
#include "core/IAdsPlugin.h"
#include "platform/base/Log.h"
#include "round/GameManager.h"
#include "startup/Initialize.h"

namespace qm {
namespace {

// Start and end of an advert: the round freezes while it plays, whatever its outcome.
IAdsPlugin::Callback Freeze(GameManager& round) {
  // Holds a Ref and tests it, because the round may be gone by the time the advert reports back.
  return [self = Ref<GameManager>(round)](bool) {
    if (self) self->FreezeGame();
  };
}

IAdsPlugin::Callback UnFreeze(GameManager& round) {
  return [self = Ref<GameManager>(round)](bool) {
    if (self) self->UnFreezeGame();
  };
}

}  // namespace

bool InterstitialPolicy::DueAfter(int playedRound) const {
  const int interval = wiring_.interstitialAdsInterval;
  // An interval of 3 is due after rounds 3, 6 and 9. Testing for a positive value first also keeps
  // the remainder from dividing by zero.
  if (interval > 0) return playedRound % interval == 0;
  Log::Warning("round: interstitialAdsInterval is ", interval, "; no interstitial is considered");
  return false;
}

bool InterstitialPolicy::Allowed(int level) const {
  const int minLevel = wiring_.interstitialAdsMinLevelToShow;
  if (Initialize::FORCE_SHOW_ADS_ON || level >= minLevel) return true;
  Log::Info("Interstitial not shown: level index ", level, " is below ", minLevel, " and ads are not forced");
  return false;
}

void InterstitialPolicy::ShowOnPause(IAdsPlugin* ads, int level, GameManager& round) {
  if (!ads || !Allowed(level)) return;
  // Set before the plugin is called, so it already holds if a callback comes at once.
  isShowingInterstitialAd = true;
  ads->ShowStaticInterstitialAds(Freeze(round), UnFreeze(round));
}

void InterstitialPolicy::ShowAtResults(IAdsPlugin* ads, int level, GameManager& round) {
  if (!ads || !Allowed(level)) return;
  isShowingInterstitialAd = true;
  DataStorage::SaveLastInterstitialAdTime(LocalTime::Now());
  ads->ShowInterstitialAds(Freeze(round), UnFreeze(round));
}

}  // namespace qm
