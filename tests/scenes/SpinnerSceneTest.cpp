// The "Spinner" scene on its own: where the strip stops and what that pays, one spin per
// waiting period, the lever's drag rules, the video skip and the clock moved under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../core/CoreFixtures.h"
#include "../economy/ScriptedAds.h"
#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "core/PrefsNames.h"
#include "core/SavedTime.h"
#include "economy/spinner/SpinnerWait.h"
#include "menus/spinner/SpinerScript.h"
#include "menus/spinner/SpinnerHandleScript.h"
#include "menus/spinner/SpinnerSlotItem.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/draw/SvgRasterizer.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/standins/Analytics.h"
#include "platform/standins/RemoteTuning.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/widgets/Image.h"
#include "platform/window/InputMapper.h"
#include "platform/ui/widgets/Text.h"
#include "scenes/SpinnerScene.h"
#include "services/notifications/PushNotificationInitializer.h"
#include "services/social/EmptySocialPlugin.h"

namespace qm::testing {
namespace {

// Game time moves only by engine steps of this length, so every wait in these tests is a whole
// number of frames and never depends on real time.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kHour = 3600;

// Sets up one Spinner screen per test: in-memory prefs, scripted ads, a recorded analytics stream
// and an engine stepped by hand. Tests call Open first, act through the lever or injected input,
// run frames, then read the label, balances and saved spin time. The wall clock and the frames are
// separate: running frames leaves LocalTime::Now() where it was, and only clock.Advance moves it.
class SpinnerSceneTest : public ::testing::Test {
 protected:
  SpinnerSceneTest() {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    auto scripted = std::make_unique<test::ScriptedAds>();
    // The raw pointer is taken before the move because PluginManager becomes the owner. It is good
    // only while this plugin stays installed.
    ads = scripted.get();
    PluginManager::adsPlugin = std::move(scripted);
    PluginManager::socialPlugin = std::make_unique<EmptySocialPlugin>();
    // One entry is kept for each key of an event, as "name: key", and the value is dropped. An
    // event sent without values leaves no entry, so Count can't see it.
    previousListener = Analytics::SetListener([this](const std::string& name, const AnalyticsValues& values) {
      for (const auto& [key, value] : values) events.push_back(name + ": " + key);
    });
    PushNotificationInitializer::UseEngine(&engine);
    // The menu is an empty scene here. It exists so that leaving the spinner has somewhere to go
    // and can be told by the active scene's name.
    engine.RegisterScene("Main Menu", [](Scene&) {});
    engine.RegisterScene("Spinner", [](Scene& scene) { BuildSpinnerScene(scene, LaunchSettings{}); });
  }
  ~SpinnerSceneTest() override {
    // The destructor body runs before the members are destroyed, so the engine is still alive when
    // its pointer is withdrawn here. The listener captures this fixture and has to go for the same
    // reason.
    PushNotificationInitializer::UseEngine(nullptr);
    Analytics::SetListener(previousListener);
    // Tuned values are global. Without this, a wait of four or six hours set by one test would
    // carry over into the next, which counts on three.
    RemoteTuning::Clear();
    PluginManager::adsPlugin.reset();
    PluginManager::socialPlugin.reset();
    Log::SetQuiet(false);
  }

