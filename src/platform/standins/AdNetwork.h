// AdNetwork: the local stand-in for an advertising network's SDK. It offers what such an
// SDK's bridge offers a game: initialise with an application and a channel id, readiness and
// load per placement, show an interstitial or a splash at a placement, a rewarded video
// that loads by itself, and event handlers subscribed per event kind. Its adverts are the
// game's own house adverts: which card to draw is the game's business; the network only
// says that an advert of a kind is on screen, for how long, and which creative it picked.
//
// Nothing happens behind the game's back: time moves only through Advance (real seconds,
// the frame's unscaled time) and events wait in a queue until DeliverEvents, which the
// frame calls on the main thread, so handlers run between the game's own steps. Loads take
// loadSeconds; fill, failures and skips are drawn from the network's own generator, seeded
// from the run's seed, so a seed replays the same adverts.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Random.h"
#include "platform/standins/AdNetworkSettings.h"

namespace qm {

enum class AdEvent {
  InterstitialLoaded,      // placement
  InterstitialLoadFailed,  // placement, reason
  InterstitialPresented,   // placement
  InterstitialClicked,     // placement
  InterstitialDismissed,   // placement
  InterstitialShowFailed,  // placement, reason
  SplashClicked,           // placement
  SplashDismissed,         // placement
  SplashPresented,         // placement
  SplashFailed,            // placement, reason
  RewardVideoPresented,
  RewardVideoCompleted,
  RewardVideoFailed,  // reason
  RewardVideoSkipped,
  BannerClicked,      // placement
  BannerLoadFailed,   // placement, reason
  BannerLoaded,       // placement
  BannerDismissed,    // placement
  Count
};

struct AdEventArgs {
  std::string placement;
  std::string reason;
};

enum class AdKind { Interstitial, Splash, RewardedVideo };

class AdNetwork {
 public:
  using Handler = std::function<void(const AdEventArgs&)>;

  // What is on screen now.
  struct Showing {
    AdKind kind = AdKind::Interstitial;
    std::string placement;
    uint32_t creative = 0;  // the network's pick; the game maps it onto one of its cards
    double elapsed = 0.0;   // real seconds on screen
    double length = 0.0;    // it ends by itself after this long
    double controlAfter = 0.0;  // the close or skip control appears after this long
    bool controlShown() const { return elapsed >= controlAfter; }
    double remaining() const { return length > elapsed ? length - elapsed : 0.0; }
  };

  // The process's network, the one the game's advert service talks to.
  static AdNetwork& Shared();

  AdNetwork() = default;
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  // Forgets everything (adverts, handlers, the initialisation) and starts over.
  void Configure(const AdNetworkSettings& settings, uint64_t seed);
  const AdNetworkSettings& settings() const { return settings_; }

  // The bridge. Everything but subscribing is refused (and logged) before Initialize.
  void Initialize(const std::string& applicationId, const std::string& channelId);
  bool initialized() const { return initialized_; }
  bool IsInterstitialReady(const std::string& placement) const;
  void LoadInterstitial(const std::string& placement);
  void ShowInterstitial(const std::string& placement);
  void ShowSplash(const std::string& placement);
  bool IsRewardedVideoReady() const { return rewarded_.ready; }
  void ShowRewardedVideo();
  int Subscribe(AdEvent event, Handler handler);
  void Unsubscribe(AdEvent event, int handlerId);
  int subscriberCount(AdEvent event) const;

  // The frame's side.
  void Advance(double realSeconds);
  void DeliverEvents();

  // The viewer's side: the card's controls.
  const std::optional<Showing>& showing() const { return showing_; }
  // Closes an interstitial or splash once its control is shown; false otherwise.
  bool Close();
  // Skips a rewarded video once its control is shown; false otherwise.
  bool Skip();
  void Click();
  // An event from outside the network's own course, delivered like the others: what the
  // bridge of a real SDK would forward, or a misbehaving one repeating itself (tests).
  void Inject(AdEvent event, AdEventArgs args = {}) { Queue(event, std::move(args)); }

 private:
  struct Load {
    bool loading = false;
    bool ready = false;
    double dueIn = 0.0;
  };

  bool Refuse(const char* operation) const;
  void Queue(AdEvent event, AdEventArgs args = {});
  void AdvanceLoads(double seconds);
  void AdvanceShowing(double seconds);
  void StartRewardedLoad(double after);
  void EndShowing(AdEvent event);
  bool Draw(float chance);

  AdNetworkSettings settings_;
  Random random_{1};
  bool initialized_ = false;
  std::map<std::string, Load> interstitials_;
  Load rewarded_;
  std::optional<Showing> showing_;
  bool viewerSkips_ = false;
  std::deque<std::pair<AdEvent, AdEventArgs>> queue_;
  std::array<std::map<int, Handler>, static_cast<size_t>(AdEvent::Count)> handlers_;
  int nextHandler_ = 1;
};

}  // namespace qm
