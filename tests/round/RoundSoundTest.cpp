// What a round sounds like at the player's volumes, rendered sample by sample as the sound
// device would pull it: silent from its first sample when both volumes are 0, every effect of
// the round (on whatever source it plays) under the effects volume, and the fall of the last
// heart.
#include "RoundFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/DataStorage.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CircleCollider2D.h"
#include "round/AudioManager.h"

namespace qm::testing {
namespace {

constexpr int kFrameSamples = AudioMixer::kSampleRate / 60;

float PeakOf(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

void CollectSources(const GameObject& object, std::vector<const AudioSource*>& into) {
  for (const AudioSource* source : object.GetComponents<AudioSource>()) into.push_back(source);
  for (const auto& child : object.children()) CollectSources(*child, into);
}

class RoundSoundTest : public RoundTest {
 protected:
  AudioMixer& mixer() { return engine.System<AudioMixer>(); }
  std::vector<float> Pull(int frames) {
    std::vector<float> stereo(2 * static_cast<size_t>(frames));
    mixer().Mix(stereo.data(), frames);
    std::vector<float> left(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) left[i] = stereo[2 * static_cast<size_t>(i)];
    return left;
  }
  void SaveVolumes(float music, float effects) {
    DataStorage::SaveSettings(SettingSections::Music, music);
    DataStorage::SaveSettings(SettingSections::SFX, effects);
  }
  // Every source of the round: in the scene, and in the templates its enemies, stars and
  // hazards are copied from.
  std::vector<const AudioSource*> Sources() {
    std::vector<const AudioSource*> sources;
    for (const auto& root : engine.activeScene().roots()) CollectSources(*root, sources);
    for (const auto& original : engine.activeScene().templates()) CollectSources(*original, sources);
    return sources;
  }
  bool IsMusic(const AudioSource* source) {
    const AudioManager& audio = *round().audioManager;
    return source == audio.musicAudioSource.get() || source == audio.invertMusicAudioSource.get();
  }
};

struct VolumeCase {
  float music;
  bool silent;
};

TEST_F(RoundSoundTest, AtVolumeZeroARoundIsSilentFromItsFirstSample) {
  for (const VolumeCase c : {VolumeCase{0.0f, true}, VolumeCase{1.0f, false}}) {
    SCOPED_TRACE(c.music);
    SaveVolumes(c.music, 0.0f);
    Pull(256);  // the sound device listens before the round loads
    ASSERT_TRUE(engine.LoadSceneNow(kLevelSceneName));
    float peak = PeakOf(Pull(kFrameSamples));  // and pulls before the round's first frame has run
    for (int frame = 0; frame < 120; ++frame) {
      Frames(1);
      peak = std::max(peak, PeakOf(Pull(kFrameSamples)));
    }
    EXPECT_TRUE(round().audioManager->musicAudioSource->isPlaying());
    if (c.silent) {
      EXPECT_EQ(peak, 0.0f);
    } else {
      EXPECT_GT(peak, 0.05f) << "the music is heard at full volume";
    }
  }
}

// A loud clip into each source's group, after the round has applied the player's settings:
// silent at 0, and at 0.7 seven tenths of what the same clip gives at full volume (the desk's
// own trim on the effects stands in both).
TEST_F(RoundSoundTest, EveryEffectOfTheRoundFollowsTheEffectsVolume) {
  const ClipPtr loud = MakeClip("loud", std::vector<float>(4800, 0.5f));
  std::map<std::string, std::map<float, float>> peaks;  // source -> effects volume -> peak
  for (const float volume : {0.0f, 0.7f, 1.0f}) {
    SCOPED_TRACE(volume);
    SaveVolumes(0.0f, volume);
    StartRound();
    Pull(kFrameSamples);  // the device has been listening all along
    const std::vector<const AudioSource*> sources = Sources();
    const auto effects = std::count_if(sources.begin(), sources.end(), [&](auto* s) { return !IsMusic(s); });
    ASSERT_GE(effects, 5) << "the round's controller, star, enemies, wind and clouds";
    for (const AudioSource* source : sources) {
      if (IsMusic(source)) continue;
      const VoiceId voice = mixer().Play(loud, VoiceSettings{source->outputGroup, 1.0f, 1.0f, false, 0.0});
      const float peak = PeakOf(Pull(kFrameSamples));
      mixer().Stop(voice);
      Pull(kFrameSamples);
      peaks[source->gameObject().name + " into \"" + source->outputGroup + "\""][volume] = peak;
    }
  }
  for (const auto& [source, byVolume] : peaks) {
    SCOPED_TRACE(source);
    EXPECT_EQ(byVolume.at(0.0f), 0.0f);
    ASSERT_GT(byVolume.at(1.0f), 0.05f) << "heard at full volume";
    EXPECT_NEAR(byVolume.at(0.7f) / byVolume.at(1.0f), 0.7f, 0.02f) << "at the level the effects volume gives";
  }
}

struct HeartCase {
  int hitsBefore;  // of the Alien's three hearts
  bool heartLost;
};

TEST_F(RoundSoundTest, LosingTheLastHeartPlaysItsFall) {
  for (const HeartCase c : {HeartCase{0, false}, HeartCase{1, false}, HeartCase{2, true}}) {
    SCOPED_TRACE(c.hitsBefore);
    StartRound();
    PlayerControllerBase& alien = head();
    ASSERT_EQ(alien.maxHealth, 3);
    ASSERT_TRUE(alien.heartLostSound);
    alien.hits = c.hitsBefore;
    GameObject& bullet = engine.activeScene().CreateObject("Bullet");
    bullet.tag = "Bullet";
    bullet.transform().SetPosition(alien.transform().position());
    bullet.AddComponent<CircleCollider2D>().isTrigger = true;
    const long holders = alien.heartLostSound.use_count();  // a playing voice holds its clip
    Frames(1);
    EXPECT_EQ(alien.hits, c.hitsBefore + 1) << "the bullet hit";
    EXPECT_FALSE(alien.IsDead());
    EXPECT_EQ(alien.heartLostSound.use_count() - holders, c.heartLost ? 1 : 0);
  }
}

}  // namespace
}  // namespace qm::testing
