/*
 * Runs the shop's free-currency offers and refreshes its balance displays. A press on an offer
 * plays a rewarded video through the ads plugin, pays coins or erasers into DataStorage if it was
 * watched, then updates the displays and looks for the next video. Meanwhile a coroutine polls
 * until a video is ready and keeps both offers' buttons and status texts in step. Start must run
 * before other code can reach this screen's wait animation and warning popup through
 * PluginManager.
 */
#include "menus/shop/StoreManager.h"

#include "core/DataStorage.h"
#include "core/PluginManager.h"
#include "economy/CurrencyBalance.h"
#include "economy/StoreProducts.h"
#include "menus/popups/WarningPopup.h"
#include "menus/shop/ItemSelectionManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/TextFormat.h"
#include "platform/standins/Analytics.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace qm {
namespace {

void Write(Ref<Text>& text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

IAdsPlugin* StoreManager::Ads() { return PluginManager::adsPlugin.get(); }

std::string StoreManager::Translate(std::string_view phrase) {
  return engine().System<Localization>().Translate(phrase);
}

void StoreManager::Start() {
  PluginManager::pleaseWaitAnimator = pleaseWait;
  PluginManager::warningPopup = warningPopup;
  RefreshAdAvailability();
}

// Several displays may show the same currency, so all matching ones are refreshed. Callers change
// the stored amount first, then call this.
void StoreManager::UpdateCurrencyBalances(CurrencyName currencyName) {
  for (Ref<CurrencyBalance>& balance : currencyBalances)
    if (balance && balance->currencyName == currencyName) balance->UpdateBalance();
}

void StoreManager::RefreshAdAvailability() {
  IAdsPlugin* ads = Ads();
  // Asks for a video only when none is ready; the coroutine below then watches for its arrival.
  if (ads && !ads->IsRewardedAdAvailable()) ads->requestRewardedAd();
  StartCoroutine(CheckAdAvailability(0.0f));
}

// Both offers depend on the same rewarded video availability, so they are enabled and labelled
// together.
void StoreManager::ShowAvailability(bool ready) {
  if (freeCoinButton) freeCoinButton->interactable = ready;
  if (freeEraserButton) freeEraserButton->interactable = ready;
  const std::string status = Translate(ready ? "Popup Messages/Ads Messages/Video Available"
                                             : "Popup Messages/Ads Messages/Video Not Available");
  Write(coinAdStatus, status);
  Write(eraserAdStatus, status);
}

// Shows the present state, waits, then checks again. RefreshAdAvailability passes 0, so the second
// check follows almost at once; if there is still no video, a new run starts with kAdPollSeconds
// as its delay. Polling ends once a video is ready and resumes with the next
// RefreshAdAvailability.
Routine StoreManager::CheckAdAvailability(float delay) {
  Log::Info("refreshing ad availablility...");
  IAdsPlugin* ads = Ads();
  ShowAvailability(ads && ads->IsRewardedAdAvailable());
  co_await Wait(delay);
  // Fetched again because the plugin may have changed or gone during the wait.
  ads = Ads();
  if (ads && ads->IsRewardedAdAvailable()) {
    ShowAvailability(true);
    co_return;
  }
  StartCoroutine(CheckAdAvailability(kAdPollSeconds));
}

void StoreManager::GetProductPrices() { StartCoroutine(PrepareOffers()); }

Routine StoreManager::PrepareOffers() {
  co_await EndOfFrame();
  // Comes before the titles, so they are written from the pack amounts as they stand after this
  // call. With an amount of 50, for instance, the NNNN in the translated phrase becomes 50.
  StoreProducts::SetProductsInfo(PluginManager::targetAppStore);
  Write(coinAdTitle, ReplaceAll(Translate("Item Selection/Coin Packs/Free N Coins"), "NNNN",
                                std::to_string(StoreProducts::FREE_COIN_PACK_AMOUNT)));
  Write(eraserAdTitle, ReplaceAll(Translate("Item Selection/Eraser Packs/Free N Erasers"), "NNNN",
                                  std::to_string(StoreProducts::FREE_ERASER_PACK_AMOUNT)));
}

// This and GetErasersByVideo take no arguments, so they can be bound in the method table, and each
// passes its own RewardedVideo to the shared code.
void StoreManager::GetBrindleCoinsByVideo() { FreeCurrencyByVideo(CurrencyName::BrindleCoin, coinVideo_); }

void StoreManager::GetErasersByVideo() { FreeCurrencyByVideo(CurrencyName::Eraser, eraserVideo_); }

void StoreManager::FreeCurrencyByVideo(CurrencyName currency, RewardedVideo& video) {
  if (video.busy()) return;  // a second press while the video plays
  IAdsPlugin* ads = Ads();
  if (!ads || !ads->IsRewardedAdAvailable()) return VideoNotAvailable();
  const bool coins = currency == CurrencyName::BrindleCoin;
  Analytics::CustomEvent("Watch Video Ad", {{coins ? "Free Coins Request" : "Free Erasers Request",
                                             coins ? "Coins" : "Erasers"}});
  // The callbacks may run after this component is gone, so they hold a Ref they can test instead
  // of using this directly.
  Ref<StoreManager> self(this);
  video.Show(
      ads,
      [self] {
        if (!self || !self->itemSelectionManager) return;
        self->itemSelectionManager->SetMusicState(MainMenuMusicState::MuteMusic);
        self->itemSelectionManager->HideWarningPanel();
      },
      [self, currency, coins](bool watched) {
        if (watched) {
          // The amount is read when the video pays, as it stands then.
          const int amount = coins ? StoreProducts::FREE_COIN_PACK_AMOUNT : StoreProducts::FREE_ERASER_PACK_AMOUNT;
          // Paid before the check on self, so a watched video still earns its reward when the shop
          // has been closed meanwhile.
          DataStorage::AddCurrencyItem(currency, amount);
          Analytics::CustomEvent("Watch Video Ad", {{coins ? "Free Coins Reward" : "Free Erasers Rewarded",
                                                     coins ? "Coins" : "Erasers"}});
        }
        if (!self) return;
        if (watched) self->UpdateCurrencyBalances(currency);
        // Runs whether or not the video was watched to the end, to line up the next one and set
        // the buttons again. The music likewise leaves its muted state in both cases.
        self->RefreshAdAvailability();
        if (self->itemSelectionManager) self->itemSelectionManager->SetMusicState(MainMenuMusicState::LowPass);
      });
}

void StoreManager::VideoNotAvailable() {
  if (!itemSelectionManager || !warningPopup) return;
  itemSelectionManager->ShowWarningPopup();
  warningPopup->Init(Translate("Popup Messages/Ads Messages/Video Ads"),
                     Translate("Popup Messages/Ads Messages/No ads available"), Translate("General/OK"), "");
}

void StoreManager::PlayEraserSpawnSound() {
  if (myAudioSource && eraserSpawnSound) myAudioSource->PlayOneShot(eraserSpawnSound);
}

void StoreManager::PlayEraserScratchSound() {
  if (myAudioSource && eraserScratchSound) myAudioSource->PlayOneShot(eraserScratchSound);
}

const MethodTable* StoreManager::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("GetBrindleCoinsByVideo", &StoreManager::GetBrindleCoinsByVideo)
                                       .Add("GetErasersByVideo", &StoreManager::GetErasersByVideo)
                                       .Add("VideoNotAvailable", &StoreManager::VideoNotAvailable)
                                       .Add("GetProductPrices", &StoreManager::GetProductPrices);
  return &table;
}

void StoreManager::RemapReferences(const CloneMap& map) {
  // The balances sit in a vector, so each element is remapped in place, apart from the single
  // references below.
  for (Ref<CurrencyBalance>& balance : currencyBalances) map.Remap(balance);
  map.RemapAll(freeCoinButton, coinAdTitle, coinAdStatus, freeEraserButton, eraserAdTitle, eraserAdStatus,
               itemSelectionManager, myAudioSource, pleaseWait, warningPopup);
}

}  // namespace qm
