/*
 * Runs the real catalogue scene inside the test process and checks its paging, model changes,
 * taps, automatic scrolling and ways out, then the loading of the page table by itself. The scene
 * tests share a fixture that loads the scene and advances the engine in fixed steps of a sixtieth
 * of a second, so each wait is an exact number of frames. They act through the catalogue's manager
 * or through injected keys, step the engine, and then read the manager's public state. A page
 * change updates the index and counter at once but swaps the model about a second later, so checks
 * on the model have to wait for it.
 */
#include <gtest/gtest.h>

#include "menus/catalogue/CatalogManager.h"
#include "menus/catalogue/EnemyCatalogScript.h"
#include "menus/music/MusicManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "round/catalogue/CataloguePages.h"
#include "scenes/CatalogueScene.h"
#include "support/TempFolder.h"

namespace qm::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The real catalogue scene with its page table; other scenes answer the ways out.
class CatalogueTest : public ::testing::Test {
 protected:
  CatalogueTest() {
    Log::SetQuiet(true);
    engine.RegisterScene(kCatalogueSceneName, [](Scene& scene) { BuildCatalogueScene(scene, CataloguePages::DefaultFile()); });
    // Empty scenes under these names are enough, because the tests only ask which scene is active
    // after leaving.
    for (const char* other : {"Main Menu", "Tutorial"}) engine.RegisterScene(other, [](Scene&) {});
    EXPECT_TRUE(engine.LoadSceneNow(kCatalogueSceneName));
    Frames(1);
  }
  ~CatalogueTest() override { Log::SetQuiet(false); }

  // Looked up on each call, since loading the scene again creates a new manager and a kept
  // reference would dangle.
  CatalogManager& pages() { return *engine.activeScene().FindObjectOfType<CatalogManager>(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
  }
  // Adding a half rounds to the nearest frame instead of cutting down: 1.1 seconds gives 66
  // frames.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  int ModelsOnTheSet() {
    int count = 0;
    for (const auto& child : pages().modelSpot->children()) count += child->GetComponentInChildren<EnemyCatalogScript>() ? 1 : 0;
    return count;
  }
  std::string ShownModel() { return pages().selectedEnemyCatalog->gameObject().name; }
  // Down and up go into separate frames, so the scene sees a held key and then its release; one
  // press therefore costs two frames.
  void Press(Key key) {
    engine.input.Inject({InputEvent::Type::KeyDown, 0, Vec2(0.0f), key, true});
    Frames(1);
    engine.input.Inject({InputEvent::Type::KeyUp, 0, Vec2(0.0f), key, true});
    Frames(1);
  }

  Engine engine{7};
};

TEST_F(CatalogueTest, OpensOnTheFirstOfEveryEnemyPage) {
  const size_t enemies = CataloguePages::Load(CataloguePages::DefaultFile()).Catalogue().size();
  // The counter texts and the last index, 8, used in these tests rest on this number, so a page
  // added to the table changes them too.
  EXPECT_EQ(enemies, 9u);
  EXPECT_EQ(pages().pageText->text, "1/9");
  EXPECT_EQ(ShownModel(), "Soldier Model");
  EXPECT_TRUE(pages().activeDescription->activeSelf());
}

TEST_F(CatalogueTest, TwoQuickPagesMoveTheCounterByTwoAndBuildOnlyTheLastModel) {
  pages().NextEnemy();
  // Ten frames are far less than the second a model change takes, so the next call arrives while
  // the first change is still running.
  Frames(10);
  pages().NextEnemy();
  EXPECT_EQ(pages().pageText->text, "3/9");
  EXPECT_EQ(ModelsOnTheSet(), 1);  // the old model leaves for a second first
  Seconds(1.1);
  EXPECT_EQ(ShownModel(), "Sniper Model");
  EXPECT_EQ(ModelsOnTheSet(), 1);
  EXPECT_FALSE(pages().inTransition);
}

TEST_F(CatalogueTest, TheArrowsStopAtEitherEnd) {
  pages().PreviousEnemy();
  Seconds(1.1);
  EXPECT_EQ(pages().selectedIndex, 0);
  // Index 8 is the ninth and last page, so the step forward below has nowhere to go.
  pages().SelectEnemy(8);
  Seconds(1.1);
  pages().NextEnemy();
  Seconds(1.1);
  EXPECT_EQ(pages().selectedIndex, 8);
  EXPECT_EQ(pages().pageText->text, "9/9");
  EXPECT_EQ(ShownModel(), "VacuumTree Model");
}

TEST_F(CatalogueTest, ATapPerformsAndASecondCalmsTheModelButNotDuringAPageChange) {
  Seconds(0.5);
  pages().Interact();
  EXPECT_TRUE(pages().inAnimation);
  Seconds(0.6);
  EXPECT_EQ(pages().selectedEnemyCatalog->myAnimator->GetCurrentStateName(), "Celebrating");
  pages().Interact();
  EXPECT_FALSE(pages().inAnimation);
  Frames(2);
  EXPECT_EQ(pages().selectedEnemyCatalog->myAnimator->GetCurrentStateName(), "Idle");

  // The tap follows in the same frame as the page change, so it must be ignored and start no
  // performance.
  pages().NextEnemy();
  pages().Interact();
  EXPECT_FALSE(pages().inAnimation);
}

// A description taller than its view, read from the top.
class CatalogueScrollTest : public CatalogueTest {
 protected:
  // The base constructor has already loaded the scene. The content is made far taller than its
  // view, a frame passes so the layout takes the new size, and only then is the position set to 1,
  // the top.
  CatalogueScrollTest() {
    pages().scrollRect->content->sizeDelta = Vec2(CatalogManager::kContentWidth, 2000.0f);
    Frames(1);
    pages().scrollRect->SetVerticalNormalizedPosition(1.0f);
  }
  float position() { return pages().scrollRect->verticalNormalizedPosition(); }
};

