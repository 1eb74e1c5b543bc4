// Rounds with the real advert service: the DaridEzer service over the local advert network,
// its house adverts drawn over the round, in each of the network's modes; and the game
// service's views over the round. The scene walk never builds this overlay, so a piece
// missing from its layout files fails here.
#include "RoundFixture.h"

#include "core/DataStorage.h"
#include "platform/base/Layout.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/TextFormat.h"
#include "platform/standins/AdNetwork.h"
#include "platform/standins/LocalGameService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "round/LevelManager.h"
#include "services/ads/DaridEzerAdsPlugin.h"
#include "services/ServiceOverlay.h"
#include "services/social/GooglePlaySocialPlugin.h"

namespace qm::testing {
namespace {

class HouseAdvertRoundTest : public RoundTest {
 protected:
  HouseAdvertRoundTest() {
    // The record of misses is static and may hold entries from earlier tests. Clearing it before
    // the overlay is installed makes TearDown report only what this test missed.
    Layout::ClearMisses();
    InstallServiceOverlay(engine, AdNetwork::Shared(), LocalGameService::Shared());
  }
  // Each miss is added as its own non-fatal failure, so one run names all the missing layout
  // pieces instead of stopping at the first.
  void TearDown() override {
    for (const std::string& miss : Layout::Misses()) ADD_FAILURE() << "layout " << miss;
  }

