// TextRuns: splits one line of text into the pieces a shaper can take whole: one
// direction, one script, one font each, and puts them in the order they appear on screen.
// Directions come from fribidi (the Unicode bidirectional algorithm), so digits and Latin
// words inside Persian read left to right while the sentence reads right to left.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

enum class ParagraphDirection { Auto, LeftToRight, RightToLeft };

struct TextRun {
  size_t start = 0;   // in the line's code points, logical order
  size_t length = 0;
  int level = 0;      // bidi embedding level: odd reads right to left
  int font = 0;       // index into the caller's font chain
  bool rightToLeft() const { return (level & 1) != 0; }
};

// One embedding level per code point.
std::vector<int> EmbeddingLevels(std::u32string_view line, ParagraphDirection direction);

// Runs of equal level and font, in logical order. `fonts` has one entry per code point.
std::vector<TextRun> SplitRuns(const std::vector<int>& levels, const std::vector<int>& fonts);

// Logical to visual (left to right on screen) order of runs: rule L2 of the algorithm.
void ToVisualOrder(std::vector<TextRun>& runs);

// The ISO 15924 tag the shaper needs for a run ("Arab", "Latn", "Hani"...): the script of
// its first letter, or "Zyyy" (common) for digits and punctuation alone.
const char* ScriptTag(std::u32string_view run);

// A code point that takes the script and font of what surrounds it (spaces, marks...).
bool IsNeutral(char32_t cp);

}  // namespace qm
