// ModifyLocalizedText: fills fixed placeholders of the label on its object each time the
// object becomes active: every occurrence of placeHolders[i] becomes values[i], in order,
// each replacement working on the result of the one before. What is replaced stays
// replaced, until the label is given its translated text again.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace qm {

class ModifyLocalizedText : public ComponentOf<ModifyLocalizedText> {
 public:
  std::vector<std::string> placeHolders;
  std::vector<std::string> values;

  void OnEnable() override;
};

}  // namespace qm
