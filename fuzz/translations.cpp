// Fuzz target for translation files (hand-edited text) and the formatting applied to the
// texts read from them: parsing never crashes, and every text can be filled in.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/localisation/TextFormat.h"
#include "platform/localisation/TranslationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const qm::TranslationFile file = qm::ParseTranslations(text);
  for (const qm::TranslationProblem& problem : file.problems)
    if (problem.line < 1) __builtin_trap();
  for (const auto& [phrase, translation] : file.phrases) {
    if (phrase.empty()) __builtin_trap();
    const std::string filled = qm::ReplaceAll(translation, "NNNN", "12");
    qm::Format(filled, 7, "coins", 1.5);
  }
  return 0;
}
