// The end of a round: death by kind, which results panel opens, and what the results
// settle into the saved state ("xp_count" carry, best score, last level, erasers, the
// score's coins and the coins found in mystery boxes).
#include "RoundFixture.h"

#include <sqlite3.h>

#include "support/TempFolder.h"

#include "core/DataStorage.h"
#include "core/PrefsNames.h"
#include "enemies/loot/LootScript.h"
#include "platform/ui/widgets/Text.h"
#include "round/LevelManager.h"
#include "round/results/GameOverScript.h"

namespace qm::testing {
namespace {

// Plays rounds to their end and checks what the results show and store. Each test follows one
// path: start a round, set score, level or pickups directly, kill the head, then run the clock to
// just before or just after the results are due. The delay is bracketed from both sides, and saved
// state is read back through Prefs and DataStorage. The helpers inspect the live scene, so they
// need a started round. Tests with several cases start a new round for each one; those that need
// balances at zero also install a new store first.
class RoundResultsTest : public RoundTest {
 protected:
  GameObject* PaperHoleInWorld() {
    // Looks at the scene's roots and not at their children, so a hole parented under another
    // object would not be found here.
    for (const auto& root : engine.activeScene().roots())
      if (root->name == "Paper Hole") return root.get();
    return nullptr;
  }
  bool PanelUp(const char* name) { return Active(Ref<GameObject>(Find(std::string("Panel World Canvas/") + name))); }
  // A mystery box at the head opens on coins, as the head's touch does when that is what
  // the box draws; returns the coins its banner showed.
  int OpenCoinBox() {
    Scene& scene = engine.activeScene();
    // The box is created at the head's own position, with no rotation of its own.
    GameObject& box = scene.Instantiate(*scene.FindTemplate("Mystery Box"), head().transform().position(),
                                        IdentityRotation());
    LootScript& loot = *box.GetComponent<LootScript>();
    loot.Init(&round());
    // Applying the coin effect directly skips the draw, so the outcome does not depend on chance.
    loot.ApplyEffect(LootScript::kCoins);
    engine.Destroy(box);
    const std::string& shown = round().banner.wiring().mysteryBoxItemText->text;
    // The amount is read back from the banner: stoi starts at the first digit and stops at the
    // first character that is not one, so words on either side do no harm.
    const size_t digits = shown.find_first_of("0123456789");
    EXPECT_NE(digits, std::string::npos) << "the banner says how many coins: " << shown;
    // EXPECT_NE lets the function go on after a failure, and substr(npos) would throw; hence the 0
    // for a banner without digits.
    return digits == std::string::npos ? 0 : std::stoi(shown.substr(digits));
  }
  static int Coins() { return DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin); }
};

TEST_F(RoundResultsTest, AShotHeadLeavesAHoleAndItsResultsComeHalfASecondLater) {
  StartRound();
  Score(300);
  head().transform().SetPosition(Vec3(-2.0f, 6.0f, 0.0f));
  Die(DeathType::BulletHitDeath);
  GameObject* hole = PaperHoleInWorld();
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(hole->transform().position(), Vec3(-2.0f, 6.0f, 0.0f));
  // 0.45 s and then 0.1 s more bracket the half second: still shut at 0.45, open by 0.55.
  Seconds(0.45);
  EXPECT_FALSE(PanelUp("Results Right"));
  EXPECT_FALSE(head().animator->IsInState("Die"));
  Seconds(0.1);
  ASSERT_TRUE(PanelUp("Results Right"));
  EXPECT_TRUE(round().results.gameoverPanelRight()->paperHole->activeSelf());
  EXPECT_TRUE(head().animator->IsInState("Die")) << "a shot head plays its death at the results";

  ASSERT_EQ(EventCount("Level Failed"), 1);
  const AnalyticsEvent* failed = LastEvent("Level Failed");
  EXPECT_EQ(failed->values, (AnalyticsValues{{"Level", 0}, {"Score", 300}}));
}

TEST_F(RoundResultsTest, AnEatenHeadGetsItsResultsAfterTwoAndAHalfSecondsWithoutAHole) {
  StartRound();
  round().levelManager->currentLevel = 4;
  Score(450);
  head().transform().SetPosition(Vec3(3.0f, 4.0f, 0.0f));
  Die(DeathType::EatenDeath);
  EXPECT_EQ(PaperHoleInWorld(), nullptr);
  // The same bracket around 2.5 s: shut at 2.4, open by 2.6.
  Seconds(2.4);
  EXPECT_FALSE(PanelUp("Results Left"));
  Seconds(0.2);
  ASSERT_TRUE(PanelUp("Results Left"));
  EXPECT_FALSE(round().results.gameoverPanelLeft()->paperHole->activeSelf());
  const AnalyticsEvent* failed = LastEvent("Level Failed");
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->values, (AnalyticsValues{{"Level", 4}, {"Score", 450}})) << "numbers, not texts";
}

