/*
 * Puts audio sources on scene objects and checks what reaches the mixer: playing state, voice
 * count, position and the level of the samples. Two clocks matter: Frames() steps the engine,
 * which lands deactivations and setting changes, while Level() and Pull() draw samples from the
 * mixer. A test has to move the right one before it looks, so a changed volume needs a frame and
 * then one discarded block. Constant clips keep the sums plain: clip value times scale times
 * volume.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/EngineFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerTestDesk.h"
#include "platform/audio/TestFiles.h"

namespace qm::testing {
namespace {

class AudioSourceTest : public EngineTest {
 protected:
  // The mixer reference below is bound before this body runs. The groups "SFX" and "Song" that the
  // tests name come from this desk.
  AudioSourceTest() { mixer.Configure(TestDesk()); }

  // Through a template, as scenes build their objects: the settings are in place before the
  // copy becomes active (and plays, with playOnAwake).
  AudioSource& AddSource(const std::string& name, ClipPtr clip, bool playOnAwake) {
    auto blueprint = GameObject::CreateTemplate(name);
    auto& source = blueprint->AddComponent<AudioSource>();
    source.clip = std::move(clip);
    source.playOnAwake = playOnAwake;
    source.outputGroup = "SFX";
    GameObject& original = scene().AddTemplate(std::move(blueprint));
    return *scene().Instantiate(original).GetComponent<AudioSource>();
  }
  // The last sample of a fresh 256-frame block. A call moves the sound on, so two calls in a row
  // measure two successive blocks.
  float Level() { return Pull(mixer, 256).back(); }

  AudioMixer& mixer = engine.System<AudioMixer>();
};

TEST_F(AudioSourceTest, PlayOnAwakePlaysWheneverTheObjectBecomesActive) {
  // Built inactive, as templates and hidden panels are.
  GameObject& object = scene().CreateObject("Music");
  object.SetActive(false);
  // Deactivation lands at the end of a frame; without this one the source would be added to an
  // object that is still active.
  Frames(1);
  auto& source = object.AddComponent<AudioSource>();
  source.clip = ConstantClip(0.5f, 1.0);
  source.loop = true;
  EXPECT_FALSE(source.isPlaying());
  object.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  object.SetActive(false);
  Frames(1);  // deactivation lands at the end of the frame
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(mixer.voiceCount(), 0);
  object.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.0f, 1e-6);
}

// What wakes with the source sets its volume after it woke (a round's music and its player's
// setting): the sound device may pull samples at any moment, and none may sound too loud.
TEST_F(AudioSourceTest, AWokenSourceMakesNoSampleBeforeItsFrameHasSetItUp) {
  AudioSource& source = AddSource("Waking", ConstantClip(0.5f, 1.0), true);
  source.volume = 0.0f;
  EXPECT_TRUE(source.isPlaying()) << "it counts as playing from the moment it wakes";
  EXPECT_EQ(Level(), 0.0f);
  Frames(1);
  // Exact from the first sample on: a fade from full volume down to zero would fail here too.
  for (float sample : Pull(mixer, 800)) ASSERT_EQ(sample, 0.0f);
  EXPECT_EQ(mixer.voiceCount(), 1);
  source.volume = 1.0f;
  Frames(1);
  Level();  // the change glides over one block
  EXPECT_NEAR(Level(), 0.5f, 1e-6);
}

TEST_F(AudioSourceTest, WithoutPlayOnAwakeNothingPlaysUntilAsked) {
  AudioSource& source = AddSource("Quiet", ConstantClip(0.5f, 1.0), false);
  Frames(2);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(Level(), 0.5f, 1e-6);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipFromTheBeginning) {
  AudioSource& source = AddSource("Restart", ConstantClip(0.5f, 1.0), true);
  Frames(30);
  EXPECT_NEAR(source.time(), 29.0f / 60.0f, 1e-3) << "a woken source starts at the end of its first frame";
  source.Play();
  EXPECT_NEAR(source.time(), 0.0f, 1e-6);
  EXPECT_EQ(mixer.voiceCount(), 1);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
  AudioSource& source = AddSource("Paused", ConstantClip(0.5f, 1.0), true);
  Frames(12);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  Frames(30);
  // Of the 42 frames so far the first went to waking and the last 30 were paused, which leaves 11.
  // The six after UnPause() all count, so the next check expects 17.
  EXPECT_NEAR(source.time(), 11.0f / 60.0f, 1e-3);
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  Frames(6);
  EXPECT_NEAR(source.time(), 17.0f / 60.0f, 1e-3);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
  AudioSource& source = AddSource("Shots", ConstantClip(0.25f, 2.0), false);
  source.PlayOneShot(ConstantClip(0.5f, 0.1), 0.5f);
  source.PlayOneShot(ConstantClip(0.5f, 0.2));
  EXPECT_FALSE(source.isPlaying());  // one-shots are not the clip
  // 0.5 at scale 0.5 gives 0.25 and 0.5 at the default scale gives 0.5; the source's own clip has
  // not been started and adds nothing.
  EXPECT_NEAR(Level(), 0.75f, 1e-6);
  EXPECT_EQ(mixer.voiceCount(), 2);
  // Level() has already drawn 256 frames, so index 4700 is frame 4956 of both shots: past the end
  // of the 0.1 s one, still within the 0.2 s one.
  const std::vector<float> rest = Pull(mixer, 9600);
  EXPECT_NEAR(rest[4700], 0.5f, 1e-6);  // the short one is over
  EXPECT_EQ(rest.back(), 0.0f);         // and the long one too
  EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST_F(AudioSourceTest, OneShotsEndHeadlessOnTheFrameClock) {
  AudioSource& source = AddSource("Headless", nullptr, false);
  source.PlayOneShot(ConstantClip(0.5f, 0.25));
  // Nothing pulls samples here, so the frames alone must age the voice. At 1/60 s each, 10 frames
  // are 0.167 s of the 0.25 s clip and 16 are 0.267 s.
  Frames(10);
  EXPECT_EQ(mixer.voiceCount(), 1);
  Frames(6);
  EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndItsOneShots) {
  AudioSource& source = AddSource("Stopped", ConstantClip(0.25f, 2.0), true);
  source.PlayOneShot(ConstantClip(0.5f, 2.0));
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(mixer.voiceCount(), 0);
  EXPECT_EQ(Level(), 0.0f);
}

struct SettingCase {
  const char* name;
  float volume;
  bool mute;
  // The one-shot follows the source's volume as well: at 0.5 the level is (0.5 + 0.5 * 0.5) * 0.5
  // = 0.375.
  float expected;  // level of a constant 0.5 clip with a one-shot of 0.5 at scale 0.5
};

class AudioSourceSettingTest : public AudioSourceTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(AudioSourceSettingTest, ChangesReachThePlayingSoundsByTheEndOfTheFrame) {
  AudioSource& source = AddSource("Live", ConstantClip(0.5f, 2.0), true);
  // Lets the waking clip start; without this frame it would be missing from the 0.75 below.
  Frames(1);
  source.PlayOneShot(ConstantClip(0.5f, 2.0), 0.5f);
  EXPECT_NEAR(Level(), 0.75f, 1e-6);
  source.volume = GetParam().volume;
  source.mute = GetParam().mute;
  Frames(1);
  Level();  // the change glides over one block
  EXPECT_NEAR(Level(), GetParam().expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Settings, AudioSourceSettingTest,
                         ::testing::Values(SettingCase{"Unchanged", 1.0f, false, 0.75f},
                                           SettingCase{"HalfVolume", 0.5f, false, 0.375f},
                                           SettingCase{"Muted", 1.0f, true, 0.0f},
                                           SettingCase{"Silent", 0.0f, false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, PitchChangesHowLongTheClipPlays) {
  AudioSource& source = AddSource("Fast", ConstantClip(0.5f, 0.5), false);
  source.pitch = 2.0f;
  source.Play();
  Frames(14);
  EXPECT_TRUE(source.isPlaying());
  // The position counts seconds of the clip, not of the clock: 14 frames at double speed are 0.467
  // s, just short of the end. Play() starts at once, so no frame is lost as it is when a source
  // wakes.
  EXPECT_NEAR(source.time(), 14 * 2.0f / 60.0f, 1e-3);
  Frames(2);  // 0.267 s at double speed is past the clip's 0.5 s
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopChangedWhilePlayingLetsTheClipRunOut) {
  AudioSource& source = AddSource("Loop", ConstantClip(0.5f, 0.2), false);
  source.loop = true;
  source.Play();
  // The clip lasts 12 frames, so 30 frames are two and a half passes, which it can reach only by
  // looping. Later, one frame for the change plus a full pass makes 13 of the 14 allowed.
  Frames(30);
  EXPECT_TRUE(source.isPlaying());
  source.loop = false;
  Frames(14);  // the change lands at the end of the first frame; then at most one more pass
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ADestroyedObjectFallsSilent) {
  AudioSource& source = AddSource("Doomed", ConstantClip(0.5f, 2.0), true);
  source.PlayOneShot(ConstantClip(0.5f, 2.0));
  engine.Destroy(source.gameObject());
  Frames(1);
  EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST_F(AudioSourceTest, CopiesPlayTheirOwnSounds) {
  auto blueprint = GameObject::CreateTemplate("Shooter");
  auto& templateSource = blueprint->AddComponent<AudioSource>();
  templateSource.clip = ConstantClip(0.5f, 2.0);
  templateSource.volume = 0.5f;
  templateSource.outputGroup = "SFX";
  GameObject& original = scene().AddTemplate(std::move(blueprint));
  EXPECT_EQ(mixer.voiceCount(), 0);  // a template never plays

  AudioSource& first = *scene().Instantiate(original).GetComponent<AudioSource>();
  // Copies a live, playing object this time, not the template: the settings come along, but the
  // voice stays with the first source.
  AudioSource& second = *scene().Instantiate(first.gameObject()).GetComponent<AudioSource>();
  EXPECT_EQ(second.volume, 0.5f);
  EXPECT_EQ(second.outputGroup, "SFX");
  EXPECT_TRUE(first.isPlaying());
  EXPECT_TRUE(second.isPlaying());
  second.Stop();
  Frames(1);
  EXPECT_TRUE(first.isPlaying());
  EXPECT_EQ(mixer.voiceCount(), 1);
}

TEST_F(AudioSourceTest, AnInactiveSourceRefusesToPlayAndSaysSo) {
  AudioSource& source = AddSource("Disabled", ConstantClip(0.5f, 1.0), false);
  source.SetEnabled(false);
  // Opened after the set-up, so the two warnings counted below belong to Play() and PlayOneShot(),
  // one each.
  LogCapture log;
  source.Play();
  source.PlayOneShot(ConstantClip(0.5f, 1.0));
  EXPECT_EQ(mixer.voiceCount(), 0);
  EXPECT_THAT(log.Matching(LogLevel::Warning, {"Disabled", "cannot play"}), ::testing::SizeIs(2));
}

TEST_F(AudioSourceTest, KnowsWhichMixerItPlaysInto) {
  AudioSource& source = AddSource("Song", nullptr, false);
  source.outputGroup = "Song";
  // The desk has no mixer called "Song"; the answer is the one whose tree the group sits in. "SFX"
  // names both a group and a mixer, so it answers with itself.
  EXPECT_EQ(source.outputMixer(), "Music");
  source.outputGroup = "SFX";
  EXPECT_EQ(source.outputMixer(), "SFX");
}

}  // namespace
}  // namespace qm::testing