  // Call this before StartRound, since the round asks the plugin for its adverts as it starts. The
  // mode must be one that WithMode knows, because its result is dereferenced without a check.
  void UseNetwork(const char* mode) {
    AdNetworkSettings quick;
    // The waits in the tests are built on these times: one second covers a load, four seconds
    // outlast a video and four and a half outlast an interstitial. Change them together.
    quick.loadSeconds = 0.5;
    quick.videoSeconds = 3.0;
    quick.interstitialSeconds = 4.0;
    AdNetwork::Shared().Configure(*AdNetworkSettings::WithMode(quick, mode), 11);
    PluginManager::adsPlugin = std::make_unique<DaridEzerAdsPlugin>(AdNetwork::Shared());
    ads = nullptr;  // the test double is gone
  }
  // Looks in the persistent scene, where the overlay lives, not in the round's own scene. Rows
  // count from 1, and a row or label that is not there gives null instead of a failure.
  Text* RowLabel(const char* view, int row, const char* label) {
    GameObject* found = engine.persistentScene().Find(std::string("Service Overlay/") + view + "/Sheet/List/Rows/Row " +
                                                      std::to_string(row) + "/" + label);
    return found ? found->GetComponent<Text>() : nullptr;
  }
  // Expected texts go through the same translation as the view, so the checks do not depend on the
  // wording of a phrase.
  std::string Phrase(const char* phrase) { return engine.System<Localization>().Translate(phrase); }
  // The card counts as up as long as its object exists, whether or not it is active.
  bool CardUp() const { return engine.persistentScene().Find("Service Overlay/House Advert") != nullptr; }
  bool OfferUp() { return Active(round().revive.revivePanel()); }
  // The results may open on either side of the head, so either panel counts.
  bool ResultsUp() {
    return Active(Ref<GameObject>(Find("Panel World Canvas/Results Right"))) ||
           Active(Ref<GameObject>(Find("Panel World Canvas/Results Left")));
  }
};

struct ReviveCase {
  const char* mode;
  // Being offered and being shown are separate: in "fail" mode the panel comes up, but the tap
  // brings no card and no revive.
  bool offered;
  bool cardShown;
  bool revived;
};

TEST_F(HouseAdvertRoundTest, TheReviveIsPaidOnlyByAVideoWatchedToTheEnd) {
  const ReviveCase cases[] = {
      {"fill", true, true, true},
      {"skip", true, true, false},
      {"fail", true, false, false},
      {"none", false, false, false},
  };
  for (const ReviveCase& c : cases) {
    SCOPED_TRACE(c.mode);
    UseNetwork(c.mode);
    StartRound();
    Seconds(1.0);  // the network's first video loads
    // Above the 500 points a revive needs, so only the network's mode decides whether the offer
    // appears.
    Score(1200);
    Die(DeathType::BulletHitDeath);
    ASSERT_EQ(OfferUp(), c.offered);
    if (c.offered) {
      round().revive.reviveButton()->onClick.Invoke();
      Seconds(0.5);
      EXPECT_EQ(CardUp(), c.cardShown);
      EXPECT_EQ(engine.time.timeScale, c.cardShown ? 0.0f : 1.0f) << "the video freezes the round";
      if (c.cardShown) {
        Press(Key::Escape);  // the advert takes the back key: the dead round does not leave behind it
        EXPECT_FALSE(round().IsRestarting());
      }
      // Together with the half second before, this outlasts the three-second video. The card goes
      // although the time scale is zero, so the advert does not run on the round's frozen time.
      Seconds(4.0);
      EXPECT_FALSE(CardUp());
    }
    EXPECT_EQ(round().revive.reviveUsed, c.revived);
    EXPECT_EQ(head().IsDead(), !c.revived);
    EXPECT_EQ(EventCount("Watch Video Ad", "Revive Reward"), c.revived ? 1 : 0);
    // Gives the results time to come up after an unpaid death, and shows that they stay away after
    // a revive.
    Seconds(3.0);
    EXPECT_EQ(ResultsUp(), !c.revived);
    // The reward event is counted per mode, so the one from "fill" must not carry over into the
    // modes after it.
    events.clear();
  }
}

TEST_F(HouseAdvertRoundTest, EveryThirdRoundEndsWithAnInterstitialThatFreezesTheRoundUntilItCloses) {
  UseNetwork("fill");
  Initialize::FORCE_SHOW_ADS_ON = true;
  DataStorage::SetCurrentPlayedRound(2);  // this is the third round
  StartRound();
  Seconds(1.0);
  ASSERT_TRUE(PluginManager::adsPlugin->IsInterstitialAdAvailable()) << "the round start asked for one";
  Die(DeathType::BulletHitDeath);  // below the revive's 500 points
  // Early enough to catch the interstitial, which lasts four seconds, while it is still up.
  Seconds(0.7);
  ASSERT_TRUE(CardUp());
  EXPECT_EQ(engine.time.timeScale, 0.0f);
  EXPECT_TRUE(ResultsUp()) << "the results wait behind the advert";
  Seconds(4.5);  // it closes itself
  EXPECT_FALSE(CardUp());
  EXPECT_EQ(engine.time.timeScale, 1.0f);
  // The next interstitial needs half a second to load once it has been asked for.
  Seconds(1.0);
  EXPECT_TRUE(PluginManager::adsPlugin->IsInterstitialAdAvailable()) << "the next one was asked for";
  // The switch is static and outlives this test, so it is put back for the tests that follow.
  Initialize::FORCE_SHOW_ADS_ON = false;
}

TEST_F(HouseAdvertRoundTest, TappingTheSkipControlEndsTheVideoWithoutTheRevive) {
  UseNetwork("fill");
  StartRound();
  Seconds(1.0);
  Score(1200);
  Die(DeathType::BulletHitDeath);
  round().revive.reviveButton()->onClick.Invoke();
  Seconds(0.5);
  GameObject* control = engine.persistentScene().Find("Service Overlay/House Advert/Control");
  EXPECT_EQ(control, nullptr) << "no skip control in the first second";
  // Now one and a half seconds into a three-second video: late enough for the control to exist,
  // and early enough that the video cannot have ended by itself.
  Seconds(1.0);
  control = engine.persistentScene().Find("Service Overlay/House Advert/Control");
  ASSERT_NE(control, nullptr);
  const auto rect = RectTransform::Of(*control).screenRect();
  ASSERT_TRUE(rect);
  // A press and a release at the same point, with a frame between them, make a tap. Escape only
  // fills the event's key field here, as the event is a pointer event.
  engine.input.Inject({InputEvent::Type::PointerDown, 0, rect->center(), Key::Escape, true});
  Frames(1);
  engine.input.Inject({InputEvent::Type::PointerUp, 0, rect->center(), Key::Escape, true});
  Frames(2);
  EXPECT_FALSE(CardUp());
  EXPECT_FALSE(round().revive.reviveUsed);
  Seconds(1.0);
  EXPECT_TRUE(ResultsUp());
}

TEST_F(HouseAdvertRoundTest, AVideoEndingAfterItsRoundIsGoneRevivesNobody) {
  UseNetwork("fill");
  StartRound();
  Seconds(1.0);
  Score(1200);
  Die(DeathType::BulletHitDeath);
  round().revive.reviveButton()->onClick.Invoke();
  Seconds(0.5);
  ASSERT_TRUE(CardUp());
  // The overlay belongs to the persistent scene, so the video outlives the round that started it.
  // Its end must find nobody to revive: the checks below look at the new round, whose head is
  // alive and whose revive is unspent.
  ASSERT_TRUE(engine.LoadSceneNow(kLevelSceneName));  // the round goes while the video plays
  Seconds(4.0);
  EXPECT_FALSE(CardUp());
  EXPECT_FALSE(round().revive.reviveUsed);
  EXPECT_FALSE(head().IsDead());
  EXPECT_EQ(EventCount("Watch Video Ad", "Revive Reward"), 0);
}

TEST_F(HouseAdvertRoundTest, TheResultsLeaderboardOpensOverTheRoundAndTheBackKeyOnlyClosesIt) {
  UseNetwork("none");
  // The game service is shared between tests, so each test that uses it attaches newly opened
  // tables. Here that makes this round's score the best one, in row 1.
  LocalGameService::Shared().Attach(GameServiceTables::Open({}));
  PluginManager::socialPlugin = std::make_unique<GooglePlaySocialPlugin>(true);
  social = nullptr;
  engine.RegisterScene("Main Menu", [](Scene&) {});  // where the back key leaves for
  StartRound();
  Score(450);  // a new best, too little for a revive
  Die(DeathType::BulletHitDeath);
  Seconds(3.0);
  ASSERT_TRUE(ResultsUp());
  // The results open on one side or the other, so the button is looked for in both panels.
  GameObject* button = Find("Panel World Canvas/Results Right/Sheet/Buttons/Leaderboard Button");
  if (!button) button = Find("Panel World Canvas/Results Left/Sheet/Buttons/Leaderboard Button");
  ASSERT_NE(button, nullptr);
  button->GetComponent<Button>()->onClick.Invoke();
  Frames(1);
  GameObject* view = engine.persistentScene().Find("Service Overlay/Leaderboard View");
  ASSERT_NE(view, nullptr);
  GameObject* score = view->FindChild("Sheet/List/Rows/Row 1/Score");
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->GetComponent<Text>()->text, "450");
  // The first press must be taken by the view alone. The second one, further down, proves that the
  // round gets the key again once the view is gone.
  Press(Key::Escape);
  Frames(1);
  EXPECT_EQ(engine.persistentScene().Find("Service Overlay/Leaderboard View"), nullptr);
  EXPECT_FALSE(round().IsRestarting()) << "the back key closed the view, not the round";
  Press(Key::Escape);
  EXPECT_TRUE(round().IsRestarting()) << "with the view gone the back key leaves as before";
}

TEST_F(HouseAdvertRoundTest, ALongLeaderboardScrollsInsideItsSheet) {
  LocalGameService::Shared().Attach(GameServiceTables::Open({}));
  // The id is read from the achievement settings so that the scores land on the board that the
  // view displays.
  const std::string board = AchievementSettings::Load(AchievementSettings::DefaultFile()).leaderboardId;
  // Scores from 100 to 2000. With the best first, row 1 holds 2000 and row 15 holds 600, far
  // enough down to start outside the sheet.
  for (int i = 1; i <= 20; ++i) LocalGameService::Shared().ReportScore(board, i * 100, "Robot");
  StartRound();
  ASSERT_TRUE(LocalGameService::Shared().OpenView(LocalGameService::View::Leaderboard));
  Frames(2);
  GameObject* rows = engine.persistentScene().Find("Service Overlay/Leaderboard View/Sheet/List/Rows");
  ASSERT_NE(rows, nullptr);
  // A row outside the sheet may be missing or merely inactive, and both count as not shown.
  auto shown = [&](int row) {
    GameObject* found = rows->FindChild("Row " + std::to_string(row));
    return found && found->activeSelf();
  };
  EXPECT_TRUE(shown(1));
  EXPECT_EQ(rows->FindChild("Row 1/Score")->GetComponent<Text>()->text, "2000") << "best first";
  EXPECT_FALSE(shown(15)) << "below the sheet";
  GameObject* list = engine.persistentScene().Find("Service Overlay/Leaderboard View/Sheet/List");
  const auto rect = RectTransform::Of(*list).screenRect();
  ASSERT_TRUE(rect);
  Vec2 at = rect->center();
  engine.input.Inject({InputEvent::Type::PointerDown, 0, at, Key::Escape, true});
  // Twenty steps of 40 move the pointer 800 up in all. The frame before each step lets the list
  // follow the drag bit by bit instead of seeing one jump.
  for (int step = 0; step < 20; ++step) {  // drag the list up
    Frames(1);
    at.y += 40.0f;
    engine.input.Inject({InputEvent::Type::PointerMove, 0, at, Key::Escape, true});
  }
  engine.input.Inject({InputEvent::Type::PointerUp, 0, at, Key::Escape, true});
  // Leaves the list time to settle after the release before the rows are checked again.
  Frames(30);
  EXPECT_FALSE(shown(1)) << "scrolled out at the top";
  EXPECT_TRUE(shown(15));
}

TEST_F(HouseAdvertRoundTest, AnEmptyLeaderboardSaysSoAndTheAchievementsListEveryFeatWithItsProgress) {
  LocalGameService::Shared().Attach(GameServiceTables::Open({}));
  PluginManager::socialPlugin = std::make_unique<GooglePlaySocialPlugin>(true);  // defines the feats
  social = nullptr;
  // Both calls come after the plugin is made, since they need the feats it defines. Seven steps
  // leave Break50 locked with visible progress, while NoHurt is unlocked outright, so the list has
  // one row of each kind to check.
  LocalGameService::Shared().Increment("Break50", 7);
  LocalGameService::Shared().Unlock("NoHurt");
  StartRound();
  ASSERT_TRUE(LocalGameService::Shared().OpenView(LocalGameService::View::Leaderboard));
  Frames(1);
  // With no scores, the message takes the place of the first row under a label of its own.
  const Text* empty = RowLabel("Leaderboard View", 1, "Empty");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->text, Phrase("Game Service/No Scores"));

