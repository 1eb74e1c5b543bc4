// The developer launcher: its switches, its own seeding and the way on to the menu.
#include <gtest/gtest.h>

#include "core/DataStorage.h"
#include "core/PrefsNames.h"
#include "platform/base/Log.h"
#include "platform/engine/EngineFixture.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "scenes/startup/TGFInitScene.h"
#include "startup/Initialize.h"

namespace qm::testing {
namespace {

// Runs the launcher scene in an Engine over an in-memory store, presses its button or sets its
// switches, and reads the result from static flags, saved balances and the active scene's name.
// The constructor clears the flags, loads the scene and steps one frame before a test body runs.
// The flags outlive the fixture, so the destructor clears them again for whatever runs next in the
// process.
class TGFInitTest : public ::testing::Test {
 protected:
  TGFInitTest() {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    TGFInit::IS_GOD_MODE = TGFInit::IS_UNLIMITED = TGFInit::IS_FIRST_SESSION = false;
    Initialize::IS_UNLIMITED = false;
    engine.RegisterScene("TGFInit", [](Scene& scene) { BuildTGFInitScene(scene); });
    // An empty scene is enough, since the tests look at nothing but its name once the launcher has
    // moved on.
    engine.RegisterScene("Main Menu", [](Scene&) {});
    engine.LoadSceneNow("TGFInit");
    engine.Step(kFrame);
  }
  ~TGFInitTest() override {
    TGFInit::IS_GOD_MODE = TGFInit::IS_UNLIMITED = TGFInit::IS_FIRST_SESSION = false;
    Initialize::IS_UNLIMITED = false;
    Log::SetQuiet(false);
  }

  TGFInit& launcher() { return *engine.activeScene().FindObjectOfType<TGFInit>(); }
  void Start() {
    engine.activeScene().Find("Launcher Canvas/Start Button")->GetComponent<Button>()->onClick.Invoke();
  }
  void Seconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest whole frame: 0.45 s gives 27 steps and 0.1
    // s gives 6.
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) engine.Step(kFrame);
  }

  Engine engine{1};
};

TEST_F(TGFInitTest, AFirstLaunchSeedsTheLaunchersOwnBalancesAndTheRobotsTestOutfit) {
  Start();
  EXPECT_TRUE(TGFInit::IS_FIRST_SESSION);
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::Eraser), 50);
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), 1000);
  EXPECT_EQ(DataStorage::LoadSelectedCharacter(), static_cast<int>(CharacterNames::Robot));
  for (const char* item : {"Anten", "Glasses02", "Electricity"})
    EXPECT_TRUE(DataStorage::LoadAssignedItem(CharacterNames::Robot, item)) << item;
  EXPECT_FALSE(DataStorage::LoadAssignedItem(CharacterNames::Robot, "Propler"));
  EXPECT_TRUE(DataStorage::LoadAssignedItem(CharacterNames::Viking, "Helmet01"));
  EXPECT_FALSE(TGFInit::IS_GOD_MODE);
  // 27 steps must leave the launcher active and the next 6 must reach the menu, so the change
  // falls between the 28th and the 33rd step after the press.
  Seconds(0.45);
  EXPECT_EQ(engine.activeSceneName(), "TGFInit");
  Seconds(0.1);
  EXPECT_EQ(engine.activeSceneName(), "Main Menu");
}

TEST_F(TGFInitTest, TheSwitchesSetTheFlagsAndAFreshGameWipesAnExistingSave) {
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, 777);
  Prefs::Store().SetInt(PrefsNames::IS_FIRST_SESSION, 1);
  launcher().godModeToggle->SetIsOn(true);
  launcher().unlimitedToggle->SetIsOn(true);
  launcher().SetOptions();
  EXPECT_TRUE(TGFInit::IS_GOD_MODE);
  EXPECT_TRUE(TGFInit::IS_UNLIMITED);
  EXPECT_TRUE(Initialize::IS_UNLIMITED);
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), 777) << "not fresh: nothing seeded";

  launcher().freshGameToggle->SetIsOn(true);
  launcher().SetOptions();
  // 1777 here would mean the old balance survived the wipe, and 2000 that the seeding ran twice.
  EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin), 1000) << "wiped, then seeded once";
}

}  // namespace
}  // namespace qm::testing
