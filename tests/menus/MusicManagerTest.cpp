// The menu music player: the mixer state each request moves to, the saved volume applied
// with its threshold, and one player that keeps playing across scene loads.
#include "MenuFixture.h"

#include "core/DataStorage.h"
#include "menus/music/MusicManager.h"
#include "platform/audio/AudioSource.h"

namespace qm::testing {
namespace {

// Builds a menu music player around a looping silent clip, runs real frames and reads the outcome
// back from the mixer, the audio source and the scene roots. AddPlayer gives a test its player and
// Snapshot names the mixer state reached. Frames have to run after a player is added, because
// playback, the saved volume and the removal of a surplus player are checked only after them.
class MusicManagerTest : public MenuTest {
 protected:
  MusicManager& AddPlayer(Scene& where) {
    GameObject& object = where.CreateObject("Music Manager");
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = MakeSilentClip("menu music", 30.0);
    source.loop = true;
    // With this off, the playing source seen one frame later was started by the manager and not by
    // the source itself.
    source.playOnAwake = false;
    source.outputGroup = "Menu Music Mix";
    MusicManager& music = object.AddComponent<MusicManager>();
    music.audioSource = source;
    return music;
  }
  std::string Snapshot() { return engine.System<AudioMixer>().currentSnapshot("Menu Music"); }
};

TEST_F(MusicManagerTest, EachStateMovesTheMenuMusicsMixerOrStopsTheMusic) {
  MusicManager& music = AddPlayer(scene());
  Frames(1);
  ASSERT_TRUE(music.audioSource->isPlaying());
  struct Case {
    MainMenuMusicState state;
    const char* snapshot;
  };
  // The rows share one player, so their order matters. Normal stands between the two mutes, which
  // shows MuteMaster moving the mixer by itself; the last two rows start from Mute Snapshot and
  // expect it to stay.
  const Case cases[] = {
      {MainMenuMusicState::LowPass, "LowPass Snapshot"}, {MainMenuMusicState::Normal, "Normal Snapshot"},
      {MainMenuMusicState::MuteMusic, "Mute Snapshot"},  {MainMenuMusicState::Normal, "Normal Snapshot"},
      {MainMenuMusicState::MuteMaster, "Mute Snapshot"}, {MainMenuMusicState::MuteSFX, "Mute Snapshot"},
      {static_cast<MainMenuMusicState>(17), "Mute Snapshot"},  // unknown: nothing
  };
  for (const Case& c : cases) {
    music.SetMusicState(c.state);
    EXPECT_EQ(Snapshot(), c.snapshot) << static_cast<int>(c.state);
    EXPECT_TRUE(music.audioSource->isPlaying());
  }
  music.SetMusicState(MainMenuMusicState::LowPass);
  Frames(30);  // the low-pass glide takes 0.34 s; half a second later the cutoff is down
  EXPECT_LT(engine.System<AudioMixer>().GroupCutoff("Menu Music Mix").value_or(22000.0f), 1000.0f);
  music.SetMusicState(MainMenuMusicState::Stop);
  EXPECT_FALSE(music.audioSource->isPlaying());
}

TEST_F(MusicManagerTest, ItStartsAtTheSavedVolumeAndASingleStepFromSilenceIsSilent) {
  struct Case {
    float saved;
    float decibels;
  };
  // The last two values lie just either side of the threshold: 0.1666666 counts as silence and
  // gives -80 dB, while 0.1666669 gives 40 x log10(0.1666669), about -31.13 dB.
  for (const Case& c : {Case{1.0f, 0.0f}, Case{0.5f, -12.04f}, Case{0.1666666f, -80.0f}, Case{0.1666669f, -31.13f}}) {
    DataStorage::SaveSettings(SettingSections::Music, c.saved);
    engine.LoadSceneNow("Test");
    // The player of the previous round survives the scene load. Left alive, it would make the new
    // player step aside.
    for (const auto& root : engine.persistentScene().roots()) engine.Destroy(*root);
    Frames(1);
    AddPlayer(scene());
    Frames(1);
    EXPECT_NEAR(Level("Music Master Volume"), c.decibels, 0.01f) << c.saved;
  }
}

TEST_F(MusicManagerTest, OnePlayerKeepsPlayingAcrossSceneLoadsAndALaterMenusPlayerStepsAside) {
  MusicManager& first = AddPlayer(scene());
  Frames(60);
  // Sixty frames are about one second, far from the end of the 30 s clip, so looping cannot turn
  // the later time comparison around.
  const float playedFor = first.audioSource->time();
  engine.LoadSceneNow("Test");
  Frames(1);
  ASSERT_EQ(MusicManager::Find(engine), &first);
  EXPECT_TRUE(first.audioSource->isPlaying());
  EXPECT_GT(first.audioSource->time(), playedFor) << "the music went on, it did not restart";

  AddPlayer(scene());  // the menu is built again
  Frames(2);
  EXPECT_EQ(MusicManager::Find(engine), &first);
  int players = 0;
  // Both scenes are counted, because the surviving player sits in the persistent scene and the
  // added one in the loaded scene.
  for (const auto& root : engine.persistentScene().roots()) players += root->GetComponent<MusicManager>() ? 1 : 0;
  for (const auto& root : scene().roots()) players += root->GetComponent<MusicManager>() ? 1 : 0;
  EXPECT_EQ(players, 1);
}

}  // namespace
}  // namespace qm::testing
