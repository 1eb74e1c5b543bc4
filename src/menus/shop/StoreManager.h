// StoreManager: the currency side of the item selection screen. It keeps the balance
// labels up to date, offers free coins and free erasers for a rewarded video, polls every
// 3 seconds until a video is ready and shows or hides those offers, plays the two eraser
// sounds, and says when no video is ready.
#pragma once

#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "economy/RewardedVideo.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace qm {

class Animator;
class AudioSource;
class Button;
class CurrencyBalance;
class IAdsPlugin;
class ItemSelectionManager;
class Text;
class WarningPopup;

class StoreManager : public ComponentOf<StoreManager> {
 public:
  static constexpr float kAdPollSeconds = 3.0f;

  std::vector<Ref<CurrencyBalance>> currencyBalances;
  Ref<Button> freeCoinButton;
  Ref<Text> coinAdTitle;
  Ref<Text> coinAdStatus;
  Ref<Button> freeEraserButton;
  Ref<Text> eraserAdTitle;
  Ref<Text> eraserAdStatus;
  Ref<ItemSelectionManager> itemSelectionManager;
  Ref<AudioSource> myAudioSource;
  ClipPtr eraserSpawnSound;
  ClipPtr eraserScratchSound;
  Ref<Animator> pleaseWait;
  Ref<WarningPopup> warningPopup;

  void UpdateCurrencyBalances(CurrencyName currencyName);
  void RefreshAdAvailability();
  void GetProductPrices();
  void GetBrindleCoinsByVideo();
  void GetErasersByVideo();
  void VideoNotAvailable();
  void PlayEraserSpawnSound();
  void PlayEraserScratchSound();
  bool videoUnderWay() const { return coinVideo_.busy() || eraserVideo_.busy(); }

  void Start() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  Routine CheckAdAvailability(float delay);
  Routine PrepareOffers();
  void ShowAvailability(bool ready);
  void FreeCurrencyByVideo(CurrencyName currency, RewardedVideo& video);
  std::string Translate(std::string_view phrase);
  static IAdsPlugin* Ads();

  RewardedVideo coinVideo_;
  RewardedVideo eraserVideo_;
};

}  // namespace qm
