// Splitting a line into shaper runs: directions by the bidi algorithm, screen order,
// scripts, and the UTF-8 underneath.
#include <gtest/gtest.h>

#include "platform/draw/text/TextRuns.h"
#include "platform/draw/text/Utf8.h"

namespace qm {
namespace {

// Checks how a line of text is cut into runs for the shaper and in what order the runs appear on
// screen. Visual takes the same path for each case: decode the UTF-8, find the embedding levels,
// split by level and font, then reorder. VisualRun keeps the parts of a run that the tests
// compare. The script tags and the UTF-8 decoding that all this rests on are tested separately.
struct VisualRun {
  size_t start;
  size_t length;
  bool rightToLeft;
  bool operator==(const VisualRun&) const = default;
};

// Starts and lengths count code points, not bytes, and fonts needs one index per code point. An
// empty list stands for one font throughout, so only direction splits the line.
std::vector<VisualRun> Visual(std::string_view utf8, ParagraphDirection direction, std::vector<int> fonts = {}) {
  const std::u32string line = DecodeUtf8(utf8);
  if (fonts.empty()) fonts.assign(line.size(), 0);
  std::vector<TextRun> runs = SplitRuns(EmbeddingLevels(line, direction), fonts);
  ToVisualOrder(runs);
  std::vector<VisualRun> out;
  for (const TextRun& run : runs) out.push_back({run.start, run.length, run.rightToLeft()});
  return out;
}

TEST(TextRuns, DigitsAndLatinInsideRightToLeftTextKeepTheirOwnOrder) {
  struct Case {
    const char* label;
    const char* text;
    ParagraphDirection direction;
    std::vector<VisualRun> leftToRight;  // as they appear on screen
  };
  // Runs are listed from the left of the screen. In the first Persian case the spaces belong to
  // the right-to-left text, giving 0..4, 5..7 and 8..12 in reading order, so the run starting at 8
  // is leftmost.
  const Case cases[] = {
      {"plain English", "Score 120", ParagraphDirection::Auto, {{0, 9, false}}},
      {"Persian with a number: the words swap sides, the number reads left to right",
       "سلام 123 دنیا", ParagraphDirection::RightToLeft, {{8, 5, true}, {5, 3, false}, {0, 5, true}}},
      {"Persian digits are numbers too", "امتیاز ۱۲۰", ParagraphDirection::RightToLeft, {{7, 3, false}, {0, 7, true}}},
      {"a Latin word inside Persian", "بازی Inkbolt خوب", ParagraphDirection::RightToLeft,
       {{12, 4, true}, {5, 7, false}, {0, 5, true}}},
      {"Persian inside an English sentence", "I said سلام now", ParagraphDirection::Auto,
       {{0, 7, false}, {7, 4, true}, {11, 4, false}}},
      {"auto direction follows the first strong letter", "سلام", ParagraphDirection::Auto, {{0, 4, true}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Visual(c.text, c.direction), c.leftToRight) << c.label;
}

TEST(TextRuns, AFontChangeSplitsARunAndRightToLeftPiecesSwapOnScreen) {
  // Four Persian letters, the last two from a fallback font.
  EXPECT_EQ(Visual("سلام", ParagraphDirection::RightToLeft, {0, 0, 1, 1}),
            (std::vector<VisualRun>{{2, 2, true}, {0, 2, true}}));
  // Left-to-right pieces keep their order, and the c is a run of its own although it returns to
  // the first font.
  EXPECT_EQ(Visual("ab直c", ParagraphDirection::Auto, {0, 0, 1, 0}),
            (std::vector<VisualRun>{{0, 2, false}, {2, 1, false}, {3, 1, false}}));
}

TEST(TextRuns, EachRunNamesTheScriptOfItsFirstLetter) {
  struct Case {
    const char* text;
    std::string script;
  };
  // Leading spaces are passed over, Persian digits count as Arabic script, and text with no letter
  // of any script gives Zyyy, the code for common characters.
  const Case cases[] = {{"Hello", "Latn"}, {"  Été", "Latn"}, {"سلام", "Arab"}, {"۱۲۳", "Arab"},
                        {"直線", "Hani"}, {"すこあ", "Hira"}, {"スコア", "Kana"}, {"123 !", "Zyyy"},
                        {"Привет", "Cyrl"}, {"한국", "Hang"}};
  for (const Case& c : cases) EXPECT_EQ(ScriptTag(DecodeUtf8(c.text)), c.script) << c.text;
}

TEST(Utf8, RoundTripsAndTurnsBrokenBytesIntoReplacementCharacters) {
  for (const char* text : {"", "plain", "Größe", "直骨", "سلام ۱۲۳", "\xF0\x9F\x98\x80"}) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
  }
  EXPECT_EQ(DecodeUtf8("G\xC3\xB6"), U"Gö");
  struct Case {
    std::string bytes;
    std::u32string decoded;
  };
  // Each byte that cannot be used becomes one U+FFFD, and decoding goes on at the next byte: after
  // E6 97 the x survives. The literal "a\xFF" "b" is in two parts because b is a hex digit and
  // would be read as part of the escape.
  const Case broken[] = {
      {"a\xFF" "b", U"a\uFFFDb"},          // not a lead byte
      {"\xC3", U"\uFFFD"},                 // cut short at the end
      {"\xE6\x97" "x", U"\uFFFD\uFFFDx"},  // cut short before another character
      {"\xC0\xAF", U"\uFFFD\uFFFD"},       // overlong slash
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a lone surrogate
  };
  for (const Case& c : broken) EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded);
}

}  // namespace
}  // namespace qm
