// The results panel: the coin share, the walk over the heads within reach, the head
// panel's timing and its portrait wearing the head's items, the counter and sharing.
#include "RoundFixture.h"

#include "core/DataStorage.h"
#include "economy/StoreProducts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "round/hud/Toast.h"
#include "round/results/GameOverScript.h"
#include "round/results/HeadPortrait.h"

namespace qm::testing {
namespace {

using C = CharacterNames;

// Tests what follows the end of a round: the coins paid for the score, the head offered or saved
// up for, the counting total, and the share and leaderboard buttons. Two plain tests check the
// coin and head sums without a round. The others set up the store, then call StartRound and
// Results, which plays a death through and returns the panel as it opens, so later waits are
// measured from that moment. The head on show is checked on the panel and in
// ItemSelectionHandOff's static state.
class GameOverScriptTest : public RoundTest {
 protected:
  // The round ends with `score` (an eaten head: no revive, results 2.5 s later).
  GameOverScript& Results(int score) {
    Score(score);
    head().transform().SetPosition(Vec3(-1.0f, 5.0f, 0.0f));
    Die(DeathType::EatenDeath);
    Seconds(2.5);
    // The fixed wait may end shortly before the panel opens, so the rest goes frame by frame and
    // callers can time from the opening. Past the frame limit the panel is handed back still
    // inactive.
    GameOverScript& right = *round().results.gameoverPanelRight();
    while (!right.gameObject().activeInHierarchy() && engine.time.frameCount < 100000) Frames(1);
    return right;
  }
  // Asks the hierarchy, so a panel switched on inside a hidden parent counts as down.
  bool HeadPanelUp(GameOverScript& panel) { return panel.unlockAnimator->gameObject().activeInHierarchy(); }
};

TEST(CoinShare, TwelvePercentOfTheScoreRoundedDown) {
  // The pairs sit on rounding edges: 12% of 8 is 0.96 and pays 0, 9 gives 1.08 and pays 1. 25,
  // 1250 and 100000 come out whole, so a product landing a hair low would lose a coin.
  const std::pair<int, int> cases[] = {{0, 0},       {8, 0},       {9, 1},        {25, 3},
                                       {1249, 149}, {1250, 150}, {99999, 11999}, {100000, 12000}};
  for (const auto& [score, coins] : cases) EXPECT_EQ(GameOverScript::CoinsForScore(score), coins) << score;
}

struct WalkCase {
  const char* name;
  std::vector<C> owned;
  int balance;
  HeadWalk walk;
};

TEST(HeadWalk, TheLastAffordableHeadAndTheFirstOutOfReach) {
  Log::SetQuiet(true);
  // The balance is compared with each price in turn and not spent on the way: 20000 covers Alien
  // at 15000 and also Angel at 20000, then Cezar is 8500 short. An owned head is passed over and
  // is not reported as affordable, so 15000 coins with Alien owned leave Angel 5000 short.
  const WalkCase cases[] = {
      {"Alien and Angel, not Cezar", {}, 20000, {C::Angel, C::Cezar, 8500}},
      {"one coin short of the first", {}, 14999, {std::nullopt, C::Alien, 1}},
      {"owned heads are skipped", {C::Alien}, 15000, {std::nullopt, C::Angel, 5000}},
      {"the Robot is not in the walk", {C::Robot}, 0, {std::nullopt, C::Alien, 15000}},
      {"the walk stops at the first out of reach", {C::Alien, C::Angel, C::Cezar, C::Cowboy, C::Mozart}, 95000,
       {std::nullopt, C::Vampire, 555000}},
      {"everything affordable", {}, 700000, {C::Yokozu, std::nullopt, 0}},
      {"everything owned", {C::Alien, C::Angel, C::Cezar, C::Cowboy, C::Mozart, C::Vampire, C::Viking, C::Yokozu},
       1000000, {std::nullopt, std::nullopt, 0}},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh store for each case, or heads bought in one would be owned in the next.
    Prefs::Install(KeyValueStore::OpenInMemory());
    for (C head : c.owned) DataStorage::PurchasedCharacter(head);
    EXPECT_EQ(GameOverScript::WalkHeads(c.balance), c.walk);
  }
  Log::SetQuiet(false);
}

TEST_F(GameOverScriptTest, AnAffordableHeadThenTheNextTargetAfterFiveAndAQuarterSeconds) {
  // The missing 120 coins are what 1000 points pay, so Angel's 20000 is reached only if the share
  // is paid before the heads are walked.
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, 20000 - 120);
  StartRound();
  GameOverScript& panel = Results(1000);  // 120 coins: 20000 in all
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), 20000);
  EXPECT_TRUE(HeadPanelUp(panel));
  EXPECT_EQ(panel.unlockText->text, "Angel unlocked!");
  EXPECT_EQ(panel.unlockImage->sprite, "head_angel");
  EXPECT_TRUE(panel.buyButton->gameObject().activeSelf());
  EXPECT_EQ(ItemSelectionHandOff::lastAvailableCharacter, C::Angel);
  EXPECT_TRUE(ItemSelectionHandOff::showLastAvailableCharacter);
  EXPECT_TRUE(Logged("Angel Unlocked"));

  // This wait and the next bracket the moment the offer is withdrawn: the flag is up at 4.45 s and
  // down at 4.55 s, while the panel changes to the next head only later.
  Seconds(4.45);
  EXPECT_TRUE(ItemSelectionHandOff::showLastAvailableCharacter);
  Seconds(0.1);
  EXPECT_FALSE(ItemSelectionHandOff::showLastAvailableCharacter);
  Frames(1);
  EXPECT_TRUE(panel.unlockAnimator->IsInState("Leaving"));
  Seconds(0.75);  // past 5.25 s after the results opened
  EXPECT_FALSE(panel.buyButton->gameObject().activeSelf());
  EXPECT_EQ(panel.unlockText->text, "8500 more coins for the next head");
  EXPECT_EQ(panel.unlockImage->sprite, "head_cezar");
  EXPECT_EQ(ItemSelectionHandOff::lastAvailableCharacter, C::Cezar);
  EXPECT_TRUE(ItemSelectionHandOff::showLastAvailableCharacter);
  EXPECT_TRUE(Logged("Next Character: Cezar Remained: 8500"));
}

