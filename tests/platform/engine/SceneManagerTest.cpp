/*
 * Checks when a scene change takes effect and what it keeps, destroys and builds. The fixture
 * registers two scenes as builder functions, and a small component asks for a change from inside
 * its Update, as game code would. The engine carries out that request at the end of the frame,
 * while LoadSceneNow does it on the spot. The recorders' journal shows the order in which old
 * objects die and new ones awake.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace qm::testing {
namespace {

class Loader : public ComponentOf<Loader> {
 public:
  std::string next;
  void Update() override {
    // std::exchange empties the name as it is read, so the request is made once and not again on
    // each later frame if the load is refused.
    if (!next.empty()) engine().LoadScene(std::exchange(next, ""));
  }
};

class SceneLoadTest : public EngineTest {
 protected:
  SceneLoadTest() {
    engine.RegisterScene("Menu", [this](Scene& s) {
      AddRecorder(s.CreateObject("MenuThing"), "m");
    });
    engine.RegisterScene("Level", [this](Scene& s) {
      // Awake of the whole scene waits until every object is built.
      auto& early = s.CreateObject("Early").AddComponent<Recorder>(&journal, "e");
      // Set after AddComponent, yet the journal later shows "early Awake" and not "e Awake": this
      // works because Awake is held back until the builder has returned.
      early.label = "early";
      AddRecorder(s.CreateObject("Late"), "late");
    });
  }
};

TEST_F(SceneLoadTest, LoadHappensAtTheEndOfTheFrameAndReplacesTheScene) {
  GameObject& keeper = scene().CreateObject("Music");
  AddRecorder(keeper, "keep");
  engine.DontDestroyOnLoad(keeper);
  GameObject& doomed = scene().CreateObject("Doomed");
  AddRecorder(doomed, "doomed");
  doomed.AddComponent<Loader>().next = "Level";
  Ref<GameObject> doomedRef(doomed);
  // The request is made in frame 1 and carried out at its end. Frames 2 and 3 then run in the new
  // scene, which gives the 2/60 s expected below.
  Frames(3);
  journal.lines.clear();

  EXPECT_EQ(engine.activeSceneName(), "Level");
  EXPECT_FALSE(doomedRef);
  EXPECT_NE(scene().Find("Early"), nullptr);
  EXPECT_EQ(engine.persistentScene().Find("Music"), &keeper);
  EXPECT_NEAR(engine.time.timeSinceLevelLoad, 2.0 / 60.0, 1e-6);
}

TEST_F(SceneLoadTest, TheOldSceneIsTornDownBeforeTheNewOneAwakes) {
  AddRecorder(scene().CreateObject("Old"), "old");
  scene().CreateObject("Switch").AddComponent<Loader>().next = "Level";
  journal.lines.clear();
  Frames(1);
  // Gives a line's position, or the journal's length if it is absent. The two ASSERTs come first
  // because an absent "early Awake" would otherwise rank last and let the comparison pass.
  const auto at = [&](const std::string& line) {
    return std::find(journal.lines.begin(), journal.lines.end(), line) - journal.lines.begin();
  };
  ASSERT_TRUE(journal.Has("old OnDestroy"));
  ASSERT_TRUE(journal.Has("early Awake"));
  EXPECT_LT(at("old OnDestroy"), at("early Awake"));
  // The new scene's objects awake in creation order, with the values the builder gave them.
  EXPECT_LT(at("early Awake"), at("late Awake"));
}

// A refused load must leave the current scene in place with its objects at the same addresses. Two
// frames run but one error is expected, since the loader asks once.
TEST_F(SceneLoadTest, UnknownSceneIsReportedAndTheCurrentSceneStays) {
  std::vector<std::string> errors;
  auto previous = Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  Log::SetQuiet(true);
  GameObject& stays = scene().CreateObject("Stays");
  scene().CreateObject("Switch").AddComponent<Loader>().next = "Item Selection";
  Frames(2);
  Log::SetQuiet(false);
  Log::SetListener(previous);
  EXPECT_EQ(engine.activeSceneName(), "Test");
  EXPECT_EQ(scene().Find("Stays"), &stays);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Item Selection"), std::string::npos);
}

TEST_F(SceneLoadTest, ReloadingTheSameSceneBuildsItAfresh) {
  engine.LoadSceneNow("Menu");
  GameObject* first = scene().Find("MenuThing");
  // The Ref tells whether the first object died. Comparing raw pointers would not, because the
  // rebuilt object may be given the same address.
  Ref<GameObject> firstRef(first);
  engine.LoadSceneNow("Menu");
  EXPECT_FALSE(firstRef);
  EXPECT_NE(scene().Find("MenuThing"), nullptr);
  EXPECT_EQ(journal.Count("m Awake"), 2);
  EXPECT_EQ(journal.Count("m OnDestroy"), 1);
}

}  // namespace
}  // namespace qm::testing
