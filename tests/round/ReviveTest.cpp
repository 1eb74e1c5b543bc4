// The revive offer: who gets it, its countdown, and what a watched or failed video does.
#include "RoundFixture.h"

#include "core/DataStorage.h"
#include "enemies/relays/AnimationCustomEvents.h"
#include "platform/animation/Animator.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "round/head/HeadTemplates.h"
#include "round/LevelManager.h"
#include "round/results/GameOverScript.h"
#include "services/ads/EmptyAdsPlugin.h"

namespace qm::testing {
namespace {

// Tells the two ends of a death apart: the revive offer is up, or the results are. The tests set
// the score and the advert, let the head die, and then watch which panel shows as time passes.
class ReviveTest : public RoundTest {
 protected:
  // The results come in a left and a right panel; either one showing counts.
  bool ResultsUp() { return Active(Ref<GameObject>(Find("Panel World Canvas/Results Right"))) ||
                            Active(Ref<GameObject>(Find("Panel World Canvas/Results Left"))); }
  bool OfferUp() { return Active(round().revive.revivePanel()); }
};

struct OfferCase {
  const char* name;
  int score;
  bool videoReady;
  DeathType death;
  // True means that the offer is up, that no results follow and that no "Level Failed" is sent;
  // false means the reverse of all three.
  bool offered;
};

TEST_F(ReviveTest, OfferNeedsAVideoFiveHundredPointsAndAShotHead) {
  const OfferCase cases[] = {
      {"exactly 500, shot", 500, true, DeathType::BulletHitDeath, true},
      {"499 is one short", 499, true, DeathType::BulletHitDeath, false},
      {"no video ready", 5000, false, DeathType::BulletHitDeath, false},
      {"an eaten head never", 5000, true, DeathType::EatenDeath, false},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the round starts, so the video's state is in place well ahead of the death that
    // asks for it.
    ads->rewardedReady = c.videoReady;
    StartRound();
    Score(c.score);
    Die(c.death);
    EXPECT_EQ(OfferUp(), c.offered);
    Seconds(2.6);  // past both end delays
    EXPECT_EQ(ResultsUp(), !c.offered);
    EXPECT_EQ(EventCount("Level Failed"), c.offered ? 0 : 1);
    // Events would otherwise pile up, and the next case's count would include this one's failure.
    events.clear();
  }
}

TEST_F(ReviveTest, TheEmptyAdvertServiceNeverOffersARevive) {
  PluginManager::adsPlugin = std::make_unique<EmptyAdsPlugin>();
  StartRound();
  // The score and the way of dying would both earn an offer, so the missing video is what prevents
  // it.
  Score(9000);
  Die(DeathType::BulletHitDeath);
  EXPECT_FALSE(OfferUp());
  Seconds(0.6);
  EXPECT_TRUE(ResultsUp());
}

TEST_F(ReviveTest, CountdownShowsFourToZeroThenSkipsAndTheResultsFollow) {
  ads->rewardedReady = true;
  StartRound();
  Score(800);
  Die(DeathType::BulletHitDeath);
  ASSERT_TRUE(OfferUp());
  const double diedAt = engine.time.time;
  std::vector<std::pair<std::string, double>> shown;
  double skippedAt = -1.0, resultsAt = -1.0;
  // Ends as soon as the results show, or after eight seconds. In the second case resultsAt stays
  // at -1 and the check on it fails.
  for (int frame = 0; frame < 60 * 8 && resultsAt < 0.0; ++frame) {
    Frames(1);
    const double now = engine.time.time - diedAt;
    const std::string& text = round().revive.reviveTimerText()->text;
    // Records a text only when it changes, with the time of the first frame that shows it.
    if (shown.empty() || shown.back().first != text) shown.emplace_back(text, now);
    // The button going dead marks the moment the offer is skipped.
    if (skippedAt < 0.0 && !round().revive.reviveButton()->interactable) skippedAt = now;
    if (ResultsUp()) resultsAt = now;
  }
  ASSERT_EQ(shown.size(), 6u);  // the scene's "5", then one step a second
  for (int step = 1; step <= 5; ++step) {
    EXPECT_EQ(shown[step].first, std::to_string(5 - step));
    // Step 1 shows "4" after one second and step 5 shows "0" after five. The margin is one and a
    // half frames, or 0.025 seconds.
    EXPECT_NEAR(shown[step].second, step, 1.5 / 60.0);
  }
  // The "0" stays for a full second, so the skip comes at six seconds and the results half a
  // second later.
  EXPECT_NEAR(skippedAt, 6.0, 1.5 / 60.0);
  EXPECT_NEAR(resultsAt, 6.5, 2.5 / 60.0);
  EXPECT_EQ(EventCount("Level Failed"), 1);
}

TEST_F(ReviveTest, TheCountdownStandsStillWhileTheRoundIsFrozen) {
  ads->rewardedReady = true;
  StartRound();
  Score(800);
  Die(DeathType::BulletHitDeath);
  round().FreezeGame();
  // Longer than the whole countdown, so a timer still running would have reached the skip and
  // closed the offer.
  Seconds(10.0);
  EXPECT_EQ(round().revive.reviveTimerText()->text, "5");
  EXPECT_TRUE(OfferUp());
  round().UnFreezeGame();
  // One step after the thaw: the countdown goes on from "5" and does not make up for the frozen
  // time.
  Seconds(1.1);
  EXPECT_EQ(round().revive.reviveTimerText()->text, "4");
}

TEST_F(ReviveTest, AWatchedVideoRevivesWithOneHeartOnceARound) {
  ads->rewardedReady = true;
  StartRound();
  // Gives the death an inversion to halt. The countdown must be off while the head is dead and on
  // again after the revive.
  round().levelManager->invert.currentInvertTime = 3.0f;  // an inversion was running
  Score(1200);
  Die(DeathType::BulletHitDeath);
  EXPECT_FALSE(round().levelManager->invert.invertCountDown);
  round().revive.reviveButton()->onClick.Invoke();  // the revive button
  EXPECT_EQ(EventCount("Watch Video Ad", "Revive Request"), 1);
  ASSERT_EQ(ads->Count("ShowRewardedAds"), 1);

  // Start and Close are separate calls, so the test can look at the round while the video is on
  // screen.
  ads->Start();
  EXPECT_EQ(engine.time.timeScale, 0.0f);  // the video has the screen
  Seconds(8.0);
  EXPECT_TRUE(OfferUp()) << "the countdown was stopped when the player tapped revive";
  // True reports the video as watched to the end, which is what earns the revive.
  ads->Close(true);
  EXPECT_EQ(engine.time.timeScale, 1.0f);
  EXPECT_TRUE(round().revive.reviveUsed);
  EXPECT_FALSE(head().IsDead());
  EXPECT_EQ(head().HearthsRemained(), 1);
  EXPECT_TRUE(round().levelManager->invert.invertCountDown);
  EXPECT_EQ(EventCount("Watch Video Ad", "Revive Reward"), 1);
  Seconds(0.5);
  EXPECT_FALSE(OfferUp());
  EXPECT_FALSE(ResultsUp());
  EXPECT_EQ(EventCount("Level Failed"), 0);

  // The second death of the round goes straight to the results.
  Die(DeathType::BulletHitDeath);
  // The revive is used up for this round, so the results follow in half a second, as after any
  // shot without an offer.
  EXPECT_FALSE(OfferUp());
  Seconds(0.6);
  EXPECT_TRUE(ResultsUp());
  EXPECT_EQ(EventCount("Level Failed"), 1);
}

// Every head wears its eyes, and the relay crosses them out at death and opens them again
// at a revive.
TEST_F(ReviveTest, TheHeadsEyesDieAndReviveThroughTheEyeRelay) {
  ads->rewardedReady = true;
  StartRound();
  for (int i = 0; i < 9; ++i) {
    // Looks at the templates rather than the spawned head, so all nine heads are covered without
    // starting nine rounds.
    const GameObject* original = engine.activeScene().FindTemplate(HeadTemplateName(static_cast<CharacterNames>(i)));
    ASSERT_NE(original, nullptr);
    const GameObject* eyes = original->FindChild("Body/Eyes");
    ASSERT_NE(eyes, nullptr) << HeadTemplateName(static_cast<CharacterNames>(i));
    const AnimationCustomEvents* relay = eyes->GetComponent<AnimationCustomEvents>();
    ASSERT_NE(relay, nullptr);
    // The relay must drive the animator on its own object, not one belonging to another part of
    // the head.
    EXPECT_EQ(relay->eyesAnimator.get(), eyes->GetComponent<Animator>());
  }
  Animator& eyes = *head().gameObject().FindChild("Body/Eyes")->GetComponent<Animator>();
  Frames(1);
  EXPECT_TRUE(eyes.IsInState("Open"));
  EXPECT_EQ(eyes.gameObject().transform().localScale.x, 0.0f) << "a well head shows its own eyes";
  Score(1200);
  Die(DeathType::BulletHitDeath);
  Frames(2);
  EXPECT_TRUE(eyes.IsInState("Dead"));
  Seconds(0.4);
  EXPECT_GT(eyes.gameObject().transform().localScale.x, 0.9f) << "the crossed-out eyes show";
  round().revive.reviveButton()->onClick.Invoke();
  ads->Start();
  ads->Close(true);
  Frames(2);
  // Two frames after the revive the passing state may or may not be over, so both are accepted.
  // After another 0.6 seconds it must have settled on "Open".
  EXPECT_TRUE(eyes.IsInState("Reviving") || eyes.IsInState("Open"));
  Seconds(0.6);
  EXPECT_TRUE(eyes.IsInState("Open"));
}

TEST_F(ReviveTest, AFailedVideoEndsTheRound) {
  ads->rewardedReady = true;
  StartRound();
  Score(700);
  Die(DeathType::BulletHitDeath);
  // Calls the round directly instead of tapping the button as the tests above do.
  round().Revive();
  ads->Play(false);
  // The clock must run again after a failed video too, or the results would not come.
  EXPECT_EQ(engine.time.timeScale, 1.0f);
  EXPECT_FALSE(round().revive.reviveUsed);
  EXPECT_FALSE(round().revive.reviveButton()->interactable);
  EXPECT_TRUE(head().IsDead());
  EXPECT_EQ(EventCount("Watch Video Ad", "Revive Reward"), 0);
  Seconds(0.6);
  EXPECT_TRUE(ResultsUp());
}

TEST_F(ReviveTest, SkippingTwiceEndsTheRoundOnce) {
  ads->rewardedReady = true;
  StartRound();
  Score(700);
  Die(DeathType::BulletHitDeath);
  Button& skip = *Find("Panel Canvas/Revive Panel/Skip Button")->GetComponent<Button>();
  skip.onClick.Invoke();
  Frames(2);
  // The second tap lands two frames after the first, before the end of the round has played out,
  // and must not start it again.
  skip.onClick.Invoke();  // while the panel is still shrinking away
  Seconds(1.0);
  EXPECT_EQ(EventCount("Level Failed"), 1);
  // The balance shows whether the coins were paid once: a second payout for the same 700 points
  // would make it larger.
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), GameOverScript::CoinsForScore(700));
}

TEST_F(ReviveTest, AVideoAnsweringAfterTheRoundIsGoneTouchesNothing) {
  ads->rewardedReady = true;
  StartRound();
  Score(700);
  Die(DeathType::BulletHitDeath);
  round().Revive();
  // Loading the scene anew destroys the round that asked for the video, while the request is still
  // open in the advert service.
  engine.LoadSceneNow(kLevelSceneName);  // the round was left while the video played
  ads->Play(true);
  Frames(2);
  EXPECT_EQ(EventCount("Watch Video Ad", "Revive Reward"), 0);
  // Here round() is the new round, which must not be given a revive that the old one asked for.
  EXPECT_FALSE(round().revive.reviveUsed);
}

}  // namespace
}  // namespace qm::testing
