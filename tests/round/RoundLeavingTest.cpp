// Leaving a round (restart, main menu, item selection) and the interstitial schedule at
// the results.
#include "RoundFixture.h"

#include "core/DataStorage.h"
#include "core/PrefsNames.h"
#include "platform/ui/widgets/Button.h"
#include "round/LevelManager.h"

namespace qm::testing {
namespace {

// Leaves a round by each of its exits, steps past the delay and checks which scene is active and
// whether the round still runs; the last tests end or start rounds to watch the advert calls.
// round() searches the active scene on each call, so after a reload it gives the new GameManager,
// and it must not be called in a scene that has none. References taken from it, the curtain
// included, last only as long as their scene.
class RoundLeavingTest : public RoundTest {
 protected:
  Animator& Curtain() { return *round().leaving.loadingImage(); }
};

TEST_F(RoundLeavingTest, RestartReloadsTheRoundHalfASecondLaterEvenFromThePause) {
  StartRound();
  // A handle, not an address: the new round may be built in the memory the old one left.
  const Ref<GameManager> first(round());
  EXPECT_EQ(first->currentPlayedRound, 1);
  round().pauseGame(true);
  // Restart has to lift the pause itself: the time scale is back at 1 before any frame has run.
  round().Restart();
  EXPECT_FALSE(round().pause.isPaused);
  EXPECT_EQ(engine.time.timeScale, 1.0f);
  EXPECT_TRUE(round().IsRestarting());
  Frames(1);
  EXPECT_TRUE(Curtain().IsInState("Covering"));
  // With the frame above this makes 25 frames, about 0.42 s, still short of the half second. The
  // 0.15 s and one frame below bring it to 35 frames, about 0.58 s, by which time the new round is
  // in place.
  Seconds(0.4);
  ASSERT_TRUE(first) << "the round is still the first one";
  EXPECT_EQ(first.get(), &round());
  Seconds(0.15);
  Frames(1);
  EXPECT_FALSE(first) << "the first round is gone";
  EXPECT_EQ(round().currentPlayedRound, 2);
  EXPECT_FALSE(round().IsRestarting());
}

struct LeaveCase {
  const char* name;
  const char* operation;
  const char* scene;
};

TEST_F(RoundLeavingTest, AScreenThatIsNotInTheBuildKeepsTheRoundGoing) {
  const LeaveCase cases[] = {
      {"main menu", "GoToMainMenu", "Main Menu"},
      {"item selection", "ShowLastAvailableCharacter", "Item Selection"},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartRound();
    const GameManager* before = &round();
    // The operation is sent by name, and the assertion stops the test if no component on the
    // object answers to it.
    ASSERT_TRUE(round().gameObject().SendMessage(MessageName(c.operation)));
    Seconds(0.6);
    EXPECT_TRUE(Logged(std::string("scene \"") + c.scene + "\" cannot be loaded"));
    EXPECT_EQ(engine.activeSceneName(), kLevelSceneName);
    EXPECT_EQ(&round(), before);
    EXPECT_FALSE(round().IsRestarting());
    Frames(1);
    EXPECT_FALSE(Curtain().IsInState("Covered")) << "the curtain lifts again";
  }
}

// The pause panel's Menu in a build without the menu: the round must stay paused behind the
// panel, not fall and fight on under it.
TEST_F(RoundLeavingTest, MenuFromThePauseKeepsThePauseWhenThereIsNoMenu) {
  StartRound();
  round().pauseGame(true);
  const Vec3 head = round().playerController->transform().position();
  Find("Panel World Canvas/Pause Panel/Menu Button")->GetComponent<Button>()->onClick.Invoke();
  // No frame has been stepped since the click, so the refusal must come within the click itself,
  // with the pause still in place.
  EXPECT_TRUE(Logged("scene \"Main Menu\" cannot be loaded"));
  EXPECT_TRUE(round().pause.isPaused);
  EXPECT_EQ(engine.time.timeScale, 0.0f);
  EXPECT_FALSE(round().IsRestarting());
  Seconds(1.0);
  EXPECT_TRUE(Active(round().pause.pausePanel()));
  EXPECT_EQ(round().playerController->transform().position(), head) << "the head does not fall";
  EXPECT_FALSE(Curtain().gameObject().activeSelf() && Curtain().IsInState("Covering"));
}

TEST_F(RoundLeavingTest, ScreensThatExistAreLoaded) {
  // Empty scenes are enough, as only the active scene's name is checked. They hold no GameManager,
  // so StartRound has to run again before the second exit.
  engine.RegisterScene("Main Menu", [](Scene&) {});
  engine.RegisterScene("Item Selection", [](Scene&) {});
  StartRound();
  round().GoToMainMenu();
  Seconds(0.6);
  EXPECT_EQ(engine.activeSceneName(), "Main Menu");
  StartRound();
  round().ShowLastAvailableCharacter();
  Seconds(0.6);
  EXPECT_EQ(engine.activeSceneName(), "Item Selection");
}

struct InterstitialCase {
  const char* name;
  int roundsBefore;  // saved; this round is the next one
  int level;
  bool forced;
  bool shown;
};

TEST_F(RoundLeavingTest, InterstitialsFollowEveryThirdRoundFromTheFourthLevel) {
  // The saved count plus one is this round: 2 gives round 3, which is due, and 3 gives round 4,
  // which is not due even at level index 5. On a due round the level index must be at least 3,
  // unless adverts are forced.
  const InterstitialCase cases[] = {
      {"round 3, level index 3", 2, 3, false, true},
      {"round 3, level index 2", 2, 2, false, false},
      {"round 3, forced at level 0", 2, 0, true, true},
      {"round 4", 3, 5, false, false},
      {"round 1", 0, 9, false, false},
      {"round 6", 5, 3, false, true},
  };
  for (const InterstitialCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Also drops the stored time of the last interstitial, which would otherwise make the HasKey
    // check below true for a case that shows nothing.
    Prefs::Install(KeyValueStore::OpenInMemory());
    DataStorage::SetCurrentPlayedRound(c.roundsBefore);
    Initialize::FORCE_SHOW_ADS_ON = c.forced;
    ads->calls.clear();
    logLines.clear();
    StartRound();
    // Set after StartRound, because loading builds a new LevelManager, and before the death that
    // leads to the results.
    round().levelManager->currentLevel = c.level;
    Die(DeathType::EatenDeath);
    Seconds(2.6);
    EXPECT_EQ(ads->Count("ShowInterstitialAds"), c.shown ? 1 : 0);
    EXPECT_EQ(Prefs::Store().HasKey(PrefsNames::LAST_INTERSTITIAL_AD_TIME), c.shown);
    EXPECT_EQ(round().adverts.isShowingInterstitialAd, c.shown);
    // A refusal is logged only when the round count was right: round 3 at index 2 logs it, round 4
    // stays silent.
    const bool dueRound = (c.roundsBefore + 1) % 3 == 0;
    EXPECT_EQ(Logged("Interstitial not shown"), dueRound && !c.shown);
    if (c.shown) {
      // Time stands still from the advert's start to its end, not from the moment it was
      // requested.
      ads->Start();
      EXPECT_EQ(engine.time.timeScale, 0.0f);
      ads->Close(true);
      EXPECT_EQ(engine.time.timeScale, 1.0f);
    }
  }
}

TEST_F(RoundLeavingTest, RoundStartPreloadsOnlyTheAdvertsThatAreNotReady) {
  ads->interstitialReady = true;
  StartRound();
  // rewardedReady keeps its default of false, so that advert alone is requested. Comparing the
  // whole list also rules out any other advert call at the start.
  EXPECT_EQ(ads->calls, std::vector<std::string>{"requestRewardedAd"});
}

}  // namespace
}  // namespace qm::testing
