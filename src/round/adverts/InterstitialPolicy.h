// InterstitialPolicy: when the round shows an interstitial advert. One is considered at the
// results of every interval-th round, and on pause; either shows only from the minimum level
// on, or always while adverts are forced. The round stands frozen while one plays.
#pragma once

namespace qm {

class GameManager;
class IAdsPlugin;

class InterstitialPolicy {
 public:
  struct Wiring {
    int interstitialAdsInterval = 3;
    int interstitialAdsMinLevelToShow = 3;
  };

  void Wire(Wiring wiring) { wiring_ = wiring; }

  // An interstitial was requested and focus has not changed since.
  bool isShowingInterstitialAd = false;

  // Whether the results of round `playedRound` consider one.
  bool DueAfter(int playedRound) const;
  // Each kind shows through `ads` when the level allows; a refusal is logged.
  void ShowAtResults(IAdsPlugin* ads, int level, GameManager& round);
  void ShowOnPause(IAdsPlugin* ads, int level, GameManager& round);

  const Wiring& wiring() const { return wiring_; }

 private:
  bool Allowed(int level) const;

  Wiring wiring_;
};

}  // namespace qm
