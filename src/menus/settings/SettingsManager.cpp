/*
 * Loads the saved volumes and graphics quality into fields at Start, shows them on the bars and
 * passes them to the mixer and the vignette. From then on each button press changes the field, its
 * effect, its bar and the stored setting together, so the four stay in step. Language changes go
 * through UseLanguage instead, and the testing switches write straight to static flags that this
 * class does not store. References to images, toggles and panels are optional: a missing one is
 * skipped, and the setting behind it still works.
 */
#include "menus/settings/SettingsManager.h"

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "core/PrefsNames.h"
#include "menus/settings/LanguageChoice.h"
#include "menus/settings/SettingsRules.h"
#include "platform/animation/Animator.h"
#include "platform/app/Haptics.h"
#include "platform/audio/AudioMixer.h"
#include "platform/base/Log.h"
#include "platform/camera/Vignette.h"
#include "platform/engine/calls/MethodTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/FontSettings.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Toggle.h"
#include "services/notifications/PushNotificationInitializer.h"
#include "startup/Initialize.h"

namespace qm {
namespace {

void Fill(const Ref<Image>& image, float amount) {
  if (image) image->SetFillAmount(amount);
}

void SetVignette(const Ref<Vignette>& vignette, bool on) {
  if (vignette) vignette->SetEnabled(on);
}

// Store targets whose first session begins in high quality; on the others the stored or default
// value of the setting stands.
bool HighQualityFirst(TargetAppstore target) {
  return target == TargetAppstore::Appstore || target == TargetAppstore::DaridEzer_iOS ||
         target == TargetAppstore::DaridEzer_Android;
}

}  // namespace

// The order matters: first-session defaults are written, then the settings are read, then the
// bars, mixer and vignette are set from the fields.
void SettingsManager::Start() {
  if (PluginManager::targetAppStore == TargetAppstore::DaridEzer_Android) {
    if (moreItems) moreItems->SetActive(false);
    if (generalItems) {
      // With the other group hidden, the general items move to the zero offset of their parent.
      generalItems->transform().localPosition = Vec3(0.0f);
      if (RectTransform* rect = generalItems->GetComponent<RectTransform>()) rect->SetAnchoredPosition(Vec2(0.0f));
    }
  }
  // Has to run before the reads below, or a first session would show and use the old quality until
  // the next start.
  ApplyFirstSessionDefaults();
  sfxVolume = DataStorage::GetSettings(SettingSections::SFX);
  musicVolume = DataStorage::GetSettings(SettingSections::Music);
  graphicsQuality = DataStorage::GetSettings(SettingSections::Graphics);
  Fill(sfxVolumeImage, sfxVolume);
  Fill(musicVolumeImage, musicVolume);
  ShowQuality();
  InitializeMixers();
  // An exact comparison: a saved quality of 1 switches the effect on, while 0.5, for example,
  // leaves it off.
  SetVignette(vignetteEffect, graphicsQuality == 1.0f);
  // Shared through a static field; without a reference here, whatever was published before stays.
  if (pleaseWaitAnimator) PluginManager::pleaseWaitAnimator = pleaseWaitAnimator;
  if (testingOptionsPanel) testingOptionsPanel->SetActive(Initialize::DEBUG_BUILD);
  if (Initialize::DEBUG_BUILD) {
    // Set without notifying, because these toggles have listeners that write the flags, and
    // showing a flag must not count as a press.
    if (forceShowAdsToggle) forceShowAdsToggle->SetIsOnWithoutNotify(Initialize::FORCE_SHOW_ADS_ON);
    if (unlimitedToggle) unlimitedToggle->SetIsOnWithoutNotify(Initialize::IS_UNLIMITED);
    if (godModeToggle) godModeToggle->SetIsOnWithoutNotify(TGFInit::IS_GOD_MODE);
  }
}

void SettingsManager::ApplyFirstSessionDefaults() {
  KeyValueStore& store = Prefs::Store();
  // The stored key makes this a one-time step: later calls leave at once, so a quality the player
  // has since lowered is not raised again.
  if (!Initialize::IS_FIRST_SESSION || store.HasKey(PrefsNames::FIRST_SESSION_DEFAULT_SETTING)) return;
  // Marked for every store target, including those that get no high quality default.
  store.SetInt(PrefsNames::FIRST_SESSION_DEFAULT_SETTING, 1);
  if (HighQualityFirst(PluginManager::targetAppStore)) {
    DataStorage::SaveSettings(SettingSections::Graphics, kHighQuality);
    Fill(graphicsQualityImage, kHighQuality);
  }
}

// Sends the current fields to the mixer, so they must have been loaded first; before Start has
// read the settings it would apply the initial value of 1 to both volumes.
void SettingsManager::InitializeMixers() {
  AudioMixer& mixer = engine().System<AudioMixer>();
  mixer.SetFloat(kMusicVolumeParameter, SavedVolumeToDecibels(musicVolume));
  mixer.SetFloat(kSfxVolumeParameter, SavedVolumeToDecibels(sfxVolume));
}

void SettingsManager::IncreaseSFXVolume() {
  // The step carries the new volume, the matching decibels and whether this press deserves a
  // haptic. The field and the bar take the 0..1 volume, so 0.5 fills half the bar, while the mixer
  // takes the decibels.
  const VolumeStep step = IncreaseVolume(sfxVolume);
  if (step.haptic) Haptic();
  sfxVolume = step.volume;
  engine().System<AudioMixer>().SetFloat(kSfxVolumeParameter, step.decibels);
  Fill(sfxVolumeImage, sfxVolume);
  // The volume is stored, not the decibels; InitializeMixers converts it again at the next start.
  DataStorage::SaveSettings(SettingSections::SFX, sfxVolume);
}

void SettingsManager::DecreaseSFXVolume() {
  const VolumeStep step = DecreaseVolume(sfxVolume);
  sfxVolume = step.volume;
  engine().System<AudioMixer>().SetFloat(kSfxVolumeParameter, step.decibels);
  if (step.haptic) Haptic();
  Fill(sfxVolumeImage, sfxVolume);
  DataStorage::SaveSettings(SettingSections::SFX, sfxVolume);
}

void SettingsManager::IncreaseMusicVolume() {
  const VolumeStep step = IncreaseVolume(musicVolume);
  if (step.haptic) Haptic();
  musicVolume = step.volume;
  engine().System<AudioMixer>().SetFloat(kMusicVolumeParameter, step.decibels);
  Fill(musicVolumeImage, musicVolume);
  DataStorage::SaveSettings(SettingSections::Music, musicVolume);
}

// Mirrors DecreaseSFXVolume for the music parameter. The method table uses the same spelling of
// the name, so a lookup by name needs exactly this one.
void SettingsManager::DecreaseMusicolume() {
  const VolumeStep step = DecreaseVolume(musicVolume);
  musicVolume = step.volume;
  engine().System<AudioMixer>().SetFloat(kMusicVolumeParameter, step.decibels);
  if (step.haptic) Haptic();
  Fill(musicVolumeImage, musicVolume);
  DataStorage::SaveSettings(SettingSections::Music, musicVolume);
}

void SettingsManager::IncreaseGraphicsQuality() {
  // At the top level the value and the vignette are left alone, but the bar, the save and the
  // haptic below still run.
  if (graphicsQuality < kHighQuality) {
    graphicsQuality = IncreaseQuality(graphicsQuality);
    SetVignette(vignetteEffect, true);
  }
  ShowQuality();
  DataStorage::SaveSettings(SettingSections::Graphics, graphicsQuality);
  Haptic();
}

void SettingsManager::DecreaseGraphicsQuality() {
  // At the lowest level only the redraw, the save and the haptic remain. Any real step down also
  // switches the vignette off.
  if (graphicsQuality > kLowQuality) {
    graphicsQuality = DecreaseQuality(graphicsQuality);
    SetVignette(vignetteEffect, false);
  }
  ShowQuality();
  DataStorage::SaveSettings(SettingSections::Graphics, graphicsQuality);
  Haptic();
}

void SettingsManager::ToggleGraphicsQuality() {
  // Must be read before the toggle. Starting from low, raise is true and the vignette goes on;
  // compared after the toggle, the same press would give false and switch it off.
  const bool raise = graphicsQuality < kHighQuality;
  graphicsQuality = ToggleQuality(graphicsQuality);
  SetVignette(vignetteEffect, raise);
  ShowQuality();
  DataStorage::SaveSettings(SettingSections::Graphics, graphicsQuality);
  Haptic();
}

// The quality itself is the fill amount, and the word is High from kHighQuality upwards, otherwise
// Low. Start and the three quality buttons all come through here, so bar and word cannot disagree.
void SettingsManager::ShowQuality() {
  Fill(graphicsQualityImage, graphicsQuality);
  if (graphicsQualityLabel)
    graphicsQualityLabel->Show(graphicsQuality >= kHighQuality ? "Main Menu/Settings/High" : "Main Menu/Settings/Low");
}

void SettingsManager::NextLanguage() {
  const std::string current = engine().System<Localization>().currentLanguage();
  // The cycle depends on the store target as well as on the current language. When there is no
  // next language nothing is switched, though the press is still felt.
  if (const auto next = NextLanguageAfter(current, PluginManager::targetAppStore)) ChooseLanguage(*next);
  Haptic();
}

void SettingsManager::ChooseLanguage(SystemLanguage language) {
  const auto name = LanguageNameOf(language);
  // A system language without a name among the game's languages is ignored.
  if (!name) return;
  UseLanguage(engine(), *name);
}

// Copies the toggle into the flag. Start does the reverse in a debug build, so the toggle shows
// the flag's value when the menu is built anew.
void SettingsManager::ToggleForceShowAds() {
  if (forceShowAdsToggle) Initialize::FORCE_SHOW_ADS_ON = forceShowAdsToggle->isOn();
}

void SettingsManager::ToggleUnlimited() {
  if (unlimitedToggle) Initialize::IS_UNLIMITED = unlimitedToggle->isOn();
}

void SettingsManager::ToggleGodMode() {
  if (godModeToggle) TGFInit::IS_GOD_MODE = godModeToggle->isOn();
}

void SettingsManager::RequestInterstitialAd() {
  // Without an adverts plugin the press does nothing.
  if (PluginManager::adsPlugin) PluginManager::adsPlugin->requestInterstitialAd();
}

void SettingsManager::RequestRewardedAd() {
  if (PluginManager::adsPlugin) PluginManager::adsPlugin->requestRewardedAd();
}

// Nothing: showing is tried from the screens that pay for a video.
void SettingsManager::ShowInterstitialAd() {}
void SettingsManager::ShowRewardedAd() {}

void SettingsManager::ShowAdsTestSuite() {
  if (PluginManager::adsPlugin) PluginManager::adsPlugin->ShowTestingSuite();
}

void SettingsManager::TestLocalNotification() { PushNotificationInitializer::GenerateTestNotification(); }

void SettingsManager::Haptic() { engine().System<Haptics>().Impact(HapticImpact::Medium); }

const MethodTable* SettingsManager::Methods() const {
  // Built on the first call and shared by all instances. ChooseLanguage, which takes an argument,
  // is not in it.
  static const MethodTable table = MethodTable()
                                       .Add("IncreaseSFXVolume", &SettingsManager::IncreaseSFXVolume)
                                       .Add("DecreaseSFXVolume", &SettingsManager::DecreaseSFXVolume)
                                       .Add("IncreaseMusicVolume", &SettingsManager::IncreaseMusicVolume)
                                       .Add("DecreaseMusicolume", &SettingsManager::DecreaseMusicolume)
                                       .Add("IncreaseGraphicsQuality", &SettingsManager::IncreaseGraphicsQuality)
                                       .Add("DecreaseGraphicsQuality", &SettingsManager::DecreaseGraphicsQuality)
                                       .Add("ToggleGraphicsQuality", &SettingsManager::ToggleGraphicsQuality)
                                       .Add("NextLanguage", &SettingsManager::NextLanguage)
                                       .Add("InitializeMixers", &SettingsManager::InitializeMixers)
                                       .Add("ToggleForceShowAds", &SettingsManager::ToggleForceShowAds)
                                       .Add("ToggleUnlimited", &SettingsManager::ToggleUnlimited)
                                       .Add("ToggleGodMode", &SettingsManager::ToggleGodMode)
                                       .Add("RequestInterstitialAd", &SettingsManager::RequestInterstitialAd)
                                       .Add("RequestRewardedAd", &SettingsManager::RequestRewardedAd)
                                       .Add("ShowInterstitialAd", &SettingsManager::ShowInterstitialAd)
                                       .Add("ShowRewardedAd", &SettingsManager::ShowRewardedAd)
                                       .Add("ShowAdsTestSuite", &SettingsManager::ShowAdsTestSuite)
                                       .Add("TestLocalNotification", &SettingsManager::TestLocalNotification);
  return &table;
}

void SettingsManager::RemapReferences(const CloneMap& map) {
  // Every Ref field of the class is listed here; a new one has to be added too, or a cloned panel
  // would go on using the original's object.
  map.RemapAll(sfxVolumeImage, musicVolumeImage, graphicsQualityImage, pleaseWaitAnimator, generalItems, moreItems,
               testingOptionsPanel, forceShowAdsToggle, unlimitedToggle, godModeToggle, vignetteEffect,
               graphicsQualityLabel);
}

}  // namespace qm
