/*
 * Feeds small translation texts to ParseTranslations and checks the two things it returns, the map
 * of phrases and the list of problems. A table row may expect a phrase, a problem, both (a
 * duplicate) or neither (an empty text). A separate test shows that a bad line leaves the lines
 * around it readable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/localisation/TranslationFile.h"

namespace qm::testing {
namespace {

using ::testing::HasSubstr;

struct LineCase {
  const char* name;
  std::string text;
  // When this is null the whole map must be empty, so such a row's text may not hold a good line
  // as well.
  const char* phrase;    // null: no phrase expected
  std::string expected;  // its text
  int problemLine;       // 0: no problem expected
  // Part of the message, compared only when problemLine is not 0.
  const char* problem;
};

class TranslationLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(TranslationLineTest, ReadsOrReportsTheLine) {
  const LineCase& c = GetParam();
  const TranslationFile file = ParseTranslations(c.text);
  if (c.phrase) {
    // Stops the test here if the phrase is absent; at() below would throw.
    ASSERT_TRUE(file.phrases.count(c.phrase)) << c.phrase;
    EXPECT_EQ(file.phrases.at(c.phrase), c.expected);
  } else {
    EXPECT_THAT(file.phrases, ::testing::IsEmpty());
  }
  if (c.problemLine == 0) {
    EXPECT_THAT(file.problems, ::testing::IsEmpty());
  } else {
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(file.problems[0].line, c.problemLine);
    EXPECT_THAT(file.problems[0].message, HasSubstr(c.problem));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TranslationLineTest,
    ::testing::Values(
        LineCase{"Plain", "General/OK = OK\n", "General/OK", "OK", 0, ""},
        LineCase{"SpacesInTheNameAndAroundEquals", "  Item Selection/Flip to select   =   Flip to select  ",
                 "Item Selection/Flip to select", "Flip to select", 0, ""},
        LineCase{"EqualsInsideTheText", "Math/Sum = 1 + 1 = 2", "Math/Sum", "1 + 1 = 2", 0, ""},
        LineCase{"LineBreakEscape", "Game/Two = first\\nsecond \\\\n", "Game/Two", "first\nsecond \\n", 0, ""},
        LineCase{"QuotesKeepOuterSpaces", "Game/Padded = \" x \"", "Game/Padded", " x ", 0, ""},
        LineCase{"WindowsLineEndsAndByteOrderMark", "\xEF\xBB\xBFGeneral/Yes = Ja\r\n", "General/Yes", "Ja", 0, ""},
        LineCase{"NonLatinText", "General/Yes = はい", "General/Yes", "はい", 0, ""},
        LineCase{"CommentsAndBlankLines", "# heading\n\n   # indented\nGeneral/No = Nein", "General/No", "Nein", 0, ""},
        LineCase{"EmptyTextIsNotTranslatedYet", "General/No =   ", nullptr, "", 0, ""},
        LineCase{"NoEquals", "# x\nGeneral/No Nein", nullptr, "", 2, "no \"=\""},
        LineCase{"NoPhraseName", "\n = Nein", nullptr, "", 2, "no phrase name"},
        LineCase{"BrokenUtf8", "General/No = N\xC3", nullptr, "", 1, "not valid UTF-8"},
        LineCase{"OverlongUtf8", "General/No = \xC0\xAF", nullptr, "", 1, "not valid UTF-8"},
        LineCase{"DuplicateLaterWins", "General/No = Nein\nGeneral/No = Nee", "General/No", "Nee", 2,
                 "already given on line 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranslationFile, ABadLineDoesNotSpoilTheRest) {
  const TranslationFile file = ParseTranslations("A = 1\nbroken line\nB = 2\n");
  // The comparison std::less<> is part of the map's type and has to match that of phrases for ==
  // to compile.
  EXPECT_EQ(file.phrases, (std::map<std::string, std::string, std::less<>>{{"A", "1"}, {"B", "2"}}));
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_TRUE(file.problems[0].serious);
}

}  // namespace
}  // namespace qm::testing
