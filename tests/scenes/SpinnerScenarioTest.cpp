// The spinner from the main menu, headless: the Spinner button opens it, the lever is
// dragged with the mouse, the prize lands in the balances saved in prefs.sqlite, the
// countdown starts, a video skips it, the keys spin again, and the menu shows the new wait.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../core/CoreFixtures.h"
#include "../economy/ScriptedAds.h"
#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "core/PrefsNames.h"
#include "menus/mainmenu/MainMenuButton.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "menus/spinner/SpinerScript.h"
#include "menus/spinner/SpinnerHandleScript.h"
#include "menus/spinner/SpinnerSlotItem.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/widgets/Text.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SpinnerScene.h"
#include "scenes/startup/StartScene.h"
#include "services/social/EmptySocialPlugin.h"
#include "support/TempFolder.h"

namespace qm::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SpinnerScenarioTest : public ::testing::Test {
 protected:
  SpinnerScenarioTest() {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::Open(save));
    DataStorage::SetCurrentPlayedRound(1);
    MainMenuManager::dailyRewardCollected = true;
    auto scripted = std::make_unique<test::ScriptedAds>();
    ads = scripted.get();
    PluginManager::adsPlugin = std::move(scripted);
    PluginManager::socialPlugin = std::make_unique<EmptySocialPlugin>();
    engine.RegisterScene("Main Menu", [](Scene& scene) { BuildMainMenuScene(scene, LaunchSettings{}); });
    engine.RegisterScene("Spinner", [](Scene& scene) { BuildSpinnerScene(scene, LaunchSettings{}); });
  }
  ~SpinnerScenarioTest() override {
    Prefs::Install(KeyValueStore::OpenInMemory());  // lets the save go before its folder does
    PluginManager::adsPlugin.reset();
    PluginManager::socialPlugin.reset();
    Log::SetQuiet(false);
  }

  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) engine.Step(kFrame);
  }
  void Inject(InputEvent::Type type, Vec2 at = Vec2(0.0f), Key key = Key::Escape) {
    engine.input.Inject({type, 0, at, key});
    engine.Step(kFrame);
  }
  void Press(Key key) {
    Inject(InputEvent::Type::KeyDown, Vec2(0.0f), key);
    Inject(InputEvent::Type::KeyUp, Vec2(0.0f), key);
  }
  // Presses the knob with the mouse and drags it down to the foot of its track.
  void DragLeverDown() {
    const Vec2 knob(lever().handleHead->transform().position());
    Inject(InputEvent::Type::PointerDown, knob);
    for (int step = 1; step <= 20; ++step) Inject(InputEvent::Type::PointerMove, knob - Vec2(0.0f, 40.0f * step));
    Inject(InputEvent::Type::PointerUp, knob - Vec2(0.0f, 800.0f));
  }
  // Spins to the end; the prize the strip stopped on.
  LootItemsClass UntilPaid() {
    for (int i = 0; i < 60 * 40 && (spinner().reachSnapTarget || !spinner().isSpinStarted); ++i) engine.Step(kFrame);
    EXPECT_FALSE(spinner().reachSnapTarget) << "the machine started";
    for (int i = 0; i < 60 * 40 && !spinner().reachSnapTarget; ++i) engine.Step(kFrame);
    EXPECT_TRUE(spinner().reachSnapTarget) << "the strip stopped";
    Seconds(1.5);  // the reward panel comes up
    SpinnerSlotItem* winner = spinner().WinningSlot();
    return winner ? winner->Prize() : LootItemsClass(LootItemType::Null, 0);
  }
  static int Paid(const LootItemsClass& prize, LootItemType type) {
    return prize.lootType == type ? prize.lootValue : 0;
  }
  // The balances as the save file holds them, read by a second store on the same file.
  std::pair<int, int> SavedBalances() {
    const std::unique_ptr<KeyValueStore> file = KeyValueStore::Open(save);
    return {file->GetInt("currency_BrindleCoin_balance"), file->GetInt("currency_Eraser_balance")};
  }
  SpinerScript& spinner() { return *engine.activeScene().FindObjectOfType<SpinerScript>(); }
  SpinnerHandleScript& lever() { return *spinner().spinnerHandle; }
  std::string TimeText() { return lever().spinnerTimeText->text; }

  TempFolder folder;
  std::filesystem::path save = folder.path() / "prefs.sqlite";
  test::ScopedClock clock{LocalTime::FromUtcTicks(LocalTime::kUnixEpochTicks + 1'790'000'000LL * LocalTime::kTicksPerSecond)};
  test::ScriptedAds* ads = nullptr;
  Engine engine{23};
};

TEST_F(SpinnerScenarioTest, FromTheMenuAPlayerSpinsIsPaidWaitsSkipsWithAVideoAndSpinsAgain) {
  DataStorage::SaveLastSpinTime(LocalTime::Now().AddHours(-4));
  engine.LoadSceneNow("Main Menu");
  Seconds(3.0);
  GameObject* button = engine.activeScene().Find("Set/Spinner Button");
  ASSERT_NE(button, nullptr);
  button->GetComponent<MainMenuButton>()->Press();
  Seconds(1.0);
  ASSERT_EQ(engine.activeSceneName(), "Spinner");
  Seconds(1.6);
  ASSERT_TRUE(lever().isReady);
  EXPECT_EQ(TimeText(), "Pull the handle!");

  const auto [coins, erasers] = SavedBalances();
  DragLeverDown();
  const LootItemsClass first = UntilPaid();
  EXPECT_EQ(SavedBalances(), std::make_pair(coins + Paid(first, LootItemType::Score),
                                            erasers + Paid(first, LootItemType::Eraser)));
  ASSERT_TRUE(spinner().openPanel) << "the reward panel";

  Press(Key::Enter);  // closes it; the lever comes back counting down
  Seconds(1.2);
  EXPECT_EQ(TimeText(), "03:00:00");
  clock.Advance(60.0);
  Seconds(1.1);
  EXPECT_EQ(TimeText(), "02:59:00");
  ASSERT_TRUE(lever().skipWithAdButton->activeSelf());

  Press(Key::Up);  // the video skip
  ASSERT_TRUE(ads->underWay());
  ads->Finish(true);
  Seconds(1.1);
  EXPECT_EQ(TimeText(), "Pull the handle!");

  Press(Key::Space);
  const LootItemsClass second = UntilPaid();
  EXPECT_EQ(SavedBalances(),
            std::make_pair(coins + Paid(first, LootItemType::Score) + Paid(second, LootItemType::Score),
                           erasers + Paid(first, LootItemType::Eraser) + Paid(second, LootItemType::Eraser)));

  Press(Key::Escape);  // the reward panel
  Seconds(1.0);
  Press(Key::Escape);  // the screen
  Seconds(3.0);
  ASSERT_EQ(engine.activeSceneName(), "Main Menu");
  MainMenuManager* menu = engine.activeScene().FindObjectOfType<MainMenuManager>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->spinnerTimeText->text, "3:00:00") << "the menu counts the same wait";
}

