// LocalizedText: a label that shows a phrase in the current language. It fetches the
// translation when its object becomes active and again whenever the language changes, so a
// switch in the settings redraws it at once; the replacements ("NNNN" -> "5") are applied,
// in order, to every fresh translation.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/NotCopied.h"

namespace qm {

class LocalizedText : public ComponentOf<LocalizedText> {
 public:
  std::string phrase;
  std::vector<std::pair<std::string, std::string>> replacements;

  // Sets the phrase (and replacements) and shows it now.
  void Show(std::string newPhrase, std::vector<std::pair<std::string, std::string>> newReplacements = {});
  // Fetches the translation again and writes it into the label on this object.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StopListening();
  NotCopied<int> listener_;
};

}  // namespace qm
