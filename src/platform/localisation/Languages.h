// Languages: the interface languages the game is translated into, by the names the game
// compares and stores ("Portuguese(Brazil)") and the codes that name their files (pt-BR.txt).
#pragma once

#include <span>
#include <string_view>

namespace qm {

struct Language {
  std::string_view name;
  std::string_view code;
};

inline constexpr std::string_view kDefaultLanguage = "English";

std::span<const Language> Languages();
const Language* FindLanguage(std::string_view name);

}  // namespace qm