TEST_F(CatalogueScrollTest, ALongDescriptionScrollsDownByItselfAfterFiveSeconds) {
  // With the two frames the constructors ran this is about 4.83 seconds since loading, just short
  // of five; the next half second crosses the mark.
  Seconds(4.8);
  EXPECT_FLOAT_EQ(position(), 1.0f);
  EXPECT_FALSE(pages().autoScrollDown);
  Seconds(0.5);
  EXPECT_TRUE(pages().autoScrollDown);
  EXPECT_LT(position(), 1.0f);
  // From 1 to 0 at 0.4 a second takes 2.5 seconds, and part of that has already run, so the scroll
  // has reached the bottom and switched itself off.
  Seconds(2.6);  // 0.4 of the view a second
  EXPECT_LT(position(), 0.01f);
  EXPECT_FALSE(pages().autoScrollDown);
}

TEST_F(CatalogueScrollTest, HoldingTheTextStopsThePendingScroll) {
  Seconds(4.0);
  pages().CancelAutoScroll();
  // Six seconds have now passed in all, so without the cancel the scroll would have begun.
  Seconds(2.0);
  EXPECT_FALSE(pages().autoScrollDown);
  EXPECT_FLOAT_EQ(position(), 1.0f);
}

TEST_F(CatalogueTest, KeysPageAndTheBackKeyLeavesForTheMenu) {
  Press(Key::Right);
  EXPECT_EQ(pages().pageText->text, "2/9");
  // A pages back as Right pages forward, and the index moves at once even though the first change
  // is still under way.
  Press(Key::A);
  EXPECT_EQ(pages().selectedIndex, 0);
  Press(Key::Escape);
  Seconds(0.6);
  EXPECT_EQ(engine.activeSceneName(), "Main Menu");
}

TEST_F(CatalogueTest, TheTutorialTabLeavesForTheTutorial) {
  pages().GoToTutorial();
  Seconds(0.6);
  EXPECT_EQ(engine.activeSceneName(), "Tutorial");
}

// The menu's music plays on behind the catalogue; leaving mutes it (the menu turns it up again).
TEST_F(CatalogueTest, LeavingMutesTheMenuMusic) {
  for (const bool toTutorial : {false, true}) {
    // The first pass ends in another scene, so the catalogue is loaded afresh for the second way
    // out.
    ASSERT_TRUE(engine.LoadSceneNow(kCatalogueSceneName));
    GameObject& player = engine.activeScene().CreateObject("Music Manager");
    AudioSource& source = player.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.outputGroup = "Menu Music Mix";
    MusicManager& music = player.AddComponent<MusicManager>();
    music.audioSource = source;
    music.SetMusicState(MainMenuMusicState::Normal);
    Frames(1);
    if (toTutorial)
      pages().GoToTutorial();
    else
      Press(Key::Escape);
    Seconds(1.2);  // the mute takes a second
    EXPECT_EQ(engine.System<AudioMixer>().currentSnapshot("Menu Music"), MusicManager::kMuteSnapshot) << toTutorial;
  }
}

TEST(CataloguePagesTest, APageWithAMistakeIsLeftOutAndNamedInTheLog) {
  TempFolder folder;
  // The first page has no popup, the second names an unknown one, and the third is valid but kept
  // out of the catalogue.
  const auto file = folder.Write("pages.json", R"({"pages": [
    {"id": "Soldier", "sprite": "enemy_soldier", "name": "A", "description": "B"},
    {"id": "Cloud", "sprite": "enemy_thunder_cloud", "name": "C", "description": "D", "popup": "Rain"},
    {"id": "Invert", "sprite": "hazard_invert", "name": "E", "description": "F", "popup": "Invert", "inCatalogue": false}
  ]})");
  std::vector<std::string> errors;
  // The listener writes to a local vector, so the previous one is put back as soon as loading is
  // done.
  const Log::Listener previous = Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  const CataloguePages loaded = CataloguePages::Load(file);
  Log::SetListener(previous);
  // Two pages survive, but only Soldier counts for the catalogue, since Invert is loaded for its
  // popup alone.
  ASSERT_EQ(loaded.pages().size(), 2u);
  EXPECT_EQ(loaded.Catalogue().size(), 1u);
  ASSERT_NE(loaded.ForPopup(3), nullptr);
  EXPECT_EQ(loaded.ForPopup(3)->sprite, "hazard_invert");
  // No loaded page claims popup 1, and the lookup answers that with null.
  EXPECT_EQ(loaded.ForPopup(1), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  // The index in the message counts from zero, so the second page is pages[1].
  EXPECT_NE(errors[0].find("pages[1].popup"), std::string::npos) << errors[0];
}

TEST(CataloguePagesTest, TheGamesTableGivesEveryRoundPopupItsPicture) {
  const CataloguePages pages = CataloguePages::Load(CataloguePages::DefaultFile());
  // Popup kinds run from 0 to 3. Each needs a page, and the page's sprite must exist as an SVG
  // file among the source assets.
  for (int kind = 0; kind < 4; ++kind) {
    const CataloguePage* page = pages.ForPopup(kind);
    ASSERT_NE(page, nullptr) << kind;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QM_SOURCE_ASSETS) / "sprites" / (page->sprite + ".svg")))
        << page->sprite;
  }
}

}  // namespace
}  // namespace qm::testing
