// A level in the round: one star at a time, the end of a level with its points, going on
// to the next level (saved), the rating request by score, the no-hit achievement, skipping
// a level, the first sightings and the run report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelRoundFixture.h"
#include "platform/animation/Animator.h"
#include "platform/standins/RunReport.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "round/catalogue/CatalogueView.h"
#include "round/stars/StarManager.h"

namespace qm::testing {
namespace {

using K = EnemyTypes;

// The first argument is the level's star count, so TakeStarsButOne removes two of these stars and
// one more RemoveStar ends the level.
const LevelClass kThreeStars = Level(3, 5, 2, {Entry(K::Soldior, 10, 9)});

TEST_F(LevelRoundTest, StarsComeOneAtATimeCountingDownAndEachBringsARequest) {
  StartWith({kThreeStars, kThreeStars, kThreeStars});
  // Two rounds, not three: removing the third star would end the level, and the check after the
  // loop is that the round is still on level 0.
  for (int taken = 0; taken < 2; ++taken) {
    SCOPED_TRACE("taken " + std::to_string(taken));
    ASSERT_TRUE(levels().stars.Star);
    const StarManager& star = *levels().stars.Star->GetComponentInChildren<StarManager>(true);
    // The number counts down: 3 on the first star, 2 on the second.
    EXPECT_EQ(star.indexText->text, std::to_string(3 - taken)) << "the stars left";
    EXPECT_EQ(star.pointOffScreenIndicator.get(), levels().stars.wiring().pointIndicator.get());
    EXPECT_EQ(star.gameManager.get(), &round());
    const Vec3 at = levels().stars.Star->transform().position();
    EXPECT_GE(at.x, -8.5f);
    EXPECT_LE(at.x, 9.0f);
    EXPECT_GE(at.y, 2.5f);
    EXPECT_LE(at.y, 11.1f);
    // A copy of the reference keeps watching this star after stars.Star has moved on to the next
    // one. It turns false once the object is destroyed.
    const Ref<GameObject> old = levels().stars.Star;
    const int requests = levels().enemiesInScene;
    levels().RemoveStar();
    Frames(1);
    EXPECT_FALSE(old) << "taken off the field";
    EXPECT_TRUE(levels().stars.Star) << "the next one is there";
    EXPECT_EQ(levels().stars.starRemoved, taken + 1);
    EXPECT_EQ(round().score.pointsCollected, taken + 1);
    EXPECT_EQ(levels().enemiesInScene, requests + 1);
  }
  EXPECT_EQ(levels().currentLevel, 0);
}

struct EndCase {
  int level;
  int levelPoints;
  const char* nextTitle;
};

TEST_F(LevelRoundTest, TheLastStarEndsTheLevelAndThreeSecondsLaterTheNextOneBegins) {
  // Levels count from 0 but are paid and titled from 1. Index 0 pays 800 x 1 and announces "Level
  // 2"; index 4 pays 800 x 5 = 4000 and announces "Level 6".
  const EndCase cases[] = {{0, 800, "Level 2"}, {4, 4000, "Level 6"}};
  for (const EndCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    StartWith(std::vector<LevelClass>(8, kThreeStars), c.level);
    EnemySpy& spy = AddSpy();
    // The plain reference must not be used once the spy is destroyed, so a Ref watches its object
    // for the check two seconds later.
    const Ref<GameObject> spyObject(spy.gameObject());
    TakeStarsButOne();
    Seconds(3.5);  // the opening wave is out
    // AddSpy puts the spy into both enemiesInLevel and enemiesInScene, so it is part of this
    // number and the subtraction below still balances.
    const int enemies = static_cast<int>(levels().enemiesInLevel.size());
    const int score = round().score.playerScore;
    const int requests = levels().enemiesInScene;
    // Drops the events of the round's own start, so the "Level Start" found later can come just
    // from the next level.
    events.clear();
    levels().RemoveStar();
    EXPECT_TRUE(levels().enemiesInLevel.empty());
    EXPECT_EQ(levels().enemiesInScene, requests - enemies) << "the last star asks for nothing; each removal counts";
    EXPECT_TRUE(spy.IsDead());
    EXPECT_EQ(levels().banner.wiring().levelTitleText->text, c.nextTitle);
    // Past the two seconds of the removed enemies but short of the three of the next level; the
    // further second below brings the total to 3.1.
    Seconds(2.1);
    EXPECT_FALSE(spyObject) << "removed enemies go two seconds later";
    EXPECT_EQ(levels().currentLevel, c.level);
    EXPECT_EQ(EventCount("Level Complete"), 0);
    Seconds(1.0);
    EXPECT_EQ(levels().currentLevel, c.level + 1);
    EXPECT_EQ(DataStorage::GetLastLevel(), c.level + 1) << "a new round starts at the level reached";
    // The difference is the level's points alone: calling RemoveStar directly adds no star points
    // to the score.
    EXPECT_EQ(round().score.playerScore - score, c.levelPoints);
    ASSERT_NE(LastEvent("Level Complete"), nullptr);
    EXPECT_EQ(LastEvent("Level Complete")->values, (AnalyticsValues{{"Level", c.level}}));
    ASSERT_NE(LastEvent("Level Start"), nullptr);
    EXPECT_EQ(LastEvent("Level Start")->values.at("Level"), AnalyticsValue(c.level + 1));
    EXPECT_EQ(levels().stars.starRemoved, 0);
    EXPECT_EQ(levels().enemiesInScene, 1) << "the new level's first request";
  }
}

TEST_F(LevelRoundTest, NothingAdvancesWhileTheHeadIsDead) {
  StartWith({kThreeStars, kThreeStars, kThreeStars});
  TakeStarsButOne();
  levels().RemoveStar();
  // The head dies after the last star, when the move to the next level is already pending. The
  // four seconds that follow are longer than that wait, so death must hold it back.
  head().SetIsDead(true);
  Seconds(4.0);
  EXPECT_EQ(levels().currentLevel, 0);
  EXPECT_EQ(EventCount("Level Complete"), 0);
}

struct ReviewCase {
  const char* name;
  // The total the round should hold when the last star goes, not the points to add.
  int score;
  bool rated;
  bool shownBefore;
  TargetAppstore target;
  // Decides three results at once: the panel shows, the round pauses and the level stays at 0.
  bool asks;
};

// The request comes when a level ends with a score of at least 4501, once per run, to a
// player who has not rated yet; the round then waits for the panel's answer.
TEST_F(LevelRoundTest, TheRatingRequestComesOnceForAStrongScore) {
  const ReviewCase cases[] = {
      {"4500", 4500, false, false, TargetAppstore::GooglePlay, false},
      {"4501", 4501, false, false, TargetAppstore::GooglePlay, true},
      {"already rated", 9000, true, false, TargetAppstore::GooglePlay, false},
      {"asked in this run", 9000, false, true, TargetAppstore::GooglePlay, false},
      {"a store without rating", 9000, false, false, TargetAppstore::DaridEzer_Android, false},
  };
  for (const ReviewCase& c : cases) {
    SCOPED_TRACE(c.name);
    PluginManager::targetAppStore = c.target;
    DataStorage::SaveRateRequestStatus(c.rated);
    StartWith({kThreeStars, kThreeStars, kThreeStars});
    // Must come after StartWith, which sets this flag back to false; set earlier, the "asked in
    // this run" case would be lost.
    LevelManager::showedRateRequestInThisSession = c.shownBefore;
    TakeStarsButOne();
    // Score adds points, so the case passes the gap between its target and what the round already
    // holds, which lands exactly on 4500 or 4501.
    Score(c.score - round().score.playerScore);
    levels().RemoveStar();
    // Together with the 0.2 seconds below this brackets the request: absent at 1.9 seconds after
    // the last star, present at 2.1, and so ahead of the level change at three.
    Seconds(1.9);
    EXPECT_FALSE(Active(round().rateReviewPanel()));
    Seconds(0.2);
    EXPECT_EQ(Active(round().rateReviewPanel()), c.asks);
    EXPECT_EQ(round().pause.isPaused, c.asks);
    // Long enough for the next level to have begun if nothing held it. An unanswered request keeps
    // the round on level 0.
    Seconds(5.0);
    EXPECT_EQ(levels().currentLevel, c.asks ? 0 : 1);
    // Asking sets the flag, and a flag that was already set stays set.
    EXPECT_EQ(LevelManager::showedRateRequestInThisSession, c.asks || c.shownBefore);
    // The target store is static and outlives the scene, so each case puts it back.
    PluginManager::targetAppStore = TargetAppstore::GooglePlay;
  }
}

TEST_F(LevelRoundTest, AnsweringTheRatingRequestLetsTheRoundGoOn) {
  for (const char* answer : {"Sheet/Buttons/Later", "Sheet/Buttons/Never"}) {
    SCOPED_TRACE(answer);
    StartWith({kThreeStars, kThreeStars, kThreeStars});
    TakeStarsButOne();
    Score(5000);
    levels().RemoveStar();
    Seconds(2.5);
    ASSERT_TRUE(round().pause.isPaused);
    GameObject* button = round().rateReviewPanel()->FindChild(answer);
    ASSERT_NE(button, nullptr);
    button->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(round().pause.isPaused);
    // No frame runs between the tap and this check, so the answer itself moves the round on rather
    // than the three-second wait.
    EXPECT_EQ(levels().currentLevel, 1);
    Seconds(0.5);
    EXPECT_FALSE(Active(round().rateReviewPanel()));
    // Neither answer is stored as a rating, not even "Never".
    EXPECT_FALSE(DataStorage::LoadRateRequestStatus());
  }
}

TEST_F(LevelRoundTest, TheNoHitAchievementNeedsAWholeLevelWithoutAHit) {
  for (const bool hit : {false, true}) {
    SCOPED_TRACE(hit ? "hit" : "untouched");
    StartWith({kThreeStars, kThreeStars, kThreeStars});
    // Cleared after the scene has loaded, so the line searched for below comes from this case's
    // play.
    logLines.clear();
    // With an argument NoHitFlag sets the flag, without one it reads it. False stands for a hit
    // taken during the level.
    if (hit) levels().NoHitFlag(false);
    TakeStarsButOne();
    levels().RemoveStar();
    Seconds(3.1);
    ASSERT_EQ(levels().currentLevel, 1);
    EXPECT_EQ(Logged("Unlocking no hit achievement!"), !hit);
    EXPECT_TRUE(levels().NoHitFlag()) << "the new level starts clean";
  }
}

TEST_F(LevelRoundTest, SkippingALevelEndsItAtOnce) {
  StartWith({kThreeStars, kThreeStars, kThreeStars});
  const Ref<GameObject> star = levels().stars.Star;
  // Shows that an enemy is waiting to be made; without this the later check that none is waiting
  // would prove nothing.
  ASSERT_TRUE(levels().IsInvoking<&LevelManager::MakeEnemy>());
  levels().SkipLevel();
  Frames(1);
  EXPECT_FALSE(star);
  EXPECT_FALSE(levels().IsInvoking<&LevelManager::MakeEnemy>());
  EXPECT_TRUE(levels().enemiesInLevel.empty());
  // A skipped level still waits the usual three seconds before the next one begins; just the
  // clearing of the field is immediate.
  Seconds(3.1);
  EXPECT_EQ(levels().currentLevel, 1);
}

TEST_F(LevelRoundTest, TheSkipButtonIsThereInGodModeOnly) {
  for (const bool god : {false, true}) {
    // Set before StartWith, because the scene is loaded there. The flag is static, so it is
    // switched off again after the loop.
    TGFInit::IS_GOD_MODE = god;
    StartWith({kThreeStars, kThreeStars});
    Frames(1);
    EXPECT_EQ(Active(Find("Level Canvas/Skip Level")), god);
  }
  TGFInit::IS_GOD_MODE = false;
}

struct SightingCase {
  const char* name;
  K kind;
  CatalogueObjects page;
};

// The first cloud, tree or aircraft ever met opens its catalogue page, and the round stands
// still until it is closed; the next one does not.
TEST_F(LevelRoundTest, TheFirstSightingOfAHazardOpensItsCataloguePageOnce) {
  const SightingCase cases[] = {
      {"cloud", K::Cloud03, CatalogueObjects::Cloud},
      {"vacuum tree", K::VacuumTree, CatalogueObjects::Tree},
      {"aircraft", K::AirPlane, CatalogueObjects::AirPlane},
  };
  for (const SightingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new empty store for each case, so a page marked as shown by an earlier case does not count
    // as seen here.
    Prefs::Install(KeyValueStore::OpenInMemory());
    const LevelClass level = Level(3, 5, 2, {Entry(c.kind, 2, 9)});
    // The last argument keeps StartWith from marking the pages as seen, which would hide the first
    // sighting.
    StartWith({level, level}, 0, false);
    EXPECT_TRUE(DataStorage::GetCatalogueShownStatus(c.page));
    EXPECT_TRUE(Active(round().cataloguePanel()->gameObject()));
    EXPECT_EQ(engine.time.timeScale, 0.0f);
    round().cataloguePanel()->Hide();
    // Time for the level's second hazard of the same kind to appear. A second page would stop the
    // clock again and leave the time scale at 0.
    Seconds(3.1);
    EXPECT_EQ(levels().enemiesInLevel.size(), 2u);
    EXPECT_EQ(engine.time.timeScale, 1.0f) << "no second page";
  }
}

TEST_F(LevelRoundTest, TheRunReportCountsStarsAndLevels) {
  StartWith({kThreeStars, kThreeStars, kThreeStars});
  // The third removal ends level 0. The wait that follows lets level 1 begin, and the star taken
  // there is the fourth.
  for (int i = 0; i < 3; ++i) levels().RemoveStar();
  Seconds(3.1);
  levels().RemoveStar();
  const RunReport& report = engine.System<RunReport>();
  ASSERT_NE(report.Get("stars"), nullptr);
  // The report adds up stars over the whole round, unlike starRemoved, which goes back to 0 with
  // each new level.
  EXPECT_EQ(std::get<int64_t>(*report.Get("stars")), 4);
  EXPECT_EQ(std::get<int64_t>(*report.Get("levels_completed")), 1);
}

}  // namespace
}  // namespace qm::testing
