// Pause, freeze and resume through the time scale; losing focus; the back key.
#include "RoundFixture.h"

#include "platform/audio/AudioMixer.h"
#include "round/catalogue/CatalogueView.h"
#include "round/LevelManager.h"

namespace qm::testing {
namespace {

// Checks how the pause, the freeze and the lost focus share one time scale. Each test starts a
// round, calls GameManager or injects input, and then compares the time scale, isPaused, the panel
// and the music snapshot. A pause and a freeze both stop time, but only the pause sets isPaused
// and opens the panel, so ending a freeze has to look at isPaused before time may run again. The
// advert and popup tests rest on that same rule.
class RoundPauseTest : public RoundTest {
 protected:
  std::string GameMusic() { return engine.System<AudioMixer>().currentSnapshot("Game Music"); }
  bool PanelUp() { return Active(round().pause.pausePanel()); }
  // A name that matches no line does nothing, so a new step in the table needs its own line here.
  void Apply(const std::string& step) {
    if (step == "pause") round().pauseGame(true);
    if (step == "resume") round().resumeGame();
    if (step == "freeze") round().FreezeGame();
    if (step == "unfreeze") round().UnFreezeGame();
  }
};

struct TimeCase {
  std::vector<std::string> steps;
  float timeScale;
  bool paused;
  const char* music;
};

TEST_F(RoundPauseTest, PauseFreezeAndResumeMoveTheTimeScale) {
  // The order matters in the longer rows: after pause, freeze, unfreeze the time scale is still 0
  // and the pause music is back, whereas freeze, unfreeze alone returns to 1 and the normal music.
  const TimeCase cases[] = {
      {{"pause"}, 0.0f, true, "Pause Snapshot"},
      {{"pause", "resume"}, 1.0f, false, "Normal Snapshot"},
      {{"pause", "pause"}, 0.0f, true, "Pause Snapshot"},
      {{"freeze"}, 0.0f, false, "Mute Snapshot"},
      {{"freeze", "unfreeze"}, 1.0f, false, "Normal Snapshot"},
      // An advert started from the pause panel: its end leaves the round paused.
      {{"pause", "freeze", "unfreeze"}, 0.0f, true, "Pause Snapshot"},
      {{"pause", "resume", "freeze", "unfreeze", "pause"}, 0.0f, true, "Pause Snapshot"},
  };
  for (const TimeCase& c : cases) {
    std::string trace;
    for (const std::string& step : c.steps) trace += step + " ";
    SCOPED_TRACE(trace);
    StartRound();
    for (const std::string& step : c.steps) {
      Apply(step);
      // Steps a frame after each call, so the state must also survive an engine step and not only
      // hold right after the call.
      Frames(1);
    }
    EXPECT_EQ(engine.time.timeScale, c.timeScale);
    EXPECT_EQ(round().pause.isPaused, c.paused);
    // The panel follows isPaused, not the time scale: a freeze stops time with no panel up.
    EXPECT_EQ(PanelUp(), c.paused);
    EXPECT_EQ(GameMusic(), c.music);
  }
}

TEST_F(RoundPauseTest, PausingStopsTheInversionTimerAndTheRoundItself) {
  StartRound();
  LevelManager& levels = *round().levelManager;
  // Sets up a running inversion by hand, with 2 s left, so the test need not play until one
  // occurs.
  levels.invert.currentInvertTime = 2.0f;
  levels.invert.invertCountDown = true;
  round().pauseGame(true);
  EXPECT_FALSE(levels.invert.invertCountDown);
  const Vec3 before = head().transform().position();
  const double gameTime = engine.time.time;
  // The engine still steps 180 frames here. Game time and the head stay put because the time scale
  // is 0, not because nothing runs.
  Seconds(3.0);
  EXPECT_EQ(head().transform().position(), before);
  EXPECT_EQ(engine.time.time, gameTime);
  round().resumeGame();
  EXPECT_TRUE(levels.invert.invertCountDown);

  // With almost nothing left the timer stays stopped.
  levels.invert.currentInvertTime = 0.05f;
  round().pauseGame(true);
  round().resumeGame();
  EXPECT_FALSE(levels.invert.invertCountDown);
}

TEST_F(RoundPauseTest, ADeadHeadCannotPause) {
  StartRound();
  Die(DeathType::EatenDeath);
  round().pauseGame(true);
  EXPECT_FALSE(round().pause.isPaused);
  EXPECT_EQ(engine.time.timeScale, 1.0f);
}

TEST_F(RoundPauseTest, ThePausePanelOpensOnTheHeadButNotOffTheLeftEdge) {
  struct Case {
    float headX;
    float panelX;
  };
  // The edge lies between -3.75, where the panel still opens on the head, and -3.76, where it
  // moves 7 units to the right: -3.76 + 7 = 3.24 and -5 + 7 = 2. The height is taken over
  // unchanged.
  for (const Case& c : {Case{-5.0f, 2.0f}, Case{-3.75f, -3.75f}, Case{-3.76f, 3.24f}, Case{6.0f, 6.0f}}) {
    SCOPED_TRACE(c.headX);
    StartRound();
    // No frame is stepped between placing the head and pausing, so it cannot fall away from the
    // given position.
    head().transform().SetPosition(Vec3(c.headX, 7.0f, 0.0f));
    round().pauseGame(true);
    const Vec3 at = round().pause.pausePanel()->transform().position();
    EXPECT_NEAR(at.x, c.panelX, 1e-4f);
    EXPECT_NEAR(at.y, 7.0f, 1e-4f);
  }
}

struct StaticAdCase {
  const char* name;
  TargetAppstore target;
  int level;
  bool forced;
  bool ratePanelUp;
  bool shown;
};

TEST_F(RoundPauseTest, PausingMayShowAStaticInterstitial) {
  // Level index 3 is the first that allows the advert. Forcing lifts that limit, as the row with
  // level 0 shows, but not the limit set by the store: the fourth row has both level 9 and forcing
  // in its favour and still shows nothing.
  const StaticAdCase cases[] = {
      {"from level index 3", TargetAppstore::GooglePlay, 3, false, false, true},
      {"not before", TargetAppstore::GooglePlay, 2, false, false, false},
      {"forced adverts ignore the level", TargetAppstore::Appstore, 0, true, false, true},
      {"never in the DaridEzer Android build", TargetAppstore::DaridEzer_Android, 9, true, false, false},
      {"not over the rating request", TargetAppstore::GooglePlay, 9, false, true, false},
  };
  for (const StaticAdCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The store target and the force flag are static and outlive the scene, so each case sets both
    // before its round starts.
    PluginManager::targetAppStore = c.target;
    Initialize::FORCE_SHOW_ADS_ON = c.forced;
    ads->calls.clear();
    StartRound();
    round().levelManager->currentLevel = c.level;
    if (c.ratePanelUp) round().rateReviewPanel()->SetActive(true);
    round().pauseGame(true);
    EXPECT_EQ(ads->Count("ShowStaticInterstitialAds"), c.shown ? 1 : 0);
    // The flag goes up with the request, before the advert has started, so that a loss of focus in
    // between is not taken for the player leaving.
    EXPECT_EQ(round().adverts.isShowingInterstitialAd, c.shown);
    EXPECT_TRUE(round().pause.isPaused);
    if (c.shown) {
      // The advert mutes the music over the pause. Its end must bring back the pause snapshot and
      // leave time stopped, as isPaused is still true.
      ads->Start();
      EXPECT_EQ(GameMusic(), "Mute Snapshot");
      ads->Close(true);
      EXPECT_EQ(engine.time.timeScale, 0.0f) << "the round stays under the pause panel";
      EXPECT_EQ(GameMusic(), "Pause Snapshot");
    }
  }
}

struct FocusCase {
  const char* name;
  bool focused;
  bool advertPending;
  bool ratePanelUp;
  const char* sceneName;
  bool pauses;
};

TEST_F(RoundPauseTest, LosingFocusPausesUnlessAnAdvertOrTheRatingHasTheScreen) {
  const FocusCase cases[] = {
      {"focus lost", false, false, false, kLevelSceneName, true},
      {"focus gained", true, false, false, kLevelSceneName, false},
      {"an advert took the screen", false, true, false, kLevelSceneName, false},
      {"the rating request is up", false, false, true, kLevelSceneName, false},
      {"the tutorial never pauses", false, false, false, "Tutorial", false},
  };
  // Builds the same level under another name, so the scene's name is all that sets the tutorial
  // case apart.
  engine.RegisterScene("Tutorial", [this](Scene& scene) { BuildLevelScene(scene, tunables); });
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(engine.LoadSceneNow(c.sceneName));
    Frames(1);
    // Set by hand after the load, in place of a real advert request. The focus change uses it up,
    // whichever way the focus goes, so it spares the round one change only.
    round().adverts.isShowingInterstitialAd = c.advertPending;
    if (c.ratePanelUp) round().rateReviewPanel()->SetActive(true);
    Focus(c.focused);
    Frames(1);
    EXPECT_EQ(round().pause.isPaused, c.pauses);
    EXPECT_EQ(engine.time.timeScale, c.pauses ? 0.0f : 1.0f);
    EXPECT_FALSE(round().adverts.isShowingInterstitialAd) << "any focus change clears the advert flag";
    round().resumeGame();
  }
}

TEST_F(RoundPauseTest, TheBackKeyPausesResumesClosesThePopupOrLeaves) {
  StartRound();
  Press(Key::Escape);
  EXPECT_TRUE(round().pause.isPaused);
  // Press leaves its key-up waiting in the input, and this frame takes it in, so that the next
  // Press counts as a new key stroke.
  Frames(1);
  Press(Key::Escape);
  EXPECT_FALSE(round().pause.isPaused);
  EXPECT_EQ(engine.time.timeScale, 1.0f);

  round().ShowCatalogue(static_cast<int>(CatalogueObjects::Tree));
  EXPECT_EQ(engine.time.timeScale, 0.0f);
  Frames(1);
  Press(Key::Escape);
  EXPECT_EQ(engine.time.timeScale, 1.0f);
  EXPECT_FALSE(round().pause.isPaused) << "closing the popup is all the key does";
  Seconds(0.5);
  EXPECT_FALSE(Active(Ref<GameObject>(round().cataloguePanel()->gameObject())));

  // A hazard met while the last page still shrinks away gets its page, and the round
  // stays frozen only while the page is up.
  round().ShowCatalogue(static_cast<int>(CatalogueObjects::Tree));
  Frames(1);
  Press(Key::Escape);
  // Only two frames into the old page's closing animation. The half second after the new page
  // opens runs past the point where the old one would be switched off, which must not take the new
  // page with it.
  Frames(2);
  round().ShowCatalogue(static_cast<int>(CatalogueObjects::Cloud));
  Seconds(0.5);
  EXPECT_TRUE(Active(Ref<GameObject>(round().cataloguePanel()->gameObject()))) << "the new page stays up";
  EXPECT_EQ(engine.time.timeScale, 0.0f);
  Press(Key::Escape);
  EXPECT_EQ(engine.time.timeScale, 1.0f);
  Seconds(0.5);

  // On a dead head the key leaves for the main menu.
  Die(DeathType::EatenDeath);
  Frames(1);
  Press(Key::Escape);
  // The refused load has to clear isRestarting again, or the round would go on as if it were still
  // leaving.
  EXPECT_FALSE(round().leaving.isRestarting) << "this build has no menu to leave for";
  EXPECT_FALSE(round().pause.isPaused);
  EXPECT_TRUE(Logged("scene \"Main Menu\" cannot be loaded"));
  Seconds(0.6);
  EXPECT_EQ(engine.activeSceneName(), kLevelSceneName);
}

TEST_F(RoundPauseTest, TheTutorialIgnoresTheBackKey) {
  StartRound();
  // The scene keeps its usual name here, so the flag alone must be enough to make the round ignore
  // the key.
  round().isTutorial = true;
  Press(Key::Escape);
  Frames(1);
  EXPECT_FALSE(round().pause.isPaused);
  EXPECT_EQ(engine.time.timeScale, 1.0f);
}

}  // namespace
}  // namespace qm::testing
