/*
 * Brings the process from launch to the main menu, by one of two routes. Initialize does it
 * unattended: Start prepares the process at once, then coroutines wait, check the version and load
 * the menu. TGFInit waits for its SetOptions and StartGame methods to be called. Both seed the
 * saved state when the IS_FIRST_SESSION preference is not set or a fresh game is asked for, and
 * both write that preference so that later launches skip the seeding.
 */
#include "startup/Initialize.h"

#include "core/DataStorage.h"
#include "core/LocalTime.h"
#include "core/PluginManager.h"
#include "core/PrefsNames.h"
#include "economy/spinner/SpinnerWait.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/widgets/Toggle.h"
#include "services/version/UpdateManager.h"

namespace qm {
namespace {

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
  // Runs to its end before the coroutine starts, so the switches and the saved state are settled
  // before the version check reads the skipped version.
  PrepareProcess(time(), &scene());
  StartCoroutine(VersionStep());
}

// `scene`, when given, is where the registry looks for the start-up's own services.
void Initialize::PrepareProcess(Time& clocks, Scene* scene) {
  clocks.targetFrameRate = 60;
  PluginManager registry(targetAppStore, scene);
  // Comes before the prize is paid, since it may delete the saved data and would take a prize paid
  // earlier with it.
  SetOptions();
  // A spin the game stopped during (a crash, a closed window) pays its saved prize now.
  SpinnerWait::PayUnpaidPrize();
}

void Initialize::SetOptions() {
  // Must be read before the key is written below. Here the key's presence counts, not its value.
  IS_FIRST_SESSION = !Prefs::Store().HasKey(PrefsNames::IS_FIRST_SESSION);
  // Plain assignments, so a switch left off in the scene also clears one that was on.
  IS_UNLIMITED = isUnlimited;
  TGFInit::IS_GOD_MODE = isGodMode;
  FORCE_SHOW_ADS_ON = forceShowAds;
  DEBUG_BUILD = debugBuild;
  if (!isFreshGame && !IS_FIRST_SESSION) return;
  // The flag and the defaults land together: a launch cut short during the seeding
  // leaves no flag behind, so the next launch seeds again from the start.
  DataStorage::Transaction seeding;
  // Reached only when a fresh game is forced over an existing save. It has to come before the flag
  // and the defaults are written, or it would wipe them.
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
  // With the notice up the player decides; the notice calls GoToGame() to go on.
  if (auto* updates = gameObject().GetComponent<UpdateManager>(); updates && updates->CheckVersion()) co_return;
  // Without a logo the menu loads about 3.1 seconds after Start: 1.0 here, then 1.0 and 1.1 in
  // StartGame. With one it takes about 7.1: 1.0, 3.0 and 3.1.
  StartCoroutine(StartGame(has3rdPartyLogo ? 3.0f : 1.0f));
}

// The delay is used twice, before the curtain and, with 0.1 added, after it. With no curtain set,
// both waits still run.
Routine Initialize::StartGame(float delay) {
  co_await Wait(delay);
  if (Animator* curtain = loadingImage.get()) {
    curtain->gameObject().SetActive(true);
    curtain->SetTrigger("show");
  }
  co_await Wait(delay + 0.1);
  engine().LoadScene("Main Menu");
}

const MethodTable* Initialize::Methods() const {
  static const MethodTable table = MethodTable().Add("GoToGame", &Initialize::GoToGame);
  return &table;
}

// loadingImage is this component's one Ref field; another one would have to be remapped here too.
void Initialize::RemapReferences(const CloneMap& map) { map.Remap(loadingImage); }

namespace {

// The developer launcher dresses the Robot in its test outfit instead of the propeller.
constexpr WornItem kLauncherRobotItems[] = {
    {CharacterNames::Robot, "Anten"}, {CharacterNames::Robot, "Glasses02"}, {CharacterNames::Robot, "Electricity"}};
constexpr int kLauncherErasers = 50;
constexpr int kLauncherCoins = 1000;

// A toggle that is not set counts as off.
bool IsOn(const Ref<Toggle>& toggle) { return toggle.get() && toggle->isOn(); }

}  // namespace

void TGFInit::SetOptions() {
  // The toggles only turn switches on; one that is off leaves the earlier value standing.
  if (IsOn(godModeToggle)) IS_GOD_MODE = true;
  if (IsOn(unlimitedToggle)) {
    IS_UNLIMITED = true;
    // Initialize keeps a separate flag of the same name, so both are set to agree.
    Initialize::IS_UNLIMITED = true;
  }
  // A missing key and a stored 0 both count as a first session.
  IS_FIRST_SESSION = Prefs::Store().GetInt(PrefsNames::IS_FIRST_SESSION, 0) == 0;
  Prefs::Store().SetInt(PrefsNames::IS_FIRST_SESSION, 1);
  if (!IsOn(freshGameToggle) && !IS_FIRST_SESSION) return;
  if (!IS_FIRST_SESSION) DataStorage::DeleteAll();
  IS_FIRST_SESSION = true;
  // Written a second time because DeleteAll may have removed the flag set above; without it the
  // next launch would seed again.
  Prefs::Store().SetInt(PrefsNames::IS_FIRST_SESSION, 1);
  Seed();
}

void TGFInit::Seed() {
  // Leaves out the Robot's one shared item, so 14 of the 15 are saved here and the Robot gets its
  // three launcher items below.
  for (const WornItem& worn : kFirstLaunchItems)
    if (worn.head != CharacterNames::Robot) DataStorage::SaveAssignedItem(worn.head, worn.item, true);
  for (const WornItem& worn : kLauncherRobotItems) DataStorage::SaveAssignedItem(worn.head, worn.item, true);
  DataStorage::AddCurrencyItem(CurrencyName::Eraser, kLauncherErasers);
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, kLauncherCoins);
  DataStorage::PurchasedCharacter(CharacterNames::Robot);
  DataStorage::SaveSelectedCharacter(CharacterNames::Robot);
}

// Does not read the toggles; they count only once SetOptions has been called.
void TGFInit::StartGame() { StartCoroutine(LoadMenuAfterCurtain()); }

Routine TGFInit::LoadMenuAfterCurtain() {
  if (Animator* curtain = loadinImage.get()) {
    curtain->gameObject().SetActive(true);
    curtain->SetTrigger("show");
  }
  co_await Wait(0.5);
  engine().LoadScene("Main Menu");
}

const MethodTable* TGFInit::Methods() const {
  static const MethodTable table =
      MethodTable().Add("SetOptions", &TGFInit::SetOptions).Add("StartGame", &TGFInit::StartGame);
  return &table;
}

void TGFInit::RemapReferences(const CloneMap& map) {
  map.RemapAll(godModeToggle, unlimitedToggle, freshGameToggle, loadinImage);
}

}  // namespace qm
