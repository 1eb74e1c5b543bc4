// LanguageChoice: which interface language a run starts in and how a change is kept. The
// first start follows the desktop's locale (LANG, LC_MESSAGES...) when it is one of the nine
// languages, else English; from then on the saved choice holds. --language overrides both
// and is kept like a choice made in the settings.
#pragma once

#include <optional>
#include <string>

namespace qm {

class Engine;

// The name saved under "interface_language", if it is one of the languages.
std::optional<std::string> SavedLanguage();
std::string PickStartLanguage(const std::optional<std::string>& commandLine);
// Switches the interface to the language (every phrase label follows at once), saves it and
// picks its font. False, and nothing changes, for a name that is not one of the nine.
bool UseLanguage(Engine& engine, const std::string& language);
void ApplyStartLanguage(Engine& engine, const std::optional<std::string>& commandLine);

}  // namespace qm
