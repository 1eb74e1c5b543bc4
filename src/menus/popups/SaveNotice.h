// SaveNotice: tells the player on the main menu, once, what opening the save found: that
// this session is not being saved and why (the save in use by another game, a disk that
// cannot be written, a save that cannot be read), and that an earlier save moved aside as
// damaged is sound, with the command that restores it. It lends the menu's warning popup
// (one OK button: a click, a touch, Enter or the pad's A; the back key closes it too) and
// waits until no other panel is open, so one press never answers two panels.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Component.h"

namespace qm {

class Localization;
class MainMenuManager;
class WarningPopup;
struct SaveStatus;

class SaveNotice : public ComponentOf<SaveNotice> {
 public:
  struct Words {
    std::string title;
    std::string message;
  };

  Ref<MainMenuManager> mainMenuManager;
  Ref<WarningPopup> warningPopup;

  // The next thing `status` still has to tell, translated, and marks it told; nullopt
  // when nothing is left.
  static std::optional<Words> Next(SaveStatus& status, Localization& words);

  void Update() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Show(const Words& notice);

  std::optional<std::pair<int, int>> previousSizes_;  // the title's and message's while a notice is up
};

}  // namespace qm
