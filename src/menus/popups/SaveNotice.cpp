#include "menus/popups/SaveNotice.h"

#include "menus/mainmenu/MainMenuManager.h"
#include "menus/popups/WarningPopup.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/TextFormat.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/SaveStatus.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace qm {
namespace {

// The longest texts the popup shows (the restore command holds a whole path), so smaller.
constexpr int kTitleFontSize = 48;
constexpr int kMessageFontSize = 34;

const char* SavingPhrase(SaveStatus::Saving saving) {
  switch (saving) {
    case SaveStatus::Saving::NotWhileInUse:
      return "Save Notice/In Use";
    case SaveStatus::Saving::CannotRead:
      return "Save Notice/Cannot Read";
    default:
      return "Save Notice/Cannot Write";
  }
}

}  // namespace

std::optional<SaveNotice::Words> SaveNotice::Next(SaveStatus& status, Localization& words) {
  if (status.SavingUntold()) {
    status.savingTold = true;
    return Words{words.Translate("Save Notice/Not Saved"), words.Translate(SavingPhrase(status.saving))};
  }
  if (status.AsideUntold()) {
    status.asideTold = true;
    // The newest: the one most likely to hold the latest progress (`quillmere save list` shows them all).
    // A path does not wrap by itself: its folder and its name go on lines of their own.
    const std::filesystem::path& aside = status.soundSavesAside.back();
    const std::string shown = aside.has_parent_path()
                                  ? (aside.parent_path() / "").string() + "\n" + aside.filename().string()
                                  : aside.string();
    return Words{words.Translate("Save Notice/Earlier Save"),
                 ReplaceAll(words.Translate("Save Notice/Restore"), "XXXX", shown)};
  }
  return std::nullopt;
}

void SaveNotice::Update() {
  MainMenuManager* menu = mainMenuManager.get();
  WarningPopup* popup = warningPopup.get();
  if (!menu || !popup || popup->gameObject().activeSelf()) return;
  // Closed (OK or the back key): the texts get back the sizes the popup's other callers use.
  if (previousSizes_) {
    if (Text* title = popup->titleText.get()) title->fontSize = previousSizes_->first;
    if (Text* message = popup->messageText.get()) message->fontSize = previousSizes_->second;
    previousSizes_.reset();
  }
  if (menu->AnyPanelOpen()) return;
  SaveStatus& status = Prefs::Store().status();
  if (!status.SavingUntold() && !status.AsideUntold()) return;
  if (const std::optional<Words> notice = Next(status, engine().System<Localization>())) Show(*notice);
}

void SaveNotice::Show(const Words& notice) {
  MainMenuManager& menu = *mainMenuManager;
  WarningPopup& popup = *warningPopup;
  popup.gameObject().SetActive(true);
  menu.OpenPanel(popup.gameObject());
  popup.Init(notice.title, notice.message, engine().System<Localization>().Translate("General/OK"), "");
  Text* title = popup.titleText.get();
  Text* message = popup.messageText.get();
  if (title && message) {
    previousSizes_.emplace(title->fontSize, message->fontSize);
    title->fontSize = kTitleFontSize;
    message->fontSize = kMessageFontSize;
  }
  // OK takes the popup off the menu's stack as well.
  Button& ok = *popup.button1;
  ok.onClick.RemoveAll();
  ok.onClick.AddCall<&MainMenuManager::PlayButtonSound>(menu);
  ok.onClick.AddCall<&MainMenuManager::HideWarningPanel>(menu);
  Log::Info("save notice shown: ", notice.title, ": ", notice.message);
}

void SaveNotice::RemapReferences(const CloneMap& map) { map.RemapAll(mainMenuManager, warningPopup); }

}  // namespace qm