  // The last spin was `hoursAgo` hours before now; the screen opens and its lever comes in.
  void Open(double hoursAgo) {
    // The time is saved before the scene loads, so the screen opens with its wait already decided.
    // A negative hoursAgo puts the last spin in the future, which the clock cases use.
    DataStorage::SaveLastSpinTime(LocalTime::Now().AddSeconds(-hoursAgo * kHour));
    engine.LoadSceneNow("Spinner");
    Seconds(1.6);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
  }
  // Adding a half rounds to the nearest frame, so a product that lands just under a whole number
  // doesn't lose one: 1.6 seconds gives 96 frames.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  // Down and up are given a frame each, so the press and the release are handled in separate
  // steps. Each call therefore costs two frames of game time.
  void Key(Key key) {
    engine.input.Inject({InputEvent::Type::KeyDown, 0, Vec2(0.0f), key});
    Frames(1);
    engine.input.Inject({InputEvent::Type::KeyUp, 0, Vec2(0.0f), key});
    Frames(1);
  }
  // Runs the strip until it has stopped and paid (waiting first for the pull to start it).
  void UntilPaid() {
    for (int i = 0; i < 60 * 3 && spinner().reachSnapTarget; ++i) Frames(1);
    ASSERT_FALSE(spinner().reachSnapTarget) << "the strip never started";
    for (int i = 0; i < 60 * 40 && !spinner().reachSnapTarget; ++i) Frames(1);
    ASSERT_TRUE(spinner().reachSnapTarget) << "the strip never stopped";
  }
  // Looked up afresh on each call because loading a scene replaces the object. The result is
  // dereferenced unchecked, so call this, and lever() and the helpers built on it, only while the
  // Spinner scene is active.
  SpinerScript& spinner() { return *engine.activeScene().FindObjectOfType<SpinerScript>(); }
  SpinnerHandleScript& lever() { return *spinner().spinnerHandle; }
  std::string TimeText() { return lever().spinnerTimeText->text; }
  std::string SavedSpinText() { return Prefs::Store().GetString(PrefsNames::LAST_SPIN_TIME); }
  static int Coins() { return DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin); }
  static int Erasers() { return DataStorage::GetCurrencyBalance(CurrencyName::Eraser); }
  bool SkipShown() { return lever().skipWithAdButton->activeSelf(); }
  int Count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }

