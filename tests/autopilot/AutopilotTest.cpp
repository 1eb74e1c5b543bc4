// The autopilot: flying the head to the stars with touches until levels are done, closing
// a catalogue page with the back key and answering the rating request with "Later".
#include <gtest/gtest.h>

#include "autopilot/Autopilot.h"
#include "core/DataStorage.h"
#include "round/catalogue/CatalogueView.h"
#include "round/LevelManager.h"
#include "round/RoundFixture.h"

namespace qm::testing {
namespace {

class AutopilotTest : public RoundTest {
 protected:
  void SetUp() override {
    LevelManager::showedRateRequestInThisSession = false;
    for (int kind = 0; kind <= static_cast<int>(CatalogueObjects::Invert); ++kind)
      DataStorage::SetCatalogueShownStatus(static_cast<CatalogueObjects>(kind));
    StartRound();
    engine.activeScene().CreateObject("Autopilot").AddComponent<Autopilot>().gameManager = round();
  }
  LevelManager& levels() { return *round().levelManager; }

  // Frames until the level manager reaches `level`; false if it takes longer than `seconds`.
  bool PlayUntilLevel(int level, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
      Frames(1);
      touched = touched || engine.input.touchCount() > 0;
      if (levels().currentLevel >= level) return true;
    }
    return false;
  }
  bool touched = false;
};

TEST_F(AutopilotTest, ItFliesToEveryStarAndFinishesLevels) {
  ASSERT_TRUE(PlayUntilLevel(2, 90.0)) << "stars taken: " << levels().tallies.starsCollected();
  EXPECT_TRUE(touched) << "it plays through the touch screen";
  EXPECT_GE(levels().tallies.starsCollected(), levels().Levels[0].startingStarCount);
  EXPECT_EQ(DataStorage::GetLastLevel(), levels().currentLevel);
  EXPECT_FALSE(head().IsDead());
}

TEST_F(AutopilotTest, ItClosesACataloguePageWithTheBackKey) {
  round().ShowCatalogue(static_cast<int>(CatalogueObjects::Cloud));
  Frames(1);
  ASSERT_EQ(engine.time.timeScale, 0.0f);
  Seconds(1.0);
  EXPECT_EQ(engine.time.timeScale, 1.0f);
  EXPECT_FALSE(round().pause.isPaused) << "the back key closed the page and did not pause";
  Seconds(0.5);
  EXPECT_FALSE(Active(round().cataloguePanel()->gameObject()));
}

TEST_F(AutopilotTest, ItAnswersTheRatingRequestWithLater) {
  Score(5000);
  ASSERT_TRUE(PlayUntilLevel(1, 60.0));
  EXPECT_TRUE(LevelManager::showedRateRequestInThisSession) << "the request came";
  EXPECT_FALSE(round().pause.isPaused);
  EXPECT_FALSE(DataStorage::LoadRateRequestStatus()) << "later is not rated";
  EXPECT_EQ(Prefs::Store().GetInt("store_review_displayed", -1), 0);
}

}  // namespace
}  // namespace qm::testing
