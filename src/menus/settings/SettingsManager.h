// SettingsManager: the settings panel of the main menu. Sound and music volumes in steps
// of one sixth (heard at once through the mixer), graphics quality low or high (the menu
// camera's lens look follows at once), the interface language in a cycle, and in a debug
// build the testing switches and advert controls. Every change is saved at once; every
// press that changes something gives a medium haptic impact.
#pragma once

#include "core/Enumerations.h"
#include "platform/app/SystemLanguage.h"
#include "platform/engine/Component.h"

namespace qm {

class Animator;
class Image;
class LocalizedText;
class Toggle;
class Vignette;

class SettingsManager : public ComponentOf<SettingsManager> {
 public:
  static constexpr const char* kMusicVolumeParameter = "Music Master Volume";
  static constexpr const char* kSfxVolumeParameter = "SFX Master Volume";

  Ref<Image> sfxVolumeImage;
  float sfxVolume = 1.0f;
  Ref<Image> musicVolumeImage;
  float musicVolume = 1.0f;
  Ref<Image> graphicsQualityImage;
  float graphicsQuality = 1.0f;
  Ref<Animator> pleaseWaitAnimator;
  Ref<GameObject> generalItems;
  Ref<GameObject> moreItems;
  Ref<GameObject> testingOptionsPanel;
  Ref<Toggle> forceShowAdsToggle;
  Ref<Toggle> unlimitedToggle;
  Ref<Toggle> godModeToggle;
  Ref<Vignette> vignetteEffect;
  // The words "Low" or "High" beside the quality bar.
  Ref<LocalizedText> graphicsQualityLabel;

  void IncreaseSFXVolume();
  void DecreaseSFXVolume();
  void IncreaseMusicVolume();
  void DecreaseMusicolume();
  void IncreaseGraphicsQuality();
  void DecreaseGraphicsQuality();
  void ToggleGraphicsQuality();
  void NextLanguage();
  void ChooseLanguage(SystemLanguage language);
  void InitializeMixers();

  void ToggleForceShowAds();
  void ToggleUnlimited();
  void ToggleGodMode();
  void RequestInterstitialAd();
  void RequestRewardedAd();
  void ShowInterstitialAd();
  void ShowRewardedAd();
  void ShowAdsTestSuite();
  void TestLocalNotification();

  void Start() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void ApplyFirstSessionDefaults();
  void ShowQuality();
  void Haptic();
};

}  // namespace qm