  ASSERT_TRUE(LocalGameService::Shared().OpenView(LocalGameService::View::Achievements));
  Frames(1);
  GameObject* rows = engine.persistentScene().Find("Service Overlay/Achievements View/Sheet/List/Rows");
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->children().size(), LocalGameService::Shared().Achievements().size());
  struct Row {
    int row;
    std::string progress;
    const char* badge;
    bool greyed;
  };
  // The phrase is a template with two placeholders, for the steps done and the steps needed.
  // Filling it here gives the exact text the row should show for 7 of 50.
  const std::string steps = ReplaceAll(ReplaceAll(Phrase("Game Service/Steps"), "NNNN", "7"), "XXXX", "50");
  // The row numbers follow the order in which the feats are listed, so adding or moving a feat
  // ahead of these two means changing them.
  const Row cases[] = {{1, steps, "achievement_locked", true},  // Break50, 7 of its 50 steps
                       {3, Phrase("Game Service/Unlocked"), "achievement_badge", false}};  // NoHurt
  for (const Row& c : cases) {
    SCOPED_TRACE(c.row);
    const Text* progress = RowLabel("Achievements View", c.row, "Progress");
    const Text* name = RowLabel("Achievements View", c.row, "Name");
    ASSERT_TRUE(progress && name);
    EXPECT_EQ(progress->text, c.progress);
    // A locked feat is drawn with a see-through name, so an alpha below 1 stands for greyed.
    EXPECT_EQ(name->color.a < 1.0f, c.greyed);
    GameObject* badge = rows->FindChild("Row " + std::to_string(c.row) + "/Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetComponent<Image>()->sprite, c.badge);
  }
}

}  // namespace
}  // namespace qm::testing
