// AdNetwork: loads, shows and their events, on the network's own clock.
#include "platform/standins/AdNetwork.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace qm {
namespace {
// Handlers may ask for more (a dismissed interstitial asks for the next one); a network
// that keeps answering itself is cut off rather than followed for ever.
constexpr int kMaxEventsPerDelivery = 256;
}  // namespace

AdNetwork& AdNetwork::Shared() {
  // Never destroyed: the services registered with it live until the very end of the process.
  static AdNetwork* network = new AdNetwork();
  return *network;
}

// The handler counter is the one thing not reset: an id handed out before this call can never
// match a later subscription, so a late Unsubscribe with it does no harm. No load runs until
// Initialize is called again.
void AdNetwork::Configure(const AdNetworkSettings& settings, uint64_t seed) {
  settings_ = settings;
  random_.InitState(seed);
  initialized_ = false;
  interstitials_.clear();
  rewarded_ = {};
  showing_.reset();
  viewerSkips_ = false;
  queue_.clear();
  for (auto& handlers : handlers_) handlers.clear();
}

void AdNetwork::Initialize(const std::string& applicationId, const std::string& channelId) {
  if (initialized_) {
    Log::Warning("advert network: initialised again (", applicationId, "); the first one stands");
    return;
  }
  initialized_ = true;
  Log::Info("advert network: initialised for application ", applicationId, ", channel ", channelId);
  StartRewardedLoad(settings_.loadSeconds);  // rewarded videos load by themselves
}

// True means the caller must return at once.
bool AdNetwork::Refuse(const char* operation) const {
  if (initialized_) return false;
  Log::Error("advert network: ", operation, " before the network was initialised; ignored");
  return true;
}

bool AdNetwork::IsInterstitialReady(const std::string& placement) const {
  const auto found = interstitials_.find(placement);
  return initialized_ && found != interstitials_.end() && found->second.ready;
}

// Asking again while a load is pending or ready changes nothing, so repeated calls do not push
// back the due time.
void AdNetwork::LoadInterstitial(const std::string& placement) {
  if (Refuse("load")) return;
  Load& load = interstitials_[placement];
  if (load.loading || load.ready) return;
  load.loading = true;
  load.dueIn = settings_.loadSeconds;
}

// Certain outcomes take no number from the generator. Moving a rate from 1 to 0.5 therefore shifts
// every later draw and creative pick of the same seed.
bool AdNetwork::Draw(float chance) {
  if (chance >= 1.0f) return true;
  if (chance <= 0.0f) return false;
  return random_.value() < chance;
}

void AdNetwork::ShowInterstitial(const std::string& placement) {
  if (Refuse("show")) return;
  if (showing_) {
    Log::Warning("advert network: an advert is already on screen; the interstitial at \"", placement, "\" waits");
    return;
  }
  // An unknown placement gets an empty entry here, which is not ready and so fails as "not
  // loaded".
  Load& load = interstitials_[placement];
  if (!load.ready) {
    Queue(AdEvent::InterstitialShowFailed, {placement, "not loaded"});
    return;
  }
  // The loaded advert is spent before the draw, so a show that fails to start also needs a new
  // LoadInterstitial.
  load.ready = false;
  if (Draw(settings_.failToStartRate)) {
    Queue(AdEvent::InterstitialShowFailed, {placement, settings_.failToStartReason});
    return;
  }
  showing_ = Showing{AdKind::Interstitial, placement, random_.NextUInt(), 0.0, settings_.interstitialSeconds,
                     settings_.closeControlAfterSeconds};
  Queue(AdEvent::InterstitialPresented, {placement, ""});
}

void AdNetwork::ShowSplash(const std::string& placement) {
  if (Refuse("show splash")) return;
  if (showing_) return;
  // A splash has no load step: whether one is available is drawn at the moment of showing.
  if (!Draw(settings_.fillRate)) {
    Queue(AdEvent::SplashFailed, {placement, settings_.noFillReason});
    return;
  }
  showing_ = Showing{AdKind::Splash, placement, random_.NextUInt(), 0.0, settings_.splashSeconds,
                     settings_.closeControlAfterSeconds};
  Queue(AdEvent::SplashPresented, {placement, ""});
}

void AdNetwork::ShowRewardedVideo() {
  if (Refuse("show rewarded video")) return;
  // Without a ready video the call ends silently, with no event queued, so callers should ask
  // IsRewardedVideoReady first.
  if (showing_ || !rewarded_.ready) return;
  rewarded_.ready = false;
  if (Draw(settings_.failToStartRate)) {
    Queue(AdEvent::RewardVideoFailed, {"", settings_.failToStartReason});
    StartRewardedLoad(settings_.loadSeconds);
    return;
  }
  // The viewer's choice is settled at the start, and AdvanceShowing acts on it later. It is drawn
  // before the creative is picked; swapping the two would change what a seed replays.
  viewerSkips_ = Draw(settings_.skipRate);
  showing_ = Showing{AdKind::RewardedVideo, "", random_.NextUInt(), 0.0, settings_.videoSeconds,
                     settings_.skipControlAfterSeconds};
  Queue(AdEvent::RewardVideoPresented);
}

// Ids rise across all event kinds, and the map is ordered by id, so handlers of one event run in
// the order they subscribed.
int AdNetwork::Subscribe(AdEvent event, Handler handler) {
  const int id = nextHandler_++;
  handlers_[static_cast<size_t>(event)][id] = std::move(handler);
  return id;
}