  // Members are destroyed in reverse order, so the engine goes first, while the fixed clock and
  // the event list still exist. Keep the engine last.
  test::ScopedClock clock{LocalTime::FromUtcTicks(LocalTime::kUnixEpochTicks + 1'800'000'000LL * LocalTime::kTicksPerSecond)};
  test::ScriptedAds* ads = nullptr;
  std::vector<std::string> events;
  Analytics::Listener previousListener;
  // The fixed seed makes the engine's random choices repeat from run to run.
  Engine engine{11};
};

// ---- the art ----

// Every picture the screen names, slot prizes and reward pictures included, is a drawing that
// loads: a misspelt name or a broken file would leave a blank on screen.
TEST_F(SpinnerSceneTest, EveryPictureOfTheScreenIsADrawingThatLoads) {
  Open(4.0);
  std::set<std::string> names;
  // A depth-first walk from the roots that doesn't ask whether an object is active, so hidden
  // panels are checked too. The set keeps a picture used many times from being loaded many times.
  std::vector<GameObject*> open;
  for (const auto& root : engine.activeScene().roots()) open.push_back(root.get());
  while (!open.empty()) {
    GameObject* at = open.back();
    open.pop_back();
    if (const Image* image = at->GetComponent<Image>(); image && !image->sprite.empty()) names.insert(image->sprite);
    for (const auto& child : at->children()) open.push_back(child.get());
  }
  // The strip may not show every prize type at this moment, so each type's picture is asked for
  // directly. The reward pictures are added from their own list for the same reason.
  const SpinnerSlotItem& slot = *spinner().slotItems.front();
  for (LootItemType type : {LootItemType::Eraser, LootItemType::Score, LootItemType::Ticket,
                            LootItemType::CharacterItems, LootItemType::Null})
    names.insert(slot.SpriteFor(type));
  names.insert(spinner().rewardSprites.begin(), spinner().rewardSprites.end());
  // Guards against an empty pass: if the walk found hardly any pictures, the loading loop below
  // would succeed without proving much.
  EXPECT_GT(names.size(), 20u);
  for (const std::string& name : names) {
    std::string error;
    const auto raster = RasterizeSvg(std::filesystem::path(QM_SOURCE_ASSETS) / "sprites" / (name + ".svg"), 1.0f, &error);
    EXPECT_TRUE(raster.has_value()) << name << ": " << error;
  }
}

// A whole spin without a complaint in the log: every animator has its controller, and every
// trigger, bool and event the code and the animations name exists.
TEST_F(SpinnerSceneTest, AWholeSpinRunsWithoutAComplaintAndEveryAnimatorHasItsController) {
  // The capture starts before the screen opens, so complaints made while the scene is built count
  // as well.
  test::LogCapture log;
  Open(4.0);
  std::vector<const Animator*> animators;
  std::vector<GameObject*> open;
  for (const auto& root : engine.activeScene().roots()) open.push_back(root.get());
  while (!open.empty()) {
    GameObject* at = open.back();
    open.pop_back();
    for (const Animator* animator : at->GetComponents<Animator>()) animators.push_back(animator);
    for (const auto& child : at->children()) open.push_back(child.get());
  }
  // Without a lower bound, a scene in which no animator was found would pass the controller check.
  EXPECT_GE(animators.size(), 5u);
  for (const Animator* animator : animators) EXPECT_NE(animator->controller(), nullptr) << animator->gameObject().name;
  Key(Key::Space);
  UntilPaid();
  Seconds(1.5);
  Key(Key::Enter);
  Seconds(1.0);
  // The level check below passes on an empty list, so this first proves that the capture received
  // something.
  EXPECT_FALSE(log.lines.empty()) << "the log was heard";
  for (const auto& line : log.lines)
    EXPECT_LT(static_cast<int>(line.level), static_cast<int>(LogLevel::Warning)) << line.text;
}

// ---- where the strip stops ----

struct StopCase {
  // Becomes part of the gtest name through the lambda at the end of the suite, so it must be
  // unique there and hold only letters, digits or underscores.
  const char* name;
  float stripX;       // where the strip comes to rest before the snap
  int winner;         // the slot snapped onto the marker
  LootItemsClass prize;
  // Coins and erasers are the gain expected from this spin, not the final balance.
  int coins;
  int erasers;
  const char* description;
  const char* icon;
};

class SpinnerStopTest : public SpinnerSceneTest, public ::testing::WithParamInterface<StopCase> {};

// The marker stands 70 left of the strip's frame origin; slot i starts 140 i left of the strip.
TEST_P(SpinnerStopTest, TheNearestSlotSnapsOntoTheMarkerAndPaysItsPrize) {
  const StopCase& c = GetParam();
  Open(4.0);
  ASSERT_TRUE(lever().isReady);
  // Pulls the lever directly, so no key or pointer handling takes part in these cases.
  lever().PullByKey();
  Seconds(1.5);  // the lever goes, the character pulls, the machine starts
  ASSERT_FALSE(spinner().reachSnapTarget) << "the machine started";
  SpinerScript& machine = spinner();
  // Every other slot pays one coin, so choosing a wrong neighbour shows in the balance. This
  // matters most for the empty slot, where a right stop must add nothing at all.
  for (Ref<SpinnerSlotItem>& slot : machine.slotItems) slot->SetPrize(LootItemsClass(LootItemType::Score, 1));
  machine.slotItems[static_cast<size_t>(c.winner)]->SetPrize(c.prize);
  // The slots are laid out afresh because the running strip may already have moved them. With
  // known places, a slot's position in the frame is stripX - 140 * i, which the cases rely on.
  for (size_t i = 0; i < machine.slotItems.size(); ++i)
    machine.slotItems[i]->transform().localPosition = Vec3(-140.0f * static_cast<float>(i), 0.0f, 0.0f);
  machine.wheel->transform().localPosition = Vec3(c.stripX, 0.0f, 0.0f);
  // With the previous position equal to the present one the strip counts as having stopped moving,
  // so the next steps go on to the snap instead of more travel.
  machine.prevX = c.stripX;  // the travel is over
  const int coins = Coins(), erasers = Erasers();

  UntilPaid();
  ASSERT_EQ(machine.WinningSlot(), machine.slotItems[static_cast<size_t>(c.winner)].get());
  const float marker = machine.wheelSnapPoint->transform().localPosition.x;
  // Slot positions are local to the strip, so the strip's own x is added before comparing with the
  // marker.
  EXPECT_NEAR(machine.WinningSlot()->transform().localPosition.x + machine.StripX(), marker, 0.5f) << "centred";
  EXPECT_EQ(Coins(), coins + c.coins);
  EXPECT_EQ(Erasers(), erasers + c.erasers);
  EXPECT_EQ(machine.rewardDescription->text, c.description);
  EXPECT_EQ(machine.rewardIcon->sprite, c.icon);
  Seconds(1.4);
  EXPECT_TRUE(machine.rewardPanel->activeSelf()) << "the reward panel follows";
  EXPECT_FALSE(machine.isSpinStarted);
}

// The marker is at -70. At 630, slot 5 stands at 630 - 700 = -70, exactly on it. At 699 it is 69
// away and slot 6 is 71 away, so 5 wins; at 700 both are 70 away and the earlier keeps it; at 701
// slot 6 is nearer, 69 to 71. At 2730 the place to the left of slot 19 is due, 2730 - 2800 = -70,
// and slot 0 has to have wrapped round to fill it.
INSTANTIATE_TEST_SUITE_P(
    StripPositions, SpinnerStopTest,
    ::testing::Values(
        StopCase{"Centred", 630.0f, 5, {LootItemType::Eraser, 12}, 0, 12, "12 erasers", "spinner/prize_erasers"},
        StopCase{"SixtyShortOfIt", 570.0f, 5, {LootItemType::Score, 1500}, 1500, 0, "1500 coins", "spinner/prize_coins"},
        StopCase{"SixtyNinePast", 699.0f, 5, {LootItemType::Score, 2400}, 2400, 0, "2400 coins", "spinner/prize_coins"},
        StopCase{"HalfwayTheEarlierSlotKeepsIt", 700.0f, 5, {LootItemType::Eraser, 7}, 0, 7, "7 erasers",
                 "spinner/prize_erasers"},
        StopCase{"SeventyOnePastTheNextOne", 701.0f, 6, {LootItemType::Eraser, 9}, 0, 9, "9 erasers",
                 "spinner/prize_erasers"},
        StopCase{"EmptySlot", 490.0f, 4, {LootItemType::Null, 1}, 0, 0, "Nothing this time", "spinner/prize_empty"},
        StopCase{"LastSlot", 2590.0f, 19, {LootItemType::Score, 4000}, 4000, 0, "4000 coins", "spinner/prize_coins"},
        StopCase{"FirstSlotWrappedRound", 2730.0f, 0, {LootItemType::Eraser, 20}, 0, 20, "20 erasers",
                 "spinner/prize_erasers"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- one spin per period ----

TEST_F(SpinnerSceneTest, BeforeTheWaitIsOverAPullSpinsNothingAndTheLeverComesBack) {
  // One hour of the three-hour wait has passed, which leaves the two hours on the label.
  Open(1.0);
  EXPECT_FALSE(lever().isReady);
  EXPECT_EQ(TimeText(), "02:00:00");
  const std::string saved = SavedSpinText();
  const int coins = Coins(), erasers = Erasers();
  lever().PullByKey();
  Seconds(0.6);
  // Checked in the middle of the pull, since the lever has returned by the end and the animator's
  // state then would not show what was decided at the pull.
  EXPECT_FALSE(spinner().spinnerAnimator->GetBool("has spin"));
  Seconds(3.0);
  EXPECT_TRUE(spinner().reachSnapTarget) << "no spin";
  EXPECT_FALSE(spinner().isSpinStarted);
  EXPECT_EQ(SavedSpinText(), saved);
  EXPECT_EQ(Coins() + Erasers(), coins + erasers);
  EXPECT_TRUE(lever().shown()) << "the lever is offered again";
  EXPECT_EQ(Count("Spinner Machine: Event"), 0);
}

TEST_F(SpinnerSceneTest, TheCountdownTurnsReadyWhileOpenAndASpinStartsTheNextWait) {
  // The 2.0 must stay a floating-point number: 2 / kHour in integers is 0, and the screen would
  // open ready instead of two seconds short.
  Open(3.0 - 2.0 / kHour);  // two seconds to go
  EXPECT_FALSE(lever().isReady);
  EXPECT_EQ(TimeText(), "00:00:02");
  Seconds(1.0);
  // Frames alone don't shorten the wait. The clock passes the end here, and the frames after it
  // give the open screen time to notice.
  clock.Advance(2.0);
  Seconds(2.0);
  EXPECT_TRUE(lever().isReady);
  EXPECT_EQ(TimeText(), "Pull the handle!");
  EXPECT_FALSE(SkipShown()) << "nothing to skip";

  Key(Key::Space);
  Seconds(1.5);
  ASSERT_FALSE(spinner().reachSnapTarget);
  // The new wait is saved when the spin starts, not when it pays. The texts can match exactly
  // because the clock stands still while the frames run.
  EXPECT_EQ(SavedSpinText(), SavedTime::Encode(LocalTime::Now()));
  EXPECT_EQ(Count("Spinner Machine: Event"), 1);
  // The travel is kept so that the repeated pulls below can be shown not to draw a new one.
  const float target = spinner().targetPosition.x;
  EXPECT_GE(target, 8000.0f);
  EXPECT_LT(target, 20000.0f);
  const AudioSource& rush = *spinner().machineAudioSource;
  EXPECT_EQ(rush.clip, spinner().spinnerMachineSound);
  EXPECT_TRUE(rush.loop);
  EXPECT_GT(rush.pitch, 1.2f) << "the rush starts high";
  EXPECT_LE(rush.pitch, SpinerScript::kRushPitch);

  // A second pull, a second start and the character's event again change nothing.
  spinner().PullHandle();
  spinner().Spin();
  Key(Key::Enter);
  EXPECT_EQ(spinner().targetPosition.x, target);
  EXPECT_EQ(Count("Spinner Machine: Event"), 1);
  const int coins = Coins(), erasers = Erasers();
  UntilPaid();
  EXPECT_EQ(Count("Spinner Machine: Result"), 1);
  EXPECT_TRUE(spinner().tickOneByOne) << "it ticked slot by slot at the end";
  EXPECT_LT(rush.pitch, 1.2f) << "and the rush fell towards its own pitch first";
  // The prize is random here, so the expected gain is read from the slot that won. A prize of
  // another type must leave both balances alone.
  const LootItemsClass prize = spinner().WinningSlot()->Prize();
  EXPECT_EQ(Coins() - coins, prize.lootType == LootItemType::Score ? prize.lootValue : 0);
  EXPECT_EQ(Erasers() - erasers, prize.lootType == LootItemType::Eraser ? prize.lootValue : 0);
  Seconds(2.0);
  EXPECT_EQ(Count("Spinner Machine: Result"), 1) << "paid once";

  Key(Key::Enter);  // closes the reward panel; the lever comes back with a whole wait
  Seconds(1.2);
  EXPECT_FALSE(spinner().openPanel);
  EXPECT_FALSE(lever().isReady);
  // A whole wait is shown although the spin took many seconds of frames, because the clock hasn't
  // moved since the spin was saved.
  EXPECT_EQ(TimeText(), "03:00:00");
}

// ---- the lever ----

struct DragCase {
  const char* name;
  std::vector<float> moves;  // pointer heights after the press at 1000, screen pixels (1920 high)
  float knobHeld;            // knob height before letting go
  bool pulls;
};

class SpinnerLeverTest : public SpinnerSceneTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SpinnerLeverTest, TheKnobStaysOnItsTrackAndPullsOnlyWhenLetGoLow) {
  const DragCase& c = GetParam();
  Open(4.0);
  SpinnerHandleScript& handle = lever();
  // The drag methods are called directly, which leaves out the event system and its drag
  // threshold, so exact heights can be checked.
  handle.StartDrag(1000.0f);
  for (float height : c.moves) handle.DragHandle(height);
  EXPECT_NEAR(handle.KnobHeight(), c.knobHeld, 0.01f);
  const float stick = handle.handleStick->transform().localPosition.y;
  // The stick is compared only at the two ends of the track; its positions in between are left
  // open.
  if (c.knobHeld >= SpinnerHandleScript::kKnobTop) {
    EXPECT_FLOAT_EQ(stick, SpinnerHandleScript::kStickTop);
  }
  if (c.knobHeld <= SpinnerHandleScript::kKnobBottom) {
    EXPECT_FLOAT_EQ(stick, SpinnerHandleScript::kStickBottom);
  }
  // The label changes while the knob is still held, at the same line that decides the pull on
  // release.
  EXPECT_EQ(TimeText(), c.knobHeld < SpinnerHandleScript::kPullLine ? "Good luck!" : "Pull the handle!");
  handle.EndDrag();
  Seconds(1.0);
  EXPECT_NEAR(handle.KnobHeight(), SpinnerHandleScript::kKnobTop, 1.0f) << "springs back";
  EXPECT_EQ(spinner().isSpinStarted, c.pulls);
  EXPECT_EQ(handle.shown(), !c.pulls);
}

// The knob starts at 160 and moves by the pointer's distance from the press at 1000: 970 gives
// 130, 847 gives 7 and 844 gives 4, so the pull line lies between the last two. A pointer at 0
// would give -840 and is held at -50. Moving back up to 100 still gives -740, so the knob stays at
// the bottom; counted from the previous move it would have risen to 50.
INSTANTIATE_TEST_SUITE_P(
    Drags, SpinnerLeverTest,
    ::testing::Values(DragCase{"UpIsClampedAtTheTop", {1500.0f}, 160.0f, false},
                      DragCase{"ALittleDownOnlyReturns", {970.0f}, 130.0f, false},
                      DragCase{"LetGoJustAboveTheLineReturns", {847.0f}, 7.0f, false},
                      DragCase{"JustBelowTheLinePulls", {970.0f, 844.0f}, 4.0f, true},
                      DragCase{"FarDownIsClampedAtTheBottom", {0.0f}, -50.0f, true},
                      DragCase{"ClampedLowStaysLowUntilLetGo", {0.0f, 100.0f}, -50.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The lever answers a finger as it answers the mouse: through the knob's own drag events.
TEST_F(SpinnerSceneTest, AFingerDraggingTheKnobDownPullsTheLever) {
  Open(4.0);
  const Vec2 knob(lever().handleHead->transform().position());
  auto touch = [this](InputEvent::Type type, Vec2 at) {
    engine.input.Inject({type, 0, at, Key::Escape});
    Frames(1);
  };
  touch(InputEvent::Type::TouchDown, knob);
  for (int step = 1; step <= 10; ++step) touch(InputEvent::Type::TouchMove, knob - Vec2(0.0f, 10.0f * step));
  // Ten steps of 10 put the knob 100 below its top. The 25 steps in all make 250, more than the
  // 210 of the track, so the next check finds it at the bottom.
  EXPECT_NEAR(lever().KnobHeight(), SpinnerHandleScript::kKnobTop - 100.0f, 1.0f);
  for (int step = 11; step <= 25; ++step) touch(InputEvent::Type::TouchMove, knob - Vec2(0.0f, 10.0f * step));
  EXPECT_FLOAT_EQ(lever().KnobHeight(), SpinnerHandleScript::kKnobBottom);
  touch(InputEvent::Type::TouchUp, knob - Vec2(0.0f, 250.0f));
  Seconds(1.5);
  EXPECT_TRUE(spinner().isSpinStarted);
  EXPECT_FALSE(spinner().reachSnapTarget) << "the strip runs";
}

// A mouse in a desktop window of any size: the knob stays under the pointer all the way
// down its track, and a 200-point drag pulls the lever.
struct WindowCase {
  const char* name;
  Vec2 window;  // window points
};

class SpinnerWindowDragTest : public SpinnerSceneTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SpinnerWindowDragTest, TheKnobFollowsTheMouseAndA200PointDragPulls) {
  Open(4.0);
  InputMapper desktop(GetParam().window);
  const Letterbox& box = desktop.letterbox();
  const Vec3 knobAt = lever().handleHead->transform().position();
  // Turns the knob's place in the picture into a window point: scaled, shifted by the letterbox
  // margins, and with y turned over, since the window counts down from the top and the picture up
  // from the bottom.
  const Vec2 start(box.offset.x + knobAt.x * box.scale, box.offset.y + (kLogicalHeight - knobAt.y) * box.scale);
  auto mouse = [&](DesktopEvent::Type type, Vec2 at) {
    // One desktop event can map to several input events or to none, so they are collected and
    // injected together before a single frame. This local list hides the fixture's analytics list.
    std::vector<InputEvent> events;
    desktop.Map(DesktopEvent{type, at}, events);
    for (const InputEvent& event : events) engine.input.Inject(event);
    Frames(1);
  };
  mouse(DesktopEvent::Type::MouseDown, start);
  // The length of the track in window points. In a 960 high window the scale is 0.5, so the 210
  // units of track take 105 points and the rest of the 200-point drag runs past its foot.
  const float travel = (SpinnerHandleScript::kKnobTop - SpinnerHandleScript::kKnobBottom) * box.scale;
  for (float down = 5.0f; down <= 200.0f; down += 5.0f) {
    mouse(DesktopEvent::Type::MouseMove, start + Vec2(0.0f, down));
    const float pointer = box.WindowToLogical(start + Vec2(0.0f, down)).y;
    // A drag starts once the pointer has moved the event system's threshold; at the foot of
    // the track the knob stays put.
    if (knobAt.y - pointer < 10.0f || down > travel - 1.0f) continue;
    ASSERT_NEAR(lever().handleHead->transform().position().y, pointer, 1.0f) << down << " points down";
  }
  // At scale 1 the drag ends at 160 - 200 = -40, just short of the bottom. In the smaller windows
  // 200 points are longer than the track and the knob rests at -50.
  EXPECT_NEAR(lever().KnobHeight(), std::max(SpinnerHandleScript::kKnobBottom, SpinnerHandleScript::kKnobTop - 200.0f / box.scale),
              1.0f);
  mouse(DesktopEvent::Type::MouseUp, start + Vec2(0.0f, 200.0f));
  Seconds(1.5);
  EXPECT_TRUE(spinner().isSpinStarted) << "a 200-point drag pulls the lever";
}

INSTANTIATE_TEST_SUITE_P(Windows, SpinnerWindowDragTest,
                         ::testing::Values(WindowCase{"Default540x960", Vec2(540.0f, 960.0f)},
                                           WindowCase{"Phone1080x1920", Vec2(1080.0f, 1920.0f)},
                                           WindowCase{"SmallSquare400x400", Vec2(400.0f, 400.0f)},
                                           WindowCase{"Wide1280x720", Vec2(1280.0f, 720.0f)}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the video skip ----

struct SkipCase {
  const char* name;
  bool ready;
  // Passed to Finish even when no video was shown. The "NoneReady" case uses true to prove that an
  // answer without a video skips nothing.
  bool watched;
  int waitHours;
  const char* textAfter;
};

class SpinnerSkipTest : public SpinnerSceneTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SpinnerSkipTest, OnlyAWatchedVideoSkipsAndOnlyByThreeHours) {
  const SkipCase& c = GetParam();
  // Set before the screen opens, so that it opens with this wait.
  RemoteTuning::Set("Spinner_wait_seconds", c.waitHours * kHour);
  ads->rewardedReady = c.ready;
  Open(0.0);
  EXPECT_EQ(SkipShown(), c.ready);
  EXPECT_EQ(ads->rewardedRequested > 0, !c.ready) << "a video is asked for when none is ready";
  const std::string saved = SavedSpinText();
  lever().SkipSpinnerTimer();
  EXPECT_EQ(ads->rewardedShown, c.ready ? 1 : 0);
  ads->Finish(c.watched);
  Seconds(1.1);
  EXPECT_EQ(TimeText(), c.textAfter);
  if (!c.watched) {
    EXPECT_EQ(SavedSpinText(), saved) << "the wait is unchanged";
  }
  EXPECT_EQ(Count("Watch Video Ad: Skip Spinner Request"), c.ready ? 1 : 0);
  EXPECT_EQ(Count("Watch Video Ad: Skip Spinner Reward"), c.ready && c.watched ? 1 : 0);
}

// A watched video takes three hours off whatever the wait is: a three-hour wait is over at once,
// and a four-hour one has an hour left.
INSTANTIATE_TEST_SUITE_P(Videos, SpinnerSkipTest,
                         ::testing::Values(SkipCase{"NoneReady", false, true, 3, "03:00:00"},
                                           SkipCase{"FailedOrSkipped", true, false, 3, "03:00:00"},
                                           SkipCase{"Watched", true, true, 3, "Pull the handle!"},
                                           SkipCase{"WatchedWithAFourHourWait", true, true, 4, "01:00:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A service that reports the end of one video twice.
class TwiceAds : public test::ScriptedAds {
 public:
  // Reports that the video started but holds back the result, so the test chooses when it arrives
  // and how often.
  void ShowRewardedAds(Callback startAction, Callback callback) override {
    if (startAction) startAction(true);
    kept = std::move(callback);
  }
  Callback kept;
};

TEST_F(SpinnerSceneTest, AVideoAnsweredTwiceSkipsOnceAndOneAnsweredAfterTheScreenChangesNothingOnIt) {
  auto twice = std::make_unique<TwiceAds>();
  TwiceAds& service = *twice;
  // This destroys the fixture's scripted ads, so the ads member must not be used in this test;
  // service takes its place.
  PluginManager::adsPlugin = std::move(twice);
  RemoteTuning::Set("Spinner_wait_seconds", 6 * kHour);
  Open(0.0);
  lever().SkipSpinnerTimer();
  service.kept(true);
  service.kept(true);
  Seconds(1.1);
  EXPECT_EQ(TimeText(), "03:00:00") << "six hours less three, not less six";
  EXPECT_EQ(Count("Watch Video Ad: Skip Spinner Reward"), 1);

  lever().SkipSpinnerTimer();
  engine.LoadSceneNow("Main Menu");
  Frames(2);
  service.kept(true);  // the spinner is gone: the skip is still the player's, nothing else is touched
  EXPECT_EQ(SpinnerWait::SecondsRemaining(6 * kHour), 3 * kHour);
}

// ---- the clock moved while the screen is open ----

struct ClockCase {
  const char* name;
  // Negative means the saved spin lies ahead of the clock.
  double hoursAgo;
  double jumpHours;
  const char* textAfter;
  bool ready;
};

class SpinnerClockTest : public SpinnerSceneTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(SpinnerClockTest, TheCountdownNeverGoesBelowZeroOrAboveTheWait) {
  const ClockCase& c = GetParam();
  Open(c.hoursAgo);
  clock.Advance(c.jumpHours * kHour);
  Seconds(2.05);
  EXPECT_EQ(TimeText(), c.textAfter);
  EXPECT_EQ(lever().isReady, c.ready);
}

// Set back five hours, the raw remainder would be 3 + 5 = 8 hours, and with a spin saved eight
// hours ahead it would be 11; both are held at three. Forward, 1 + 2.5 hours is past the wait, so
// the lever is ready, while 1 + 1 leaves one hour.
INSTANTIATE_TEST_SUITE_P(Jumps, SpinnerClockTest,
                         ::testing::Values(ClockCase{"SetBackAfterASpin", 0.0, -5.0, "03:00:00", false},
                                           ClockCase{"SavedInTheFuture", -8.0, 0.0, "03:00:00", false},
                                           ClockCase{"SetForwardPastTheWait", 1.0, 2.5, "Pull the handle!", true},
                                           ClockCase{"SetForwardALittle", 1.0, 1.0, "01:00:00", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpinnerSceneTest, AnUnreadableSpinTimeOffersOneSpin) {
  // Open isn't used because it would save a valid time over this text.
  Prefs::Store().SetString(PrefsNames::LAST_SPIN_TIME, "not a time");
  engine.LoadSceneNow("Spinner");
  Seconds(1.6);
  EXPECT_TRUE(lever().isReady);
  Key(Key::Space);
  Seconds(1.5);
  // The pull replaces the unreadable text with a proper time, so the next wait counts normally and
  // the offer isn't repeated.
  EXPECT_EQ(SavedSpinText(), SavedTime::Encode(LocalTime::Now()));
}

// ---- the back key ----

TEST_F(SpinnerSceneTest, TheBackKeyWaitsForTheSpinClosesTheRewardPanelThenLeaves) {
  Open(4.0);
  Key(Key::Space);
  Seconds(1.5);
  // The key pressed during the spin must be dropped, not kept for later: the reward panel still
  // has to be open after the strip stops, and closing it takes a press of its own.
  Key(Key::Escape);
  Seconds(1.0);
  EXPECT_EQ(engine.activeSceneName(), "Spinner") << "not during a spin";
  UntilPaid();
  Seconds(1.4);
  ASSERT_TRUE(spinner().openPanel);
  Key(Key::Escape);
  Seconds(1.0);
  EXPECT_FALSE(spinner().openPanel);
  EXPECT_EQ(engine.activeSceneName(), "Spinner");
  EXPECT_TRUE(lever().shown());
  Key(Key::Escape);
  Seconds(1.0);
  EXPECT_EQ(engine.activeSceneName(), "Main Menu");
}

}  // namespace
}  // namespace qm::testing