// The game stops while the strip runs: the prize it would have paid is in the save, and
// the next start pays it once. Two engines on the same seed spin the same strip: the first
// runs to the end to show what the second, cut short, owes.
TEST_F(SpinnerScenarioTest, ASpinCutShortBeforePayingIsPaidOnceByTheNextStart) {
  Prefs::Store().SetInt(PrefsNames::IS_FIRST_SESSION, 1);  // a returning player: nothing is seeded
  auto startSpin = [this](Engine& game) {
    DataStorage::SaveLastSpinTime(LocalTime::Now().AddHours(-4));
    game.LoadSceneNow("Spinner");
    for (int i = 0; i < 96; ++i) game.Step(kFrame);
    SpinerScript& machine = *game.activeScene().FindObjectOfType<SpinerScript>();
    const Vec2 knob(machine.spinnerHandle->handleHead->transform().position());
    auto mouse = [&](InputEvent::Type type, Vec2 at) {
      game.input.Inject({type, 0, at, Key::Escape});
      game.Step(kFrame);
    };
    mouse(InputEvent::Type::PointerDown, knob);
    for (int step = 1; step <= 20; ++step) mouse(InputEvent::Type::PointerMove, knob - Vec2(0.0f, 20.0f * step));
    mouse(InputEvent::Type::PointerUp, knob - Vec2(0.0f, 400.0f));
    for (int i = 0; i < 60 * 5 && machine.reachSnapTarget; ++i) game.Step(kFrame);
    return &machine;
  };
  ASSERT_FALSE(startSpin(engine)->reachSnapTarget) << "the strip runs";
  const LootItemsClass owed = UntilPaid();
  ASSERT_NE(owed.lootType, LootItemType::Null) << "this seed's spin wins something";

  Engine cutShort{23};
  cutShort.RegisterScene("Main Menu", [](Scene&) {});
  cutShort.RegisterScene("Spinner", [](Scene& scene) { BuildSpinnerScene(scene, LaunchSettings{}); });
  const auto [coins, erasers] = SavedBalances();
  ASSERT_FALSE(startSpin(cutShort)->reachSnapTarget) << "the strip runs";
  cutShort.LoadSceneNow("Main Menu");  // the screen goes before the strip stops
  for (int i = 0; i < 60 * 20; ++i) cutShort.Step(kFrame);
  EXPECT_EQ(SavedBalances(), std::make_pair(coins, erasers)) << "nothing paid yet";

  Prefs::Install(KeyValueStore::OpenInMemory());  // the game stops: the save is let go
  Prefs::Install(KeyValueStore::Open(save));         // and starts again on it
  PrepareProcessLikeStartUp(cutShort, LaunchSettings{});
  const auto paid = std::make_pair(coins + Paid(owed, LootItemType::Score), erasers + Paid(owed, LootItemType::Eraser));
  EXPECT_EQ(SavedBalances(), paid) << "the start pays the spin's prize";
  PrepareProcessLikeStartUp(cutShort, LaunchSettings{});
  EXPECT_EQ(SavedBalances(), paid) << "and only once";
}

}  // namespace
}  // namespace qm::testing
