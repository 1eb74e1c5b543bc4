// The main menu: its open-panel stack and the back key, presses and drags on the set's
// buttons, the spinner countdown, and the menu camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreFixtures.h"
#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "economy/spinner/SpinnerWait.h"
#include "menus/mainmenu/MainMenuButton.h"
#include "menus/mainmenu/MainMenuCameraController.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "menus/panels/MenuFocus.h"
#include "menus/popups/WarningPopup.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/engine/EngineFixture.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "scenes/MainMenuScene.h"

namespace qm::testing {
namespace {

using Type = InputEvent::Type;

// Runs the real main menu scene in an engine without a window, stepping frames by hand and reading
// the result from the panel stack or the name of the active scene. The order in the constructor
// matters: the store goes in before anything is saved, and the scenes are registered before the
// menu is loaded.
class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    // With one round on record Go leads to the level; at zero it would lead to the tutorial. It is
    // written after the in-memory store is installed, so it lands there.
    DataStorage::SetCurrentPlayedRound(1);
    // Empty scenes are enough as destinations, since the tests look only at which scene became
    // active.
    for (const char* other : {"Level", "Tutorial", "Credits"})
      engine.RegisterScene(other, [](Scene&) {});
    engine.RegisterScene("Main Menu", [](Scene& scene) { BuildMainMenuScene(scene, LaunchSettings{}); });
    engine.LoadSceneNow("Main Menu");
    Frames(180);  // the curtain has lifted and the camera has settled
  }
  ~MainMenuTest() override { Log::SetQuiet(false); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
  }
  // Searched for in the active scene at each call, so use it only while the main menu is still
  // that scene.
  MainMenuManager& menu() { return *engine.activeScene().FindObjectOfType<MainMenuManager>(); }
  // Walks the whole tree with its own stack and never asks whether an object is active, so closed
  // panels are found too. The last one pushed is visited first, which decides the winner if two
  // objects share a name. Returns null when nothing matches.
  GameObject* FindAnywhere(const std::string& name) {
    std::vector<GameObject*> open;
    for (const auto& root : engine.activeScene().roots()) open.push_back(root.get());
    while (!open.empty()) {
      GameObject* at = open.back();
      open.pop_back();
      if (at->name == name) return at;
      for (const auto& child : at->children()) open.push_back(child.get());
    }
    return nullptr;
  }
  // Names run from the bottom of the stack to the top. An entry whose object no longer exists is
  // listed as "gone" and is not dereferenced.
  std::vector<std::string> Stack() {
    std::vector<std::string> names;
    for (const Ref<GameObject>& panel : menu().PanelTransformList()) names.push_back(panel.get() ? panel->name : "gone");
    return names;
  }
  // Press and release go into separate frames, so the menu sees the key go down in one step and
  // come up in the next.
  void Key(Key key) {
    engine.input.Inject({Type::KeyDown, 0, Vec2(0.0f), key, true});
    Frames(1);
    engine.input.Inject({Type::KeyUp, 0, Vec2(0.0f), key, true});
    Frames(1);
  }
  void Touch(Type type, Vec2 at) { engine.input.Inject({type, 0, at, Key::Escape, true}); }
  // Projects the object through the main camera and drops the depth. The point is good only while
  // the camera stands still, which is why the fixture lets it settle first.
  Vec2 OnScreen(const char* name) {
    return Vec2(Camera::main(engine)->WorldToScreenPoint(FindAnywhere(name)->transform().position()));
  }

  Engine engine{3};
};

// What is open before the back key, and what stays open after it.
struct BackCase {
  const char* name;
  // Keywords that the test body turns into calls, in the order the panels are opened.
  std::vector<const char*> open;
  std::vector<std::string> after;
};

class BackKeyTest : public MainMenuTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTest, TheBackKeyClosesTheTopmostPanelOrOffersToQuit) {
  MainMenuManager& hub = menu();
  for (const char* panel : GetParam().open) {
    const std::string which = panel;
    if (which == "quit") hub.ShowQuitPanel();
    if (which == "settings") hub.ShowSettingsPanel();
    if (which == "daily") hub.ShowDailyRewardPanel();
    if (which == "auto daily") hub.GiveDailyReward();
    if (which == "rate") hub.ShowRateRequestPanel();
    // No show method is used for the warning: the popup is switched on and pushed by hand, because
    // the back key goes by the list.
    if (which == "warning") {
      hub.warningPopup->gameObject().SetActive(true);
      hub.panelTransformList.emplace_back(hub.warningPopup->gameObject());
    }
    // The score board is an object of the scene that is not one of the menu's panels, so the back
    // key must leave it and what lies under it alone.
    if (which == "stranger") hub.panelTransformList.emplace_back(*FindAnywhere("Score Board"));
  }
  Frames(30);
  Key(Key::Escape);
  Frames(30);
  EXPECT_EQ(Stack(), GetParam().after);
}

