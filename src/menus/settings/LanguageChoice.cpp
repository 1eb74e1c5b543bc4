/*
 * Chooses a language by name at startup and puts any chosen language into effect.
 * ApplyStartLanguage picks a name and passes it to UseLanguage, which is also the way in for later
 * changes, so both end up in the same saved key.
 */
#include "menus/settings/LanguageChoice.h"

#include "core/PrefsNames.h"
#include "menus/settings/SettingsRules.h"
#include "platform/app/SystemLanguage.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/localisation/FontSettings.h"
#include "platform/localisation/Languages.h"
#include "platform/localisation/Localization.h"
#include "platform/store/KeyValueStore.h"

namespace qm {

std::optional<std::string> SavedLanguage() {
  KeyValueStore& store = Prefs::Store();
  if (!store.HasKey(PrefsNames::INTERFACE_LANGUAGE)) return std::nullopt;
  const std::string saved = store.GetString(PrefsNames::INTERFACE_LANGUAGE);
  // An unknown name counts as no choice; the stored value stays until UseLanguage overwrites it.
  if (!FindLanguage(saved)) {
    Log::Warning("settings: the saved language \"", saved, "\" is not one of the game's; choosing again");
    return std::nullopt;
  }
  return saved;
}

std::string PickStartLanguage(const std::optional<std::string>& commandLine) {
  // An unknown command-line name is passed over silently and the saved choice is tried next, then
  // the system language, then the default.
  if (commandLine && FindLanguage(*commandLine)) return *commandLine;
  if (auto saved = SavedLanguage()) return *saved;
  return LanguageNameOf(DetectSystemLanguage()).value_or(std::string(kDefaultLanguage));
}

bool UseLanguage(Engine& engine, const std::string& language) {
  // This comes first because a refused name must reach neither the store nor the font.
  if (!engine.System<Localization>().SetCurrentLanguage(language)) return false;
  Prefs::Store().SetString(PrefsNames::INTERFACE_LANGUAGE, language);
  FontSettings::SetFont(language);
  return true;
}

void ApplyStartLanguage(Engine& engine, const std::optional<std::string>& commandLine) {
  const std::string language = PickStartLanguage(commandLine);
  UseLanguage(engine, language);
  Log::Info("interface language: ", language);
}

}  // namespace qm
