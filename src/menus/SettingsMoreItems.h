// SettingsMoreItems: the "more" group of the settings panel: the credits, a rating of the
// game in its store, and the reminders switched on or off (kept in the save).
#pragma once

#include "platform/engine/Component.h"

namespace qm {

class LocalizedText;

class SettingsMoreItems : public ComponentOf<SettingsMoreItems> {
 public:
  static constexpr const char* kCreditsScene = "Credits";

  Ref<LocalizedText> notificationsState;  // "On" or "Off"

  void OpenCredits();
  void RateUs();
  void ToggleNotifications();

  void Start() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void ShowNotifications();
};

}  // namespace qm
