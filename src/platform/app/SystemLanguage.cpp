/*
 * Finds the system's language from the locale environment variables, ignoring case, encoding and
 * modifier. DetectSystemLanguage picks the variable, and LanguageOfLocale splits its value and
 * matches the parts; a language without a match gives Unknown.
 */
#include "platform/app/SystemLanguage.h"

#include <cstdlib>
#include <string>

namespace qm {
namespace {

// Lowers ASCII letters only, so the result does not depend on the C locale.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // "zh_TW.UTF-8" becomes "zh_tw", then language "zh" and region "tw". Without a dot or @,
  // find_first_of gives npos and substr keeps the whole name.
  const std::string name = Lower(locale.substr(0, locale.find_first_of(".@")));
  const std::string language = name.substr(0, name.find_first_of("_-"));
  const std::string region = name.size() > language.size() ? name.substr(language.size() + 1) : "";
  if (language == "en") return SystemLanguage::English;
  if (language == "fr") return SystemLanguage::French;
  if (language == "de") return SystemLanguage::German;
  if (language == "it") return SystemLanguage::Italian;
  if (language == "ja") return SystemLanguage::Japanese;
  if (language == "pt") return SystemLanguage::Portuguese;
  if (language == "es") return SystemLanguage::Spanish;
  if (language == "fa") return SystemLanguage::Persian;
  if (language == "zh") {
    // Traditional characters are written in Taiwan, Hong Kong and Macau.
    if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage DetectSystemLanguage() {
  if (const char* list = std::getenv("LANGUAGE"); list && *list) {
    const std::string_view first(list, std::string_view(list).find(':') == std::string_view::npos
                                           ? std::string_view(list).size()
                                           : std::string_view(list).find(':'));
    if (const SystemLanguage found = LanguageOfLocale(first); found != SystemLanguage::Unknown) return found;
  }
  // The first non-empty variable decides, even when its language is Unknown, whereas an
  // unrecognised LANGUAGE entry falls through to here.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return LanguageOfLocale(value);
  return SystemLanguage::Unknown;
}

}  // namespace qm
