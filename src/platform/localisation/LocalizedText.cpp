/*
 * Writes a translated phrase into the Text on the same object and listens for language changes
 * only between OnEnable and OnDisable or OnDestroy.
 */
#include "platform/localisation/LocalizedText.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/TextFormat.h"
#include "platform/ui/widgets/Text.h"

namespace qm {

void LocalizedText::Show(std::string newPhrase, std::vector<std::pair<std::string, std::string>> newReplacements) {
  phrase = std::move(newPhrase);
  replacements = std::move(newReplacements);
  Refresh();
}

void LocalizedText::Refresh() {
  Text* label = gameObject().GetComponent<Text>();
  // An empty phrase leaves the label's existing text alone.
  if (!label || phrase.empty()) return;
  label->text = ReplacePlaceholders(engine().System<Localization>().Translate(phrase), replacements);
}

void LocalizedText::OnEnable() {
  Refresh();
  // The guard prevents a second registration. The lambda holds a bare this, so it must be removed
  // before the component goes away.
  if (listener_.value == 0)
    listener_.value = engine().System<Localization>().AddLanguageListener([this](const std::string&) { Refresh(); });
}

void LocalizedText::OnDisable() { StopListening(); }

void LocalizedText::OnDestroy() { StopListening(); }

void LocalizedText::StopListening() {
  if (listener_.value == 0) return;
  if (auto* localization = engine().FindSystem<Localization>()) localization->RemoveLanguageListener(listener_.value);
  // Resetting to 0 makes OnDestroy after OnDisable harmless and lets OnEnable register again.
  listener_.value = 0;
}

}  // namespace qm
