// SettingsMoreItems: the "more" group of the settings panel: the credits and a rating of the
// game in its store. The local reminders have no switch: the saved notification flag only
// records that their first-run schedule was made.
#pragma once

#include "platform/engine/Component.h"

namespace qm {

class SettingsMoreItems : public ComponentOf<SettingsMoreItems> {
 public:
  static constexpr const char* kCreditsScene = "Credits";

  void OpenCredits();
  void RateUs();

  const MethodTable* Methods() const override;
};

}  // namespace qm
