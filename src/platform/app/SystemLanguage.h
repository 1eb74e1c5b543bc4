// SystemLanguage: the language the player's system is set to, as the game's settings
// understand it (they map it onto one of the interface languages).
#pragma once

#include <string_view>

namespace qm {

enum class SystemLanguage {
  Unknown,
  English,
  French,
  German,
  Italian,
  Japanese,
  Portuguese,
  Spanish,
  ChineseSimplified,
  ChineseTraditional,
  Persian,
};

// From a POSIX locale name such as "de_DE.UTF-8", "pt_BR", "zh_TW" or "C".
SystemLanguage LanguageOfLocale(std::string_view locale);
// From the environment: LANGUAGE's first entry, else LC_ALL, LC_MESSAGES, LANG.
SystemLanguage DetectSystemLanguage();

}  // namespace qm