// In the topmost case the rating is opened first and the settings second; one back key takes the
// settings off and leaves only "Rate Panel". The daily reward differs: closing it empties the
// stack, including the panels beneath it.
INSTANTIATE_TEST_SUITE_P(
    Panels, BackKeyTest,
    ::testing::Values(BackCase{"NothingOpenOffersToQuit", {}, {"Quit Panel"}},
                      BackCase{"QuitPanelCloses", {"quit"}, {}},
                      BackCase{"SettingsClose", {"settings"}, {}},
                      BackCase{"RatingCloses", {"rate"}, {}},
                      BackCase{"WarningCloses", {"warning"}, {}},
                      BackCase{"OnlyTheTopmostCloses", {"rate", "settings"}, {"Rate Panel"}},
                      BackCase{"DailyRewardClearsTheWholeStack", {"settings", "rate", "daily"}, {}},
                      BackCase{"TheAutomaticRewardToo", {"rate", "auto daily"}, {}},
                      BackCase{"APanelTheMenuDoesNotKnowStays", {"quit", "stranger"}, {"Quit Panel", "Score Board"}}),
    [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, TwoBackKeysOpenAndCloseTheQuitPanelWhichShowsAndHides) {
  Key(Key::Escape);
  EXPECT_TRUE(FindAnywhere("Quit Panel")->activeSelf());
  Key(Key::Escape);
  // One frame more than the key itself takes, so that the panel's switching off has taken effect
  // before it is read.
  Frames(1);
  EXPECT_FALSE(FindAnywhere("Quit Panel")->activeSelf());
  EXPECT_TRUE(Stack().empty());
}

TEST_F(MainMenuTest, AnOpenPanelMakesTheSetsButtonsInert) {
  menu().ShowQuitPanel();
  FindAnywhere("Go Button")->GetComponent<MainMenuButton>()->Press();
  Frames(60);
  EXPECT_EQ(engine.activeSceneName(), "Main Menu");
  menu().HideQuitPanel();
  // The same press now works, which shows that the first one was held back by the open panel and
  // not by a dead button.
  FindAnywhere("Go Button")->GetComponent<MainMenuButton>()->Press();
  Frames(60);
  EXPECT_EQ(engine.activeSceneName(), "Level");
}

struct DragCase {
  const char* name;
  std::vector<Vec2> moves;  // offsets from the press, in pixels
  bool presses;
};

class PressTest : public MainMenuTest, public ::testing::WithParamInterface<DragCase> {};

// Only the distance between press and release counts, not the path between them. Moves of (30, 0),
// (60, 5) and (4, 3) end 5 pixels away and still press, while (30, 0) and (11, 0) end 11 away and
// do not.
TEST_P(PressTest, AReleaseOnTheButtonPressesItUnlessThePointerEndedFarFromWhereItWentDown) {
  const Vec2 go = OnScreen("Go Button");
  Touch(Type::TouchDown, go);
  Frames(1);
  Vec2 at = go;
  for (Vec2 offset : GetParam().moves) {
    // Each offset is added to the press point, not to the previous position, so offsets do not add
    // up.
    at = go + offset;
    Touch(Type::TouchMove, at);
    Frames(1);
  }
  Touch(Type::TouchUp, at);
  Frames(60);
  EXPECT_EQ(engine.activeSceneName(), GetParam().presses ? "Level" : "Main Menu");
}

// The limit itself is included: (6, 8) is exactly 10 pixels long and is still a press.
INSTANTIATE_TEST_SUITE_P(
    Drags, PressTest,
    ::testing::Values(DragCase{"StillPress", {}, true}, DragCase{"TenPixelsIsStillAPress", {{6, 8}}, true},
                      DragCase{"BeyondTenIsADrag", {{12, 0}}, false},
                      DragCase{"OutAndBackWithinTenPresses", {{30, 0}, {60, 5}, {4, 3}}, true},
                      DragCase{"BackButStillBeyondTen", {{30, 0}, {11, 0}}, false}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, GoLeadsToTheTutorialBeforeTheFirstRound) {
  // Changed after the menu was built, so the test also needs Go to read the round when it is
  // pressed and not when the scene loads.
  DataStorage::SetCurrentPlayedRound(0);
  FindAnywhere("Go Button")->GetComponent<MainMenuButton>()->Press();
  Frames(60);
  EXPECT_EQ(engine.activeSceneName(), "Tutorial");
}

// Builds its own engine, because the fixture registers a tutorial. The fresh store holds no played
// round, which would otherwise send Go there.
TEST(MainMenuGoTest, ABuildWithoutTheTutorialStartsANewPlayersFirstRoundAsARound) {
  Log::SetQuiet(true);
  Prefs::Install(KeyValueStore::OpenInMemory());
  Engine engine(1);
  engine.RegisterScene("Level", [](Scene&) {});
  engine.RegisterScene("Main Menu", [](Scene& scene) { BuildMainMenuScene(scene, LaunchSettings{}); });
  engine.LoadSceneNow("Main Menu");
  engine.Step(kFrame);
  GameObject* go = engine.activeScene().Find("Set/Go Button");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetComponent<MainMenuButton>()->GoTarget(), "Level");
  Log::SetQuiet(false);
}

TEST_F(MainMenuTest, AScreenNotBuiltYetLeavesTheMenuUsableWithTheCurtainLifted) {
  // The fixture registers no scene for the spinner, so this press has nowhere to go and the
  // curtain must come back to "Open".
  FindAnywhere("Spinner Button")->GetComponent<MainMenuButton>()->Press();
  Frames(120);
  EXPECT_EQ(engine.activeSceneName(), "Main Menu");
  EXPECT_EQ(menu().loadingImage->GetCurrentStateName(), "Open");
  // A second button that does have a scene proves the menu still answers after the failed press.
  FindAnywhere("Credits Button")->GetComponent<MainMenuButton>()->Press();
  Frames(60);
  EXPECT_EQ(engine.activeSceneName(), "Credits");
}

TEST_F(MainMenuTest, TheKeysWalkTheButtonsFromGoAndEnterPressesTheFocusedOne) {
  MenuFocus& focus = *menu().gameObject().GetComponent<MenuFocus>();
  EXPECT_EQ(focus.FocusedItem()->name, "Go Button");
  Key(Key::Down);
  EXPECT_EQ(focus.FocusedItem()->name, "Character Button");
  Key(Key::Up);
  Key(Key::Up);
  EXPECT_EQ(focus.FocusedItem()->name, "Setting Button") << "the walk wraps round";
  // Tab steps on from the last button to the first, so Enter falls on Go and the level is loaded.
  Key(Key::Tab);
  Key(Key::Enter);
  Frames(60);
  EXPECT_EQ(engine.activeSceneName(), "Level");
}

TEST_F(MainMenuTest, EnterOnTheQuitPanelKeepsThePlayerAndTheSetRestsMeanwhile) {
  Key(Key::Escape);
  MenuFocus& set = *menu().gameObject().GetComponent<MenuFocus>();
  // Both Down presses move the quit panel's focus, from No to Yes and back to No, while the set's
  // focus stays on Go.
  Key(Key::Down);
  EXPECT_EQ(set.FocusedItem()->name, "Go Button") << "the set's focus rests while a panel is open";
  Key(Key::Down);  // the panel's own focus went to Yes and comes back to No
  Key(Key::Enter);
  Frames(30);
  EXPECT_TRUE(Stack().empty()) << "the quit panel's focus starts on No";
  EXPECT_EQ(engine.activeSceneName(), "Main Menu");
}

TEST_F(MainMenuTest, TheHighScoreHasFiveDigitsAtLeast) {
  EXPECT_EQ(menu().highscoreText->text, "00000");
  // Five digits is a minimum width: 42 is padded to 00042, and 123456 keeps all six.
  const std::pair<int, const char*> cases[] = {{0, "00000"}, {42, "00042"}, {123456, "123456"}};
  for (const auto& [score, text] : cases) EXPECT_EQ(MainMenuManager::FormatHighscore(score), text);
}

// Tests the countdown on a bare manager with two labels and a clock moved by hand. Stepping frames
// gives the menu its chance to refresh but does not move that clock; only Advance does.
class CountdownTest : public ::testing::Test {
 protected:
  CountdownTest() {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    // A spin saved at the present moment of the test clock leaves the whole wait of 10800 seconds
    // to run.
    DataStorage::SaveLastSpinTime(LocalTime::Now());
    menu.spinnerTimeText = time.AddComponent<Text>();
    menu.spinnerReadyText = ready.AddComponent<Text>();
  }
  ~CountdownTest() override { Log::SetQuiet(false); }
  // Sixty steps make one second, and a part of a step is dropped: 0.1 gives 6 steps.
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Step(kFrame);
  }
  bool ReadyShown() { return ready.activeSelf() && !time.activeSelf(); }

  // Members are initialised in the order they are declared. The clock comes first, so the engine
  // and everything made in it start under the fixed time; the scene must be loaded before the
  // objects below are created in it.
  test::ScopedClock clock{LocalTime::FromUtcTicks(LocalTime::kUnixEpochTicks + 1'800'000'000LL * LocalTime::kTicksPerSecond)};
  Engine engine{1};
  Scene& scene = [this]() -> Scene& {
    engine.RegisterScene("Menu", [](Scene&) {});
    engine.LoadSceneNow("Menu");
    return engine.activeScene();
  }();
  MainMenuManager& menu = scene.CreateObject("Menu").AddComponent<MainMenuManager>();
  GameObject& time = scene.CreateObject("Time");
  GameObject& ready = scene.CreateObject("Ready");
};

TEST_F(CountdownTest, ANewPlayerSeesTheWholeWaitCountingDown) {
  Seconds(0.1);
  EXPECT_EQ(menu.spinnerSecondsRemained, 10800);
  EXPECT_EQ(menu.spinnerTimeText->text, "3:00:00");
  clock.Advance(61);
  Seconds(1.05);
  // 10800 less 61 is 10739 seconds, which is 2 hours, 58 minutes and 59 seconds.
  EXPECT_EQ(menu.spinnerTimeText->text, "2:58:59");
  EXPECT_FALSE(ReadyShown());
}

TEST_F(CountdownTest, AClockJumpPastTheWaitEndsWithTheReadyLabelNeverANegativeTime) {
  Seconds(0.1);
  const std::string before = menu.spinnerTimeText->text;
  // Four hours are 14400 seconds, so plain subtraction would give -3600; the count must stop at 0
  // and the label keep its last text.
  clock.Advance(4 * 3600);  // the phone slept, or its clock was moved on
  Seconds(2.1);
  EXPECT_TRUE(ReadyShown());
  EXPECT_EQ(menu.spinnerSecondsRemained, 0);
  EXPECT_EQ(menu.spinnerTimeText->text, before) << "no negative time was written";
}

// The spinner takes a spin saved in the future as one made now; the menu must not promise
// a spin there that the machine then refuses.
TEST_F(CountdownTest, AClockPutBackShowsTheWholeWaitAsTheSpinnerDoes) {
  Seconds(0.1);
  clock.Advance(-3600);  // the last spin now lies an hour in the future
  // Stands for the player coming back to the game after changing the clock.
  menu.OnApplicationFocus(true);
  Seconds(1.1);
  EXPECT_FALSE(ReadyShown());
  // Without a limit the wait would read 10800 plus 3600 seconds, or 4:00:00; it is held to the
  // full three hours.
  EXPECT_EQ(menu.spinnerTimeText->text, "3:00:00");
  EXPECT_EQ(SpinnerWait::SecondsRemaining(10800), 10800);
}

// The camera alone, on a rig at the origin.
class MenuCameraTest : public EngineTest {
 protected:
  MenuCameraTest() {
    GameObject& rig = scene().CreateObject("Rig");
    // The lens hangs under the rig and the controller sits on the rig, so moving the rig carries
    // the camera along.
    lens.SetParent(&rig);
    controller = &rig.AddComponent<MainMenuCameraController>();
    controller->menuCamera = lens.AddComponent<Camera>();
  }
  void Send(Type type, int id, Vec2 at) { engine.input.Inject({type, id, at, Key::Escape, true}); }

  GameObject& lens = scene().CreateObject("Lens");
  MainMenuCameraController* controller = nullptr;
};

// The target passes through two stages, first the edge of the box and then the origin. The drag
// and pinch tests step 20 frames beforehand so that they measure from zero.
TEST_F(MenuCameraTest, TheStartTargetIsClampedIntoTheBoxThenCentred) {
  Frames(1);
  EXPECT_EQ(controller->boundedPos, Vec3(1.0f, 1.5f, -3.0f));
  Frames(10);
  EXPECT_EQ(controller->boundedPos, Vec3(0.0f));
}

TEST_F(MenuCameraTest, SetBeforeStartTheOptionsPositionStays) {
  // Called before the first frame, so the opening move to the centre must not overwrite the
  // position chosen here.
  controller->SetOptionsPosition();
  Frames(30);
  EXPECT_EQ(controller->boundedPos, MainMenuCameraController::kOptionsPosition);
}

TEST_F(MenuCameraTest, DraggingLeftMovesTheTargetRightAndAStillFingerKeepsItDrifting) {
  Frames(20);
  Send(Type::TouchDown, 0, Vec2(600, 900));
  Frames(1);
  Send(Type::TouchMove, 0, Vec2(500, 900));
  Frames(1);
  EXPECT_NEAR(controller->boundedPos.x, 1.0f, 1e-4) << "100 pixels left, one unit right";
  // No new move is sent, yet the last step of one unit is applied again, taking x from 1 to 2.
  Frames(1);
  EXPECT_NEAR(controller->boundedPos.x, 2.0f, 1e-4) << "the finger rests: the target drifts on";
  Send(Type::TouchUp, 0, Vec2(500, 900));
  Frames(1);
  const float released = controller->boundedPos.x;
  // Further frames after the finger is lifted must leave x exactly as it was, hence the comparison
  // without a tolerance.
  Frames(5);
  EXPECT_EQ(controller->boundedPos.x, released);
}

TEST_F(MenuCameraTest, SpreadingTwoFingersByTenPixelsMovesTheTargetNearer) {
  Frames(20);
  Send(Type::TouchDown, 0, Vec2(500, 900));
  Send(Type::TouchDown, 1, Vec2(600, 900));
  // Gives the controller a frame with both fingers down, 100 pixels apart, before any change of
  // distance is measured.
  Frames(1);
  Frames(3);
  EXPECT_EQ(controller->boundedPos.z, 0.0f) << "still fingers pinch nothing";
  Send(Type::TouchMove, 1, Vec2(610, 900));
  Frames(1);
  // The gap grows from 100 to 110 pixels, and those ten pixels move z by 0.35.
  EXPECT_NEAR(controller->boundedPos.z, 0.35f, 1e-4);
  const float z = controller->boundedPos.z;
  engine.input.Inject({Type::Wheel, 0, Vec2(0.0f, -1.0f), Key::Escape, true});
  Frames(1);
  EXPECT_NEAR(controller->boundedPos.z, z - 0.35f, 1e-4) << "a wheel notch back is a pinch of ten pixels";
}

// The tilt depends only on the position passed in, so it can be checked without a rig: it is
// strongest here at the origin and gone at (7, 5).
TEST_F(MenuCameraTest, TheCameraTiltsWithWhereTheRigStands) {
  const Vec3 resting = MainMenuCameraController::TiltFor(Vec2(0.0f));
  EXPECT_NEAR(resting.x, -13.75f, 1e-4);
  EXPECT_NEAR(resting.y, 21.0f, 1e-4);
  EXPECT_NEAR(resting.z, -11.0f, 1e-4);
  EXPECT_EQ(MainMenuCameraController::TiltFor(Vec2(7.0f, 5.0f)), Vec3(0.0f));
}

}  // namespace
}  // namespace qm::testing

namespace qm::testing {
namespace {

TEST_F(MainMenuTest, EveryAnswerToTheRatingRequestGivesTheMenuBack) {
  PluginManager::storeRatingPlugin.reset();  // rating now opens no browser from a test
  // All three answers run on the same menu, so each round also shows that the request can be
  // opened again after the one before.
  for (const char* answer : {"Never", "Later", "Done"}) {
    menu().ShowRateRequestPanel();
    Frames(20);
    // The Done answer goes by way of Rate Now, so that button's handler is run here as well.
    if (std::string(answer) == "Done") FindAnywhere("Rate Now")->GetComponent<Button>()->onClick.Invoke();
    FindAnywhere(answer)->GetComponent<Button>()->onClick.Invoke();
    Frames(30);
    EXPECT_TRUE(Stack().empty()) << answer;
    EXPECT_FALSE(FindAnywhere("Rate Panel")->activeSelf()) << answer;
  }
}

}  // namespace
}  // namespace qm::testing
