/*
 * Keeps the fixed language table and searches it by exact, case-sensitive name.
 */
#include "platform/localisation/Languages.h"

#include <array>

namespace qm {
namespace {

constexpr std::array<Language, 9> kLanguages = {{
    {"English", "en"},
    {"ChineseSimplified", "zh-Hans"},
    {"ChineseTraditional", "zh-Hant"},
    {"German", "de"},
    {"Spanish", "es"},
    {"French", "fr"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Portuguese(Brazil)", "pt-BR"},
}};

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

// The pointer refers to the static table, so it stays valid and is not the caller's to free. A
// code such as "de" finds nothing.
const Language* FindLanguage(std::string_view name) {
  for (const Language& language : kLanguages)
    if (language.name == name) return &language;
  return nullptr;
}

}  // namespace qm
