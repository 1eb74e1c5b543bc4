/*
 * Publishes two font names in static fields, which each label's Start then reads to set its font,
 * direction and, if given, its fixed text.
 */
#include "menus/settings/LocalizeTexts.h"

#include "core/PluginManager.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/ui/widgets/Text.h"

namespace qm {

void LocalizationSetting::Start() {
  ENGLISH_FONT = englishFont;
  PERSIAN_FONT = persianFont;
}

void LocalizeTexts::Start() {
  // This tests whether a font was published, not whether its name is empty, since an empty name is
  // valid.
  if (!LocalizationSetting::ENGLISH_FONT) {
    Log::Warning("Localization setting not initialized.");
    return;
  }
  Text* label = textComponent.get();
  if (!label) return;
  const bool persian = PluginManager::targetAppStore == TargetAppstore::CafeBazaar;
  label->font = persian ? LocalizationSetting::PERSIAN_FONT.value_or("") : *LocalizationSetting::ENGLISH_FONT;
  label->rightToLeft = persian;
  const std::string& text = persian ? persianText : englishText;
  // Font and direction are already set here; without a fixed text the label keeps its phrase and
  // goes on following the language.
  if (text.empty()) return;
  label->text = text;
  // A fixed text from now on: a change of language must not write the phrase back over it.
  if (auto* phrase = label->gameObject().GetComponent<LocalizedText>()) phrase->SetEnabled(false);
}

void LocalizeTexts::RemapReferences(const CloneMap& map) { map.RemapAll(textComponent); }

}  // namespace qm
