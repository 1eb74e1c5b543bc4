// What the player sees of the round as it goes: the score and its "new best", the
// notification banner, the camera's shakes and the in-round catalogue popup.
#include "RoundFixture.h"

#include "core/DataStorage.h"
#include "platform/audio/AudioMixer.h"
#include "platform/camera/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "round/catalogue/CatalogueView.h"

namespace qm::testing {
namespace {

// Drives a started round through GameManager's calls and reads the outcome from animator states,
// widget contents, the time scale and the music snapshot. Animator states are read after stepping
// frames, because a trigger needs a frame to take effect and a hide needs its leaving animation to
// play out. The time scale and the snapshot are read straight after the call that changes them.
// The waits are therefore tied to the lengths of the animations and change with them.
class RoundFeedbackTest : public RoundTest {
 protected:
  Animator& Badge() { return *round().score.wiring().playerScoreSubAnimator; }
  Animator& CameraAnimator() { return *round().gameCamera->gameObject().GetComponent<Animator>(); }
  Animator& Banner() { return *round().banner.wiring().mysteryBoxNotificationAnimator; }
  bool BannerUp() { return Active(Ref<GameObject>(Banner().gameObject())); }
};

struct ScoreCase {
  const char* name;
  int best;
  std::vector<int> points;
  // True only when the total goes past `best`; reaching it exactly is not enough.
  bool newBest;
};

TEST_F(RoundFeedbackTest, TheScoreShowsEveryPointAndPassingTheBestOnce) {
  // Traced totals: 500 + 500 = 1000 equals the best and gives no badge, while 500 + 501 = 1001
  // passes it. In the last case the first 150 already passes 100, and 300, 1100 and 1150 must not
  // announce it again.
  const ScoreCase cases[] = {
      {"only equalling the best", 1000, {500, 500}, false},
      {"one past the best", 1000, {500, 501}, true},
      {"a first round beats a best of zero", 0, {50}, true},
      {"many points after the new best", 100, {150, 150, 800, 50}, true},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store for each case keeps the previous best out, and the best is saved before
    // StartRound so that the round begins with it in place.
    Prefs::Install(KeyValueStore::OpenInMemory());
    DataStorage::SaveHighscore(c.best);
    StartRound();
    int total = 0;
    int newBestEntries = 0;
    for (int points : c.points) {
      Score(points);
      total += points;
      EXPECT_EQ(round().score.wiring().playerScoreText->text, std::to_string(total));
      Frames(1);
      EXPECT_TRUE(round().score.wiring().playerScoreAnimator->IsInState("Blink"));
      // Samples the badge one frame after each score. If it were still in NewBest at the next
      // sample, or entered it again, the count would go above 1.
      if (Badge().IsInState("NewBest")) ++newBestEntries;
      Seconds(0.6);
    }
    EXPECT_EQ(round().PlayerScore(), total);
    EXPECT_EQ(round().score.isHighscoreChanged, c.newBest);
    EXPECT_EQ(newBestEntries, c.newBest ? 1 : 0);
    // The "New Best" child outlasts the announcement: it is still active at the end, long after
    // the animator has left the NewBest state.
    EXPECT_EQ(Badge().gameObject().FindChild("New Best")->activeInHierarchy(), c.newBest);
    EXPECT_EQ(DataStorage::GetHighscore(), c.best) << "nothing is stored before the results";
  }
}

TEST_F(RoundFeedbackTest, ANotificationHidesWhenItsOwnTimeIsUpWhateverCameAfter) {
  StartRound();
  round().ShowNotification("coin", 2.5f);
  Frames(1);
  EXPECT_TRUE(BannerUp());
  EXPECT_EQ(round().banner.wiring().mysteryBoxItemImage->sprite, "coin");
  Seconds(1.0);
  // The second banner comes about 1 s in, so its own hide is due at about 3.5 s and the first
  // one's still at 2.5 s.
  round().ShowNotification("eraser", 2.5f);
  Frames(1);
  EXPECT_EQ(round().banner.wiring().mysteryBoxItemImage->sprite, "eraser");
  EXPECT_TRUE(Banner().IsInState("Entering")) << "its entrance plays again";
  // Brings the clock to about 2.6 s, just past the first hide; the next 0.3 s let the banner
  // leave. At about 2.9 s it is down, well before the second banner's own time.
  Seconds(1.6);  // the first hide falls 2.5 s after the first banner
  Seconds(0.3);
  EXPECT_FALSE(BannerUp());

  // Moves on to about 3.9 s, past the hide due at 3.5 s, which would otherwise take down the
  // "star" banner and spoil the check below.
  Seconds(1.0);  // and the second one's hide is past too
  round().ShowNotification("star");
  Seconds(10.0);
  EXPECT_TRUE(BannerUp()) << "without a time it stays";
  round().HideNotification();
  Seconds(0.3);
  EXPECT_FALSE(BannerUp());
}

TEST_F(RoundFeedbackTest, TheCameraShakesOnAHitAndTremblesInDanger) {
  StartRound();
  round().HitShake();
  Frames(1);
  EXPECT_TRUE(CameraAnimator().IsInState("Shake"));
  // The hit shake ends by itself, whereas the danger tremble below lasts until DangerShake(false).
  Seconds(0.4);
  EXPECT_TRUE(CameraAnimator().IsInState("Normal"));
  round().DangerShake(true);
  Frames(1);
  EXPECT_TRUE(CameraAnimator().IsInState("Danger"));
  round().DangerShake(false);
  Frames(1);
  EXPECT_TRUE(CameraAnimator().IsInState("Normal"));
}

TEST_F(RoundFeedbackTest, TheCataloguePopupFreezesTheRoundUntilItIsClosed) {
  StartRound();
  round().ShowCatalogue(static_cast<int>(CatalogueObjects::Cloud));
  CatalogueView& view = *round().cataloguePanel();
  EXPECT_TRUE(view.gameObject().activeInHierarchy());
  EXPECT_EQ(engine.time.timeScale, 0.0f);
  EXPECT_EQ(engine.System<AudioMixer>().currentSnapshot("Game Music"), "Mute Snapshot");
  Frames(1);
  EXPECT_TRUE(round().pause.pauseButton()->IsInState("Leaving"));
  Seconds(1.0);  // the popup's entrance plays while the round stands still
  EXPECT_TRUE(view.myAnimator->IsInState("Shown"));

  // The table holds references to the view's own handles. Only the picture and the text of the
  // requested hazard may be on, and the other three pairs must be off.
  const struct {
    const Ref<GameObject>& part;
    bool shown;
  } parts[] = {{view.cloud, true},       {view.cloudInfo, true}, {view.airplane, false}, {view.airplaneInfo, false},
               {view.tree, false},       {view.treeInfo, false}, {view.invert, false},   {view.invertInfo, false}};
  for (const auto& p : parts) EXPECT_EQ(p.part->activeSelf(), p.shown) << p.part->name;
  const Vec2 content = view.scrollRect->content->size();
  // The scroll content takes the height of the page being shown, so the scroll range fits that
  // text.
  EXPECT_EQ(content, Vec2(500.0f, RectTransform::Of(*view.cloudInfo).size().y));

  // Runs the button's own handlers, so the wiring in the scene is tested too. Time and music come
  // back at once, while the popup needs up to half a second to shrink away.
  Find("Popup Canvas/Catalogue Popup/Page/Close Button")->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(engine.time.timeScale, 1.0f);
  EXPECT_EQ(engine.System<AudioMixer>().currentSnapshot("Game Music"), "Normal Snapshot");
  Seconds(0.5);
  EXPECT_FALSE(view.gameObject().activeInHierarchy());
  EXPECT_TRUE(round().pause.pauseButton()->IsInState("Shown"));
}

TEST_F(RoundFeedbackTest, ThePopupShowsNoPageForAnUnknownHazard) {
  StartRound();
  // Opening on a known hazard first means that Init(7) has to clear a page, not merely leave an
  // empty popup empty.
  round().ShowCatalogue(static_cast<int>(CatalogueObjects::Tree));
  CatalogueView& view = *round().cataloguePanel();
  view.Init(7, &round());
  Frames(1);
  for (const Ref<GameObject>* part : {&view.airplane, &view.airplaneInfo, &view.cloud, &view.cloudInfo, &view.tree,
                                      &view.treeInfo, &view.invert, &view.invertInfo})
    EXPECT_FALSE((*part)->activeSelf()) << (*part)->name;
  view.Hide();
  EXPECT_EQ(engine.time.timeScale, 1.0f) << "closing it still lets the round go on";
}

TEST_F(RoundFeedbackTest, APopupOverThePausePanelLeavesTheRoundPaused) {
  StartRound();
  // Two things now hold the round still. Closing the popup gives up only its own hold, so the time
  // scale stays 0 and the music returns to the pause snapshot, not the normal one.
  round().pauseGame(true);
  round().ShowCatalogue(static_cast<int>(CatalogueObjects::AirPlane));
  round().cataloguePanel()->Hide();
  EXPECT_EQ(engine.time.timeScale, 0.0f);
  EXPECT_TRUE(round().pause.isPaused);
  EXPECT_EQ(engine.System<AudioMixer>().currentSnapshot("Game Music"), "Pause Snapshot");
}

}  // namespace
}  // namespace qm::testing