void AdNetwork::Unsubscribe(AdEvent event, int handlerId) { handlers_[static_cast<size_t>(event)].erase(handlerId); }

int AdNetwork::subscriberCount(AdEvent event) const {
  return static_cast<int>(handlers_[static_cast<size_t>(event)].size());
}

void AdNetwork::Queue(AdEvent event, AdEventArgs args) { queue_.emplace_back(event, std::move(args)); }

void AdNetwork::StartRewardedLoad(double after) {
  rewarded_.loading = true;
  rewarded_.ready = false;
  rewarded_.dueIn = after;
}

void AdNetwork::Advance(double realSeconds) {
  if (!initialized_) return;
  const double seconds = std::max(0.0, realSeconds);
  AdvanceShowing(seconds);
  AdvanceLoads(seconds);
}

void AdNetwork::AdvanceLoads(double seconds) {
  // In placement order, so the draws come in the same order every run.
  for (auto& [placement, load] : interstitials_) {
    if (!load.loading) continue;
    load.dueIn -= seconds;
    // The tolerance absorbs rounding: ten steps of 0.1 leave about 1.4e-16 of a 1 second load,
    // which would otherwise cost another frame.
    if (load.dueIn > 1e-9) continue;
    load.loading = false;
    // An interstitial that finds no fill stays unloaded until the game asks again, while the
    // rewarded video below retries by itself after retrySeconds.
    load.ready = Draw(settings_.fillRate);
    if (load.ready) {
      Queue(AdEvent::InterstitialLoaded, {placement, ""});
    } else {
      Queue(AdEvent::InterstitialLoadFailed, {placement, settings_.noFillReason});
    }
  }
  if (rewarded_.loading) {
    rewarded_.dueIn -= seconds;
    if (rewarded_.dueIn <= 1e-9) {
      rewarded_.loading = false;
      rewarded_.ready = Draw(settings_.fillRate);
      if (!rewarded_.ready) StartRewardedLoad(settings_.retrySeconds);
    }
  }
}

void AdNetwork::AdvanceShowing(double seconds) {
  if (!showing_) return;
  showing_->elapsed += seconds;
  const bool over = showing_->elapsed + 1e-9 >= showing_->length;
  switch (showing_->kind) {
    case AdKind::Interstitial:
      if (over) EndShowing(AdEvent::InterstitialDismissed);
      break;
    case AdKind::Splash:
      if (over) EndShowing(AdEvent::SplashDismissed);
      break;
    case AdKind::RewardedVideo:
      // Checked before the normal end, and capped at the video's length, so a viewer drawn to skip
      // never completes: with skipAfterSeconds 40 and a 30 second video, the skip comes at 30.
      if (viewerSkips_ && showing_->elapsed + 1e-9 >= std::min(settings_.skipAfterSeconds, showing_->length)) {
        EndShowing(AdEvent::RewardVideoSkipped);
      } else if (over) {
        EndShowing(AdEvent::RewardVideoCompleted);
      }
      break;
  }
}

// Needs an advert on screen. The placement and kind are copied out first because the reset
// destroys them.
void AdNetwork::EndShowing(AdEvent event) {
  const std::string placement = showing_->placement;
  const bool video = showing_->kind == AdKind::RewardedVideo;
  showing_.reset();
  viewerSkips_ = false;
  Queue(event, {placement, ""});
  if (video) StartRewardedLoad(settings_.loadSeconds);
}

// Queues the same event as an advert that ran its full length, so handlers cannot tell the two
// apart. A rewarded video is refused here, as it ends early only through a skip.
bool AdNetwork::Close() {
  if (!showing_ || showing_->kind == AdKind::RewardedVideo || !showing_->controlShown()) return false;
  EndShowing(showing_->kind == AdKind::Splash ? AdEvent::SplashDismissed : AdEvent::InterstitialDismissed);
  return true;
}

bool AdNetwork::Skip() {
  if (!showing_ || showing_->kind != AdKind::RewardedVideo || !showing_->controlShown()) return false;
  EndShowing(AdEvent::RewardVideoSkipped);
  return true;
}

// The advert stays on screen and its clock runs on. A click on a rewarded video queues nothing.
void AdNetwork::Click() {
  if (!showing_) return;
  if (showing_->kind == AdKind::Interstitial) Queue(AdEvent::InterstitialClicked, {showing_->placement, ""});
  if (showing_->kind == AdKind::Splash) Queue(AdEvent::SplashClicked, {showing_->placement, ""});
}

// Events that handlers queue are delivered in this same call, up to the limit; what is left keeps
// its order for the next call.
void AdNetwork::DeliverEvents() {
  for (int delivered = 0; !queue_.empty(); ++delivered) {
    if (delivered >= kMaxEventsPerDelivery) {
      Log::Error("advert network: more than ", kMaxEventsPerDelivery, " events at once; the rest wait a frame");
      return;
    }
    // Taken off the queue before the handlers run, since they may add events or empty the queue
    // through Configure.
    auto [event, args] = std::move(queue_.front());
    queue_.pop_front();
    // A copy: a handler may unsubscribe itself or others.
    const std::map<int, Handler> handlers = handlers_[static_cast<size_t>(event)];
    // Because of the copy, a handler removed during this event is still called for it, and one
    // added now first hears the next event of its kind.
    for (const auto& [id, handler] : handlers)
      if (handler) handler(args);
  }
}

}  // namespace qm