TEST_F(GameOverScriptTest, OnlyATargetIsShownAtOnceAndAnAffordableLastHeadStays) {
  StartRound();
  // These 300 coins are the whole balance, less than the first head costs. With no offer to show
  // first, the target is there from the start, without a buy button.
  GameOverScript& panel = Results(2500);  // 300 coins
  EXPECT_TRUE(HeadPanelUp(panel));
  EXPECT_EQ(panel.unlockText->text, std::to_string(StoreProducts::ALIEN_PRICE - 300) + " more coins for the next head");
  EXPECT_FALSE(panel.buyButton->gameObject().activeSelf());

  for (C head : {C::Alien, C::Angel, C::Cezar, C::Cowboy, C::Mozart, C::Vampire, C::Viking})
    DataStorage::PurchasedCharacter(head);
  // Yokozu is the one head of the walk still unowned, so its price makes it affordable with no
  // target behind it.
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, StoreProducts::YOKOZU_PRICE);
  StartRound();
  GameOverScript& last = Results(0);
  EXPECT_EQ(last.unlockText->text, "Yokozu unlocked!");
  EXPECT_TRUE(Logged("No Next Target!!!"));
  // Well past the 5.25 s at which a next target would have replaced the offer.
  Seconds(8.0);
  EXPECT_TRUE(last.buyButton->gameObject().activeSelf());
  EXPECT_TRUE(ItemSelectionHandOff::showLastAvailableCharacter);
  EXPECT_TRUE(last.unlockAnimator->IsInState("Shown"));
}

