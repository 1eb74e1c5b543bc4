// The round's audio: the player's volumes on the music sources and the effects group, and which track each pause,
// freeze and inversion moves.
#include "RoundFixture.h"

#include <cmath>

#include "core/DataStorage.h"
#include "round/LevelManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "round/AudioManager.h"

namespace qm::testing {
namespace {

class AudioManagerTest : public RoundTest {
 protected:
  // Looked up through the round at each call, so after a scene change the tests talk to the new
  // scene's manager.
  AudioManager& audio() { return *round().audioManager; }
  std::string Snapshot(const char* mixer) { return engine.System<AudioMixer>().currentSnapshot(mixer); }
};

// The settings are saved before the scenes load. The level takes the saved 0.4 for both music
// sources, while the tutorial leaves them at 1. The effects volume goes to the mixer in decibels:
// 20 * log10(0.7) is about -3.1.
TEST_F(AudioManagerTest, TheSavedVolumesSetTheSourcesExceptTheTutorialsMusic) {
  DataStorage::SaveSettings(SettingSections::Music, 0.4f);
  DataStorage::SaveSettings(SettingSections::SFX, 0.7f);
  // The tutorial is built by the same function as the level, so only the scene's name can account
  // for a different volume.
  engine.RegisterScene("Tutorial", [this](Scene& scene) { BuildLevelScene(scene, tunables); });
  struct Case {
    const char* scene;
    float music;
  };
  for (const Case& c : {Case{kLevelSceneName, 0.4f}, Case{"Tutorial", 1.0f}}) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(engine.LoadSceneNow(c.scene));
    Frames(1);
    EXPECT_FLOAT_EQ(audio().musicAudioSource->volume, c.music);
    EXPECT_FLOAT_EQ(audio().invertMusicAudioSource->volume, c.music);
    EXPECT_FLOAT_EQ(audio().sfxAudioSource->volume, 1.0f) << "the effects volume sits on their group";
    EXPECT_NEAR(*engine.System<AudioMixer>().GetFloat("SFX Master Volume"), 20.0f * std::log10(0.7f), 1e-4f);
    EXPECT_TRUE(audio().musicAudioSource->isPlaying());
    EXPECT_FALSE(audio().invertMusicAudioSource->isPlaying());
  }
}

// Pausing acts on one mixer, chosen by whether the round is inverted, and must leave the other in
// its normal state.
TEST_F(AudioManagerTest, PauseAndResumeMoveTheTrackInUse) {
  StartRound();
  audio().PauseMusic();
  EXPECT_EQ(Snapshot("Game Music"), "Pause Snapshot");
  EXPECT_EQ(Snapshot("Invert Music"), "Normal Snapshot");
  audio().ResumeMusic();
  EXPECT_EQ(Snapshot("Game Music"), "Normal Snapshot");

  // Sets only the flag, without starting the inverted track, to show that the flag alone decides
  // which mixer is paused.
  round().levelManager->invert.isInvert = true;
  audio().PauseMusic();
  EXPECT_EQ(Snapshot("Invert Music"), "Pause Snapshot");
  EXPECT_EQ(Snapshot("Game Music"), "Normal Snapshot");

  // Muting ignores the flag and reaches both music mixers and the effects.
  audio().MuteMusic();
  for (const char* mixer : {"Game Music", "Invert Music", "Game SFX"}) EXPECT_EQ(Snapshot(mixer), "Mute Snapshot");
}

// The game music is faded, not stopped, so it can come back by switching its snapshot; the
// inverted track is really started and stopped.
TEST_F(AudioManagerTest, TheInversionFadesTheGameMusicUnderTheInvertedTrack) {
  StartRound();
  audio().PlayInvertMusic();
  EXPECT_EQ(Snapshot("Game Music"), "Fade Snapshot");
  EXPECT_TRUE(audio().invertMusicAudioSource->isPlaying());
  audio().PlayGameMusic();
  EXPECT_EQ(Snapshot("Game Music"), "Normal Snapshot");
  EXPECT_FALSE(audio().invertMusicAudioSource->isPlaying());
}

// Pause and resume do nothing in the tutorial, but mute still works. The mute comes before the
// resume on purpose: from the normal snapshot a resume that wrongly acted would go unseen.
TEST_F(AudioManagerTest, TheTutorialsPauseLeavesTheMusicAlone) {
  engine.RegisterScene("Tutorial", [this](Scene& scene) { BuildLevelScene(scene, tunables); });
  ASSERT_TRUE(engine.LoadSceneNow("Tutorial"));
  Frames(1);
  audio().PauseMusic();
  EXPECT_EQ(Snapshot("Game Music"), "Normal Snapshot");
  audio().MuteMusic();
  EXPECT_EQ(Snapshot("Game Music"), "Mute Snapshot");
  audio().ResumeMusic();
  EXPECT_EQ(Snapshot("Game Music"), "Mute Snapshot");
}

TEST_F(AudioManagerTest, EffectsPlayOnTheEffectsSource) {
  StartRound();
  // The music may already hold voices, so the test compares with the count before the sound.
  const int before = engine.System<AudioMixer>().voiceCount();
  audio().PlaySound(MakeClip("blip", std::vector<float>(4800, 0.1f)));
  EXPECT_EQ(engine.System<AudioMixer>().voiceCount(), before + 1);
  // A missing clip is ignored and takes no voice.
  audio().PlaySound(nullptr);
  EXPECT_EQ(engine.System<AudioMixer>().voiceCount(), before + 1);
}

}  // namespace
}  // namespace qm::testing
