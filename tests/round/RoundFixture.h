// A round for tests: the real scene "Level" in an engine stepped at 1/60 s with a fixed
// seed, an in-memory save, an advert service double whose videos the test plays or
// fails by hand, a leaderboard that remembers what it was sent, and the log lines and
// analytics events of the run. Touches and keys are injected by screen half.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IAdsPlugin.h"
#include "core/PluginManager.h"
#include "economy/GameOverHandOff.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/standins/Analytics.h"
#include "platform/store/KeyValueStore.h"
#include "round/GameManager.h"
#include "round/head/PlayerControllerBase.h"
#include "scenes/level/LevelScene.h"
#include "scenes/level/LevelSceneTunables.h"
#include "services/social/EmptySocialPlugin.h"
#include "startup/Initialize.h"

namespace qm::testing {

inline constexpr float kRoundFrame = 1.0f / 60.0f;

// An advert network under the test's hand: it says what is ready, records every call,
// and keeps the callbacks of the last show until the test starts or closes the advert.
class FakeAds : public IAdsPlugin {
 public:
  bool interstitialReady = false;
  bool rewardedReady = false;
  std::vector<std::string> calls;

  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void ShowInterstitialAds(Callback startAction, Callback callback) override {
    Keep("ShowInterstitialAds", std::move(startAction), std::move(callback));
  }
  void ShowStaticInterstitialAds(Callback startAction, Callback callback) override {
    Keep("ShowStaticInterstitialAds", std::move(startAction), std::move(callback));
  }
  void ShowRewardedAds(Callback startAction, Callback callback) override {
    Keep("ShowRewardedAds", std::move(startAction), std::move(callback));
  }
  void ShowTestingSuite() override { calls.push_back("ShowTestingSuite"); }
  bool IsInterstitialAdAvailable() override { return interstitialReady; }
  bool IsRewardedAdAvailable() override { return rewardedReady; }
  void requestRewardedAd() override { calls.push_back("requestRewardedAd"); }
  void requestInterstitialAd() override { calls.push_back("requestInterstitialAd"); }

  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
  bool showing() const { return static_cast<bool>(end_); }
  // The advert takes the screen.
  void Start() {
    if (start_) start_(true);
  }
  // The advert closes: watched to the end, or not.
  void Close(bool watched) {
    Callback end = std::move(end_);
    end_ = nullptr;
    if (end) end(watched);
  }
  void Play(bool watched) {
    Start();
    Close(watched);
  }

 private:
  void Keep(const char* call, Callback startAction, Callback callback) {
    calls.push_back(call);
    start_ = std::move(startAction);
    end_ = std::move(callback);
  }
  Callback start_;
  Callback end_;
};

// The leaderboard: remembers the scores it was sent.
class SocialSpy : public EmptySocialPlugin {
 public:
  std::vector<int> submitted;
  int leaderboardShown = 0;
  bool hasLeaderboard = true;
  void SumbitScoreToLeaderboard(int score) override { submitted.push_back(score); }
  void ShowLeaderboardUI() override { ++leaderboardShown; }
  bool CanShowLeaderboard() const override { return hasLeaderboard; }
};

struct AnalyticsEvent {
  std::string name;
  AnalyticsValues values;
};

class RoundTest : public ::testing::Test {
 protected:
  RoundTest() {
    Log::SetQuiet(true);
    previousLog_ = Log::SetListener([this](LogLevel level, std::string_view line) {
      logLines.emplace_back(line);
      if (level == LogLevel::Error) errorLines.emplace_back(line);
    });
    previousAnalytics_ = Analytics::SetListener(
        [this](const std::string& name, const AnalyticsValues& values) {
          events.push_back({name, values});
        });
    Prefs::Install(KeyValueStore::OpenInMemory());
    auto fakeAds = std::make_unique<FakeAds>();
    ads = fakeAds.get();
    PluginManager::adsPlugin = std::move(fakeAds);
    auto spy = std::make_unique<SocialSpy>();
    social = spy.get();
    PluginManager::socialPlugin = std::move(spy);
    PluginManager::targetAppStore = TargetAppstore::GooglePlay;
    Initialize::FORCE_SHOW_ADS_ON = false;
    TGFInit::IS_GOD_MODE = false;
    ItemSelectionHandOff::showLastAvailableCharacter = false;
    engine.RegisterScene(kLevelSceneName, [this](Scene& scene) { BuildLevelScene(scene, tunables); });
  }
  ~RoundTest() override {
    Log::SetListener(previousLog_);
    Analytics::SetListener(previousAnalytics_);
    Log::SetQuiet(false);
  }

  // Loads the round and runs its first frame (the controller's start, the head's spawn).
  void StartRound() {
    ASSERT_TRUE(engine.LoadSceneNow(kLevelSceneName));
    Frames(1);
    ASSERT_NE(engine.activeScene().FindObjectOfType<GameManager>(), nullptr);
  }
  GameManager& round() { return *engine.activeScene().FindObjectOfType<GameManager>(); }
  PlayerControllerBase& head() { return *round().playerController; }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kRoundFrame);
  }
  // Whole frames covering `seconds` of play (of real time while the round stands still).
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }

  // The round scores `points` through the controller, as every scoring source does.
  void Score(int points) { round().AddScore(points); }
  // The head dies the way the head itself reports it.
  void Die(DeathType type) { head().Death(type); }

  void Press(Key key) {
    engine.input.Inject({InputEvent::Type::KeyDown, 0, Vec2(0.0f), key, true});
    Frames(1);
    engine.input.Inject({InputEvent::Type::KeyUp, 0, Vec2(0.0f), key, true});
  }
  void Focus(bool focused) { engine.input.Inject({InputEvent::Type::Focus, 0, Vec2(0.0f), Key::Escape, focused}); }
  // A finger held on the right or left half of the screen (pixels from the bottom-left).
  void TouchDown(int finger, bool rightHalf) {
    const float x = rightHalf ? 0.75f * static_cast<float>(engine.input.screenWidth())
                              : 0.25f * static_cast<float>(engine.input.screenWidth());
    engine.input.Inject({InputEvent::Type::TouchDown, finger, Vec2(x, 400.0f), Key::Escape, true});
  }
  void TouchUp(int finger) {
    engine.input.Inject({InputEvent::Type::TouchUp, finger, Vec2(0.0f, 400.0f), Key::Escape, true});
  }

  bool Logged(const std::string& part) const {
    return std::any_of(logLines.begin(), logLines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }
  int EventCount(const std::string& name, const std::string& key = "") const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const AnalyticsEvent& e) {
      return e.name == name && (key.empty() || e.values.count(key) > 0);
    }));
  }
  const AnalyticsEvent* LastEvent(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }
  GameObject* Find(const std::string& path) { return engine.activeScene().Find(path); }
  bool Active(const Ref<GameObject>& object) const { return object && object->activeInHierarchy(); }

  std::vector<std::string> logLines;  // outlive the engine: teardown may still log
  std::vector<std::string> errorLines;
  std::vector<AnalyticsEvent> events;
  FakeAds* ads = nullptr;
  SocialSpy* social = nullptr;
  LevelSceneTunables tunables;
  Engine engine{2024};

 private:
  Log::Listener previousLog_;
  Analytics::Listener previousAnalytics_;
};

}  // namespace qm::testing