// The portrait is 90 units across, one head unit: each worn item sits on its slot's anchor
// at its size, a cape behind the head, and a new head takes the last one's items off.
TEST_F(GameOverScriptTest, ThePortraitWearsTheShownHeadsSavedItems) {
  DataStorage::SaveAssignedItem(C::Angel, "Halo01", true);
  DataStorage::SaveAssignedItem(C::Angel, "Glasses02", true);
  DataStorage::SaveAssignedItem(C::Cezar, "HeadBand02", true);
  DataStorage::SaveAssignedItem(C::Cezar, "Cape01", true);
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, 20000 - 120);
  struct Worn {
    const char* name;
    const char* sprite;
    Vec2 at;
    float size;
    bool behind;
  };
  auto expectWorn = [](const HeadPortrait& portrait, const std::vector<Worn>& expected) {
    const std::vector<const Image*> drawings = portrait.WornDrawings();
    // A fatal check leaves only the lambda, which is enough to keep the loop inside both lists;
    // the test itself goes on.
    ASSERT_EQ(drawings.size(), expected.size());
    for (size_t i = 0; i < drawings.size(); ++i) {
      SCOPED_TRACE(expected[i].name);
      const GameObject& drawing = drawings[i]->gameObject();
      const RectTransform& rect = *drawing.GetComponent<RectTransform>();
      EXPECT_EQ(drawing.name, expected[i].name);
      EXPECT_EQ(drawings[i]->sprite, expected[i].sprite);
      EXPECT_NEAR(rect.anchoredPosition().x, expected[i].at.x, 1e-3f);
      EXPECT_NEAR(rect.anchoredPosition().y, expected[i].at.y, 1e-3f);
      EXPECT_NEAR(rect.sizeDelta.get().x, expected[i].size, 1e-3f);
      // Whether an item is drawn behind the head is read from its parent object.
      EXPECT_EQ(drawing.parent() == portrait.behind.get(), expected[i].behind);
    }
  };
  StartRound();
  GameOverScript& panel = Results(1000);  // Angel is affordable, Cezar the next target
  ASSERT_TRUE(panel.unlockPortrait);
  // Places and sizes are head units times 90: the halo's 47.7 is 0.53 and its 54 is 0.6, while the
  // cape's 99 below is 1.1, wider than the head.
  expectWorn(*panel.unlockPortrait, {{"Glasses02", "items/angel_glasses02", {0.0f, -1.8f}, 54.0f, false},
                                     {"Halo01", "items/angel_halo01", {0.0f, 47.7f}, 54.0f, false}});
  Seconds(5.3);
  EXPECT_EQ(panel.unlockImage->sprite, "head_cezar");
  expectWorn(*panel.unlockPortrait, {{"Cape01", "items/cezar_cape01", {0.0f, -18.0f}, 99.0f, true},
                                     {"HeadBand02", "items/cezar_headband02", {0.0f, 12.6f}, 67.5f, false}});
}

TEST_F(GameOverScriptTest, WithEveryHeadOwnedNothingIsShownAboutHeads) {
  for (C head : {C::Alien, C::Angel, C::Cezar, C::Cowboy, C::Mozart, C::Vampire, C::Viking, C::Yokozu})
    DataStorage::PurchasedCharacter(head);
  StartRound();
  // 600 coins are paid, yet there is neither an offer nor a target. The 6 s wait also passes the
  // moment of the swap, so a panel coming up late would be caught.
  GameOverScript& panel = Results(5000);
  Seconds(6.0);
  EXPECT_FALSE(HeadPanelUp(panel));
  EXPECT_FALSE(ItemSelectionHandOff::showLastAvailableCharacter);
}

