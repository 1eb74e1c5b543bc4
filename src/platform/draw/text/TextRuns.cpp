/*
 * Turns a line of code points into runs that can be shaped and placed one by one. EmbeddingLevels
 * gives each code point a bidi level, SplitRuns joins neighbours that share level and font, and
 * ToVisualOrder reorders those runs for the screen. ScriptTag and IsNeutral classify code points
 * by range alone. The functions share no state.
 */
#include "platform/draw/text/TextRuns.h"

#include <fribidi.h>

#include <algorithm>

namespace qm {

std::vector<int> EmbeddingLevels(std::u32string_view line, ParagraphDirection direction) {
  const auto length = static_cast<FriBidiStrIndex>(line.size());
  std::vector<int> levels(line.size(), 0);
  if (line.empty()) return levels;
  std::vector<FriBidiChar> chars(line.begin(), line.end());
  std::vector<FriBidiCharType> types(line.size());
  std::vector<FriBidiBracketType> brackets(line.size());
  std::vector<FriBidiLevel> resolved(line.size());
  fribidi_get_bidi_types(chars.data(), length, types.data());
  fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
  // ON lets the first strongly directional character decide. fribidi writes the direction it
  // settled on back into base, which is not read after the call.
  FriBidiParType base = direction == ParagraphDirection::RightToLeft ? FRIBIDI_PAR_RTL
                        : direction == ParagraphDirection::LeftToRight ? FRIBIDI_PAR_LTR
                                                                       : FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, resolved.data()) == 0) {
    return levels;  // out of memory in fribidi: left to right is the safe reading
  }
  for (size_t i = 0; i < line.size(); ++i) levels[i] = resolved[i];
  return levels;
}

// With one font, levels 1 1 2 2 1 give three runs: start 0 length 2, start 2 length 2, start 4
// length 1. If the lists differ in length, the excess of the longer one is ignored.
std::vector<TextRun> SplitRuns(const std::vector<int>& levels, const std::vector<int>& fonts) {
  std::vector<TextRun> runs;
  const size_t n = std::min(levels.size(), fonts.size());
  for (size_t i = 0; i < n; ++i) {
    if (!runs.empty() && runs.back().level == levels[i] && runs.back().font == fonts[i]) {
      ++runs.back().length;
    } else {
      runs.push_back(TextRun{i, 1, levels[i], fonts[i]});
    }
  }
  return runs;
}

// Runs A B C at levels 1 2 1 become C B A: level 2 reverses B alone, level 1 reverses all three.
// Text inside a run stays in logical order.
void ToVisualOrder(std::vector<TextRun>& runs) {
  if (runs.empty()) return;
  // 1000 lies above any level fribidi gives, so a line without odd levels skips the loop and keeps
  // its order.
  int highest = 0, lowestOdd = 1000;
  for (const TextRun& run : runs) {
    highest = std::max(highest, run.level);
    if (run.rightToLeft()) lowestOdd = std::min(lowestOdd, run.level);
  }
  // From the highest level down to the lowest odd one, reverse every stretch at or above it.
  for (int level = highest; level >= lowestOdd; --level) {
    size_t i = 0;
    while (i < runs.size()) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < runs.size() && runs[end].level >= level) ++end;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(end));
      i = end;
    }
  }
}

bool IsNeutral(char32_t cp) {
  // ASCII digits count as neutral too, so they do not settle a run's script.
  if (cp < 0x80) return !((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z'));
  return (cp >= 0x2000 && cp <= 0x206F)     // general punctuation and spaces
         || (cp >= 0x0300 && cp <= 0x036F)  // combining marks
         || (cp >= 0x3000 && cp <= 0x303F)  // CJK punctuation
         || (cp >= 0xFE00 && cp <= 0xFE0F)  // variation selectors
         || cp == 0x00A0 || cp == 0x200C || cp == 0x200D;
}

const char* ScriptTag(std::u32string_view run) {
  for (char32_t cp : run) {
    if (IsNeutral(cp) && cp != 0x200C && cp != 0x200D) continue;
    if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0x08A0 && cp <= 0x08FF) ||
        (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF))
      return "Arab";
    if (cp >= 0x0590 && cp <= 0x05FF) return "Hebr";
    if (cp >= 0x0370 && cp <= 0x03FF) return "Grek";
    if (cp >= 0x0400 && cp <= 0x052F) return "Cyrl";
    if (cp >= 0x3040 && cp <= 0x309F) return "Hira";
    if (cp >= 0x30A0 && cp <= 0x30FF) return "Kana";
    if ((cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF)) return "Hang";
    if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
        (cp >= 0x20000 && cp <= 0x3FFFF))
      return "Hani";
    if (cp >= 0xFF00 && cp <= 0xFFEF) return "Hani";  // full-width forms go with CJK text
    // Accented Latin letters end up here, and so does any script not listed above.
    return "Latn";
  }
  return "Zyyy";
}

}  // namespace qm