TEST_F(RoundResultsTest, ThePanelOpensOnTheSideAwayFromTheHeadAndOnIt) {
  struct Case {
    float headX;
    const char* opens;
    const char* staysShut;
  };
  // x = 3 opens the left panel and x = -6.5 the right one; the middle, x = 0, counts with the
  // right.
  for (const Case& c : {Case{3.0f, "Results Left", "Results Right"}, Case{0.0f, "Results Right", "Results Left"},
                        Case{-6.5f, "Results Right", "Results Left"}}) {
    SCOPED_TRACE(c.headX);
    StartRound();
    head().transform().SetPosition(Vec3(c.headX, 5.5f, 0.0f));
    Die(DeathType::EatenDeath);
    Seconds(2.6);
    EXPECT_TRUE(PanelUp(c.opens));
    EXPECT_FALSE(PanelUp(c.staysShut));
    const Vec3 at = Find(std::string("Panel World Canvas/") + c.opens)->transform().position();
    EXPECT_EQ(at, head().transform().position());
    // The equality above would also hold if head and panel had drifted together; this ties them to
    // the place where the head died.
    EXPECT_NEAR(at.x, c.headX, 0.01f);
  }
}

struct XpCase {
  int savedXp;
  int score;
  int xpAfter;
  int spinners;
};

TEST_F(RoundResultsTest, ExperienceCarriesOverInTenThousands) {
  // Saved and new points are added, each full 10000 becomes a spinner and the rest is carried.
  // 9800 + 450 = 10250 gives one spinner and 250; 500 + 25000 = 25500 gives two and 5500. 9999 + 1
  // lands exactly on the boundary and leaves 0.
  const XpCase cases[] = {
      {9800, 450, 250, 1}, {0, 0, 0, 0}, {9999, 1, 0, 1}, {500, 25000, 5500, 2}, {0, 9999, 9999, 0},
  };
  for (const XpCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.savedXp) + " + " + std::to_string(c.score));
    Prefs::Store().SetInt(PrefsNames::REMAINED_XP, c.savedXp);
    StartRound();
    Score(c.score);
    Die(DeathType::EatenDeath);
    // The default of -1 tells a missing key from a stored 0, which two of the cases expect.
    EXPECT_EQ(Prefs::Store().GetInt(PrefsNames::REMAINED_XP, -1), c.savedXp) << "nothing is stored before the results";
    Seconds(2.6);
    EXPECT_EQ(Prefs::Store().GetInt(PrefsNames::REMAINED_XP, -1), c.xpAfter);
    EXPECT_EQ(round().score.remainedScore, c.xpAfter);
    EXPECT_EQ(round().score.spinnersCollected, c.spinners);
  }
}

struct SettleCase {
  const char* name;
  int savedBest;
  int score;
  int savedLastLevel;
  int levelReached;
  int erasers;
  int bestAfter;
  bool submitted;
  int lastLevelAfter;
};

TEST_F(RoundResultsTest, ResultsSettleBestScoreLastLevelErasersAndCoins) {
  // Best score and last level only ever rise: 1001 beats 1000 but 1000 does not, level 4 replaces
  // 2, and level 3 leaves 5 in place.
  const SettleCase cases[] = {
      {"a new best is saved and submitted", 1000, 1001, 0, 0, 0, 1001, true, 0},
      {"equalling the best is no new best", 1000, 1000, 0, 0, 0, 1000, false, 0},
      {"a further level is remembered", 0, 200, 2, 4, 3, 200, true, 4},
      {"an earlier level is not", 5000, 200, 5, 3, 0, 5000, false, 5},
  };
  for (const SettleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty store for each case, so the eraser and coin balances below are what this one round
    // paid and not a running sum.
    Prefs::Install(KeyValueStore::OpenInMemory());
    DataStorage::SaveHighscore(c.savedBest);
    DataStorage::SaveLastLevel(c.savedLastLevel);
    // The list outlives a case; without this the 1001 submitted by the first would still be there
    // when the second expects nothing.
    social->submitted.clear();
    StartRound();
    round().levelManager->currentLevel = c.levelReached;
    round().score.erasersCollected = c.erasers;
    Score(c.score);
    Die(DeathType::EatenDeath);
    Seconds(2.6);
    EXPECT_EQ(DataStorage::GetHighscore(), c.bestAfter);
    EXPECT_EQ(social->submitted, c.submitted ? std::vector<int>{c.score} : std::vector<int>{});
    EXPECT_EQ(DataStorage::GetLastLevel(), c.lastLevelAfter);
    EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::Eraser), c.erasers);
    // The expected amount comes from the game's own formula, so this checks that the coins are
    // paid, not how many a score is worth.
    EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), GameOverScript::CoinsForScore(c.score));
    const GameOverScript& panel = *round().results.gameoverPanelRight();
    // The panel shows the best score after settling, not the round's: 5000 in the last case,
    // though the round scored 200.
    EXPECT_EQ(panel.highScoreText->text, std::to_string(c.bestAfter));
    EXPECT_EQ(panel.erasersText->text, std::to_string(c.erasers));
    EXPECT_EQ(panel.brindleCoinsText->text, std::to_string(GameOverScript::CoinsForScore(c.score)));
  }
}