TEST_F(GameOverScriptTest, TheCounterRisesToTheScoreAndStops) {
  StartRound();
  GameOverScript& panel = Results(1249);
  // Just short of the 0.75 s pause before counting. countTotalScore is false here because counting
  // has not begun, and false after the loop because it has finished.
  Seconds(0.7);
  EXPECT_FALSE(panel.countTotalScore);
  EXPECT_EQ(panel.totalScoreText->text, "0");
  float last = 0.0f;
  int frames = 0;
  // The skip button stays up until the count is over, so it marks the end. The limit of 1200
  // frames, 20 s, keeps an endless count from hanging the test.
  while (panel.skipButton->activeSelf() && frames++ < 60 * 20) {
    Frames(1);
    EXPECT_GE(panel.totalScore, last);
    EXPECT_EQ(panel.totalScore, std::floor(panel.totalScore));
    last = panel.totalScore;
  }
  EXPECT_FALSE(panel.countTotalScore);
  EXPECT_EQ(panel.totalScoreText->text, "1249");
  EXPECT_GT(frames, 60) << "it counts, it does not jump";
}

TEST_F(GameOverScriptTest, AScoreOfZeroStopsOnTheFirstCountingFrame) {
  StartRound();
  GameOverScript& panel = Results(0);
  // Frames with the skip button still up: the 0.75 s pause at 60 frames a second is 45, give or
  // take one.
  int countingFrames = 0;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    if (!panel.skipButton->activeSelf()) break;
    ++countingFrames;
  }
  EXPECT_NEAR(countingFrames, 45, 1);  // waiting 0.75 s, then done
  EXPECT_EQ(panel.totalScoreText->text, "0");
}

TEST_F(GameOverScriptTest, SkippingShowsTheScoreAtOnceAndSharingSharesThePartialCount) {
  StartRound();
  GameOverScript& panel = Results(40000);
  // Only a quarter of a second into the count, so the shared total lies strictly between 0 and
  // 40000.
  Seconds(1.0);
  panel.ShareScore();
  EXPECT_TRUE(Logged("Sharing..."));
  Frames(1);  // the picture is taken at the end of the frame, with the count as it is then
  const float partial = panel.totalScore;
  ASSERT_GT(partial, 0.0f);
  ASSERT_LT(partial, 40000.0f);
  char expected[96];
  std::snprintf(expected, sizeof expected, "I scored %.0f points", static_cast<double>(partial));
  EXPECT_TRUE(Logged(expected)) << expected;
  EXPECT_TRUE(Logged("no picture of the screen"));  // a headless round draws nothing

  // The click itself sets the text; the hidden button and the Settled state are read a frame
  // later.
  panel.skipButton->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(panel.totalScoreText->text, "40000");
  Frames(1);
  EXPECT_FALSE(panel.skipButton->activeSelf());
  EXPECT_TRUE(panel.myAnimator->IsInState("Settled"));

  Find("Panel World Canvas/Results Right/Sheet/Buttons/Leaderboard Button")->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(social->leaderboardShown, 1);
}

// Share and the leaderboard button say on screen what they did, also when they could not.
TEST_F(GameOverScriptTest, ShareAndLeaderboardTellThePlayerWhatHappened) {
  social->hasLeaderboard = false;
  StartRound();
  GameOverScript& panel = Results(1000);
  ASSERT_TRUE(panel.toast);
  Toast& toast = *panel.toast;
  EXPECT_FALSE(toast.gameObject().activeSelf());

  Find("Panel World Canvas/Results Right/Sheet/Buttons/Leaderboard Button")->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(social->leaderboardShown, 0);
  EXPECT_TRUE(toast.gameObject().activeSelf());
  EXPECT_EQ(toast.message(), "There is no leaderboard in this version yet.");
  EXPECT_EQ(toast.text->text, toast.message());

  // The slip is still up from the leaderboard button, and the new message replaces the old one.
  panel.ShareScore();
  Frames(1);  // a headless round has no picture to save
  EXPECT_EQ(toast.message(), "The picture could not be saved.");

  Seconds(0.1);
  EXPECT_TRUE(toast.gameObject().activeSelf());
  for (int i = 0; i < 200 && toast.gameObject().activeSelf(); ++i) {
    engine.Step(1.0f / 60.0f);
  }
  EXPECT_FALSE(toast.gameObject().activeSelf()) << "the slip goes by itself";
}

}  // namespace
}  // namespace qm::testing
