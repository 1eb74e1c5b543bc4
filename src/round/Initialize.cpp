/*
 * Takes the game from launch to the main menu. Start settles the switches and the saved state
 * before it starts a coroutine, so the menu loads over state that is already seeded. VersionStep
 * waits and hands over to StartGame, which shows the curtain, waits again and loads the menu;
 * GoToGame joins at StartGame without the first wait.
 */
#include "round/Initialize.h"

#include "core/DataStorage.h"
#include "core/LocalTime.h"
#include "core/PluginManager.h"
#include "core/PrefsNames.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/base/Log.h"

namespace qm {
namespace {

// One item on one head; a head that wears two things, like Angel, has two rows.
struct WornItem {
  CharacterNames head;
  const char* item;
};

// What every head wears on a first launch.
constexpr WornItem kFirstLaunchItems[] = {
    {CharacterNames::Alien, "Anten01"},     {CharacterNames::Angel, "Hair01"},
    {CharacterNames::Angel, "Halo01"},      {CharacterNames::Cezar, "OutFit01"},
    {CharacterNames::Cezar, "HeadBand05"},  {CharacterNames::Cowboy, "Hat01"},
    {CharacterNames::Cowboy, "Costume02"},  {CharacterNames::Mozart, "Costume01"},
    {CharacterNames::Mozart, "Hair01"},     {CharacterNames::Robot, "Propler"},
    {CharacterNames::Vampire, "Regular Ear"}, {CharacterNames::Vampire, "Bow Tie"},
    {CharacterNames::Viking, "Mustash01"},  {CharacterNames::Viking, "Helmet01"},
    {CharacterNames::Yokozu, "Hair01"}};

constexpr int kFirstLaunchErasers = 100;
constexpr int kFirstLaunchCoins = 5000;

}  // namespace

void Initialize::Start() {
  Log::Info("Initializing...");
  time().targetFrameRate = 60;
  PluginManager registry(targetAppStore, &scene());
  SetOptions();
  StartCoroutine(VersionStep());
}

// The missing key alone marks a first session; its stored value is not read here. The switches are
// copied before the early return, so they hold on later launches too. A fresh game over an
// existing save wipes it and then takes the first-launch path.
void Initialize::SetOptions() {
  IS_FIRST_SESSION = !Prefs::Store().HasKey(PrefsNames::IS_FIRST_SESSION);
  IS_UNLIMITED = isUnlimited;
  TGFInit::IS_GOD_MODE = isGodMode;
  FORCE_SHOW_ADS_ON = forceShowAds;
  DEBUG_BUILD = debugBuild;
  if (!isFreshGame && !IS_FIRST_SESSION) return;
  if (!IS_FIRST_SESSION) DataStorage::DeleteAll();
  IS_FIRST_SESSION = true;
  Prefs::Store().SetInt(PrefsNames::IS_FIRST_SESSION, 1);
  SeedFirstLaunch();
}

void Initialize::SeedFirstLaunch() {
  for (const WornItem& worn : kFirstLaunchItems) DataStorage::SaveAssignedItem(worn.head, worn.item, true);
  DataStorage::AddCurrencyItem(CurrencyName::Eraser, kFirstLaunchErasers);
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, kFirstLaunchCoins);
  DataStorage::PurchasedCharacter(CharacterNames::Robot);
  DataStorage::SaveSelectedCharacter(CharacterNames::Robot);
  DataStorage::SaveLastLevel(0);
  DataStorage::SaveLastSessionTime(LocalTime::Now());
  DataStorage::SaveCurrentRewardDay(0);
}

void Initialize::GoToGame() { StartCoroutine(StartGame(1.0f)); }

Routine Initialize::VersionStep() {
  co_await Wait(1.0);
  // The version check, when it arrives, may put up its notice here and stop; the notice
  // then calls GoToGame().
  StartCoroutine(StartGame(has3rdPartyLogo ? 3.0f : 1.0f));
}

// The delay is spent twice, before and after the curtain appears. With the logo the menu loads
// after about 1 + 3 + 3.1 = 7.1 seconds, without it after 1 + 1 + 1.1 = 3.1.
Routine Initialize::StartGame(float delay) {
  co_await Wait(delay);
  // The curtain's own animation closes it once shown.
  if (GameObject* curtain = loadingImage.get()) curtain->SetActive(true);
  co_await Wait(delay + 0.1);
  engine().LoadScene("Main Menu");
}

}  // namespace qm