// The coins a mystery box shows are the player's with the round's settlement, beside the
// score's coins; until the results they are only shown, so a round that never reaches
// them pays none.
TEST_F(RoundResultsTest, CoinsFromMysteryBoxesArePaidWithTheSettlement) {
  struct Case {
    const char* name;
    int level;
    int boxes;
    int score;
  };
  for (const Case& c : {Case{"one box and no score", 0, 1, 0}, Case{"two boxes and a score", 20, 2, 1249}}) {
    SCOPED_TRACE(c.name);
    Prefs::Install(KeyValueStore::OpenInMemory());
    StartRound();
    // Set before the boxes open, because the coins they give grow with the level.
    round().levelManager->currentLevel = c.level;
    int shown = 0;
    for (int i = 0; i < c.boxes; ++i) shown += OpenCoinBox();
    // A lower bound only; the exact sum is taken from the banners and compared with the balance
    // later.
    EXPECT_GE(shown, c.boxes * (100 + LootScript::kCoinsPerLevel * c.level));
    Score(c.score);
    Die(DeathType::EatenDeath);
    Seconds(2.4);
    EXPECT_EQ(Coins(), 0) << "shown, not paid before the results";
    Seconds(0.2);
    ASSERT_TRUE(PanelUp("Results Right"));
    const int earned = GameOverScript::CoinsForScore(c.score) + shown;
    EXPECT_EQ(Coins(), earned);
    EXPECT_EQ(round().results.gameoverPanelRight()->brindleCoinsText->text, std::to_string(earned));
  }
}

// The settlement is one change: when the save refuses a part of it (the coins, or the
// carried score, as a full disk would), the best score, level, erasers, the coins found in
// boxes and the carried score are not half kept either.
TEST_F(RoundResultsTest, ASettlementTheSaveRefusesKeepsNoneOfIt) {
  // Refusing two different keys makes the settlement fail at two different writes, and neither may
  // leave the others behind.
  for (const char* refusedKey : {"currency_BrindleCoin_balance", "xp_count"}) {
    SCOPED_TRACE(refusedKey);
    TempFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite";
    Prefs::Install(KeyValueStore::Open(file));
    // Stored before the trigger exists and below the round's 900, so a best score that slipped
    // through would show.
    DataStorage::SaveHighscore(100);
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // RAISE(ABORT) undoes only the failing statement; earlier writes in an open transaction stay
    // until it is rolled back, which is what the expectations below depend on.
    const std::string trigger = std::string("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = '") +
                                refusedKey + "' BEGIN SELECT RAISE(ABORT, 'disk full'); END";
    ASSERT_EQ(sqlite3_exec(db, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close_v2(db);
    // The trigger is part of the database file, so the reopened store meets it on its own
    // connection.
    Prefs::Install(KeyValueStore::Open(file));
    StartRound();
    // Level, erasers, box coins and score are all above zero, so any part that was kept differs
    // from the values expected below.
    round().levelManager->currentLevel = 3;
    round().score.erasersCollected = 2;
    OpenCoinBox();
    Score(900);
    Die(DeathType::EatenDeath);
    Seconds(2.6);
    EXPECT_EQ(DataStorage::GetHighscore(), 100);
    EXPECT_EQ(DataStorage::GetLastLevel(), 0);
    EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::Eraser), 0);
    EXPECT_EQ(Coins(), 0);
    // Asks for the key itself: a carried score of 0 written by mistake would pass a comparison
    // with 0.
    EXPECT_FALSE(Prefs::Store().HasKey(PrefsNames::REMAINED_XP));
    EXPECT_EQ(DataStorage::GetCurrentPlayedRound(), 1);  // counted when the round began, on its own
    // Replaces the store on the file before the folder goes out of scope at the end of the pass.
    Prefs::Install(KeyValueStore::OpenInMemory());
  }
}

TEST_F(RoundResultsTest, ARoundLeftBeforeItsResultsStoresOnlyTheRoundCount) {
  StartRound();
  EXPECT_EQ(DataStorage::GetCurrentPlayedRound(), 1);
  // Gives the round something to lose in each field: had it settled, its 2500 points would have
  // become the best score and the carried score.
  round().levelManager->currentLevel = 6;
  round().score.erasersCollected = 4;
  OpenCoinBox();
  Score(2500);
  round().pauseGame(true);
  round().Restart();
  // Time for the restarted round to begin, with no death and so no results in between.
  Seconds(0.6);
  EXPECT_EQ(DataStorage::GetCurrentPlayedRound(), 2);  // the new round counted itself
  EXPECT_EQ(DataStorage::GetHighscore(), 0);
  EXPECT_EQ(DataStorage::GetLastLevel(), 0);
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::Eraser), 0);
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), 0);
  EXPECT_FALSE(Prefs::Store().HasKey(PrefsNames::REMAINED_XP));
}

}  // namespace
}  // namespace qm::testing
