/*
 * Rewrites the text of the Text widget on the same object by passing each placeholder and its
 * value to ReplaceAll.
 */
#include "platform/localisation/ModifyLocalizedText.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/localisation/TextFormat.h"
#include "platform/ui/widgets/Text.h"

namespace qm {

void ModifyLocalizedText::OnEnable() {
  Text* label = gameObject().GetComponent<Text>();
  if (!label) return;
  // Surplus entries in the longer list are ignored.
  const size_t pairs = std::min(placeHolders.size(), values.size());
  for (size_t i = 0; i < pairs; ++i) label->text = ReplaceAll(label->text, placeHolders[i], values[i]);
}

}  // namespace qm
