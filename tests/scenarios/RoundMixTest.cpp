// A seeded round's sound as a sound card would pull it: the mix leaves headroom, so the
// master's limiter hardly ever turns it down, and the effects sit a little under the music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Limiter.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/GameScenes.h"

namespace qm {
namespace {

constexpr int kRate = AudioMixer::kSampleRate;
constexpr int kFramesPerStep = kRate / 60;
constexpr size_t kWindow = kRate / 10;  // 100 ms

// The median level (dB) of the 100 ms windows that carry sound.
double MedianLevel(const std::vector<float>& samples) {
  std::vector<double> levels;
  for (size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
    double sum = 0.0;
    for (size_t i = start; i < start + kWindow; ++i) sum += double(samples[i]) * samples[i];
    const double level = 10.0 * std::log10(std::max(sum / kWindow, 1e-20));
    if (level > -60.0) levels.push_back(level);
  }
  if (levels.empty()) return -200.0;
  std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
  return levels[levels.size() / 2];
}

TEST(RoundMixTest, TheLimiterHardlyActsAndTheEffectsSitUnderTheMusic) {
  Log::SetQuiet(true);
  Prefs::Install(KeyValueStore::OpenInMemory());
  Engine engine(7);
  LaunchSettings launch;
  launch.autoplay = true;
  RegisterGameScenes(engine, launch);
  ASSERT_TRUE(engine.LoadSceneNow("Level"));
  AudioMixer& mixer = engine.System<AudioMixer>();
  std::vector<float> master, music, effects, block(2 * kFramesPerStep);
  for (int step = 0; step < 120 * 60; ++step) {  // two minutes of play
    engine.Step(1.0f / 60.0f);
    mixer.Mix(block.data(), kFramesPerStep);
    for (auto [into, group] : {std::pair{&master, "Master"}, {&music, "Music"}, {&effects, "SFX"}}) {
      const std::vector<float> samples = mixer.LastBlock(group);
      into->insert(into->end(), samples.begin(), samples.end());
    }
  }
  Log::SetQuiet(false);
  Limiter limiter(kRate);
  int windows = 0, limited = 0;
  for (size_t start = 0; start + kWindow <= master.size(); start += kWindow, ++windows) {
    bool acted = false;
    for (size_t i = start; i < start + kWindow; ++i) acted = (limiter.Process(master[i]), limiter.gain() < 1.0f) || acted;
    limited += acted ? 1 : 0;
  }
  ASSERT_GT(windows, 1000);
  EXPECT_LT(double(limited) / windows, 0.02) << limited << " of " << windows << " windows limited";
  const double musicLevel = MedianLevel(music), effectsLevel = MedianLevel(effects);
  EXPECT_GT(musicLevel, -30.0) << "the round music should be playing";
  EXPECT_LT(effectsLevel, musicLevel - 0.5);
  EXPECT_GT(effectsLevel, musicLevel - 6.0) << "effects a little under the music, not lost under it";
}

}  // namespace
}  // namespace qm
