// TranslationFile: reads one language's translations, a text file translators edit by hand
// (assets/translations/README.md):
//   # a comment
//   Item Selection/Flip to select = Flip to select
// The phrase name is everything before the first "=", the text everything after it, both
// trimmed; "\n" in a text is a line break. A line that cannot be read is reported and skipped;
// the rest of the file still counts.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct TranslationProblem {
  int line = 0;
  std::string message;
  bool serious = true;  // false: a duplicate, the file still means what it says
};

struct TranslationFile {
  std::map<std::string, std::string, std::less<>> phrases;
  std::vector<TranslationProblem> problems;
};

TranslationFile ParseTranslations(std::string_view text);

}  // namespace qm
