// Text in every language the game speaks: drawn, with the right fonts, the right regional
// glyphs, joined right-to-left Persian, wrapping, caching, and fonts that are missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessDrawing.h"
#include "platform/base/Log.h"
#include "platform/draw/text/TextRenderer.h"
#include "platform/draw/text/TextShaper.h"

namespace qm::testing {
namespace {

// Checks text from font choice to texture. The TextShaper tests look at alpha bitmaps and need no
// renderer: glyph coverage, regional forms, joining, line breaks, sizes and missing files. The
// FontCatalog test covers the step from a language name to a face. The TextTextures tests draw
// through TextRenderer and check which textures it keeps, which depends on Render marking a text
// as used and EndFrame closing each frame. A Sample pairs a language name, spelled as
// FontFaceForLanguage expects it, with a line in that language.
struct Sample {
  const char* language;
  const char* text;
};
// Each text has to stay a single line, as the shaper test expects a lineCount of 1. The Persian
// one mixes both kinds of digits with a Latin word, so it also goes through the reordering of
// runs.
const Sample kSamples[] = {
    {"English", "Score 1234: Level up!"},
    {"French", "Niveau terminé, ça c'est génial"},
    {"German", "Größe: Übermäßig schön"},
    {"Italian", "Più città, perché no?"},
    {"Portuguese(Brazil)", "Ação não é difícil"},
    {"Spanish", "¡Año nuevo, señor! ¿Sí?"},
    {"Japanese", "直線のスコア 120"},
    {"ChineseSimplified", "骨头直线 分数 120"},
    {"ChineseTraditional", "骨頭直線 分數 120"},
    {"Persian", "امتیاز شما: ۱۲۰ و 45 Inkbolt"},
};

// Counts pixels more than half covered, so the faint rims of smoothed glyphs do not count as ink.
size_t Inked(const TextBitmap& bitmap) {
  size_t count = 0;
  for (uint8_t a : bitmap.alpha) count += a > 128;
  return count;
}

TEST(TextShaper, EveryLanguageDrawsWithNoMissingGlyphs) {
  TextShaper shaper;
  for (const Sample& sample : kSamples) {
    const std::optional<FontFace> face = FontFaceForLanguage(sample.language);
    ASSERT_TRUE(face) << sample.language;
    // GTEST_SKIP leaves the whole test, not just this sample.
    if (!shaper.HasFont(*face)) GTEST_SKIP() << "the fonts for " << sample.language << " are not installed";
    EXPECT_EQ(shaper.MissingGlyphs(sample.text, *face), U"") << sample.language;
    const TextBitmap bitmap = shaper.Render(sample.text, TextStyle{*face, 40});
    EXPECT_FALSE(bitmap.empty()) << sample.language;
    EXPECT_GT(Inked(bitmap), 200u) << sample.language << " drew almost nothing";
    EXPECT_EQ(bitmap.lineCount, 1) << sample.language;
    // Measure must agree exactly with the bitmap, so a layout worked out from it fits what is
    // drawn later.
    EXPECT_EQ(shaper.Measure(sample.text, TextStyle{*face, 40}), Vec2(bitmap.width, bitmap.height)) << sample.language;
  }
}

TEST(TextShaper, JapaneseAndChineseDrawTheSameCharacterInTheirOwnRegionalForms) {
  TextShaper shaper;
  for (const char* character : {"直", "骨"}) {
    const TextBitmap japanese = shaper.Render(character, TextStyle{FontFace::Japanese, 96});
    const TextBitmap simplified = shaper.Render(character, TextStyle{FontFace::ChineseSimplified, 96});
    const TextBitmap traditional = shaper.Render(character, TextStyle{FontFace::ChineseTraditional, 96});
    ASSERT_FALSE(japanese.empty());
    // The comparison goes by index, and one index means the same pixel in both bitmaps only when
    // their sizes agree.
    ASSERT_EQ(japanese.width, simplified.width);
    ASSERT_EQ(japanese.height, simplified.height);
    // The alpha bytes are widened to int before the subtraction, so a negative difference is kept
    // for abs. Only a change of more than half counts, which leaves out small shifts in edge
    // smoothing. With 2000 inked pixels, more than 100 must differ.
    const auto differing = [](const TextBitmap& a, const TextBitmap& b) {
      size_t count = 0;
      for (size_t i = 0; i < a.alpha.size() && i < b.alpha.size(); ++i) count += std::abs(a.alpha[i] - b.alpha[i]) > 128;
      return count;
    };
    EXPECT_GT(differing(japanese, simplified), Inked(japanese) / 20) << character << ": Japanese and Simplified look alike";
    EXPECT_GT(differing(japanese, traditional), Inked(japanese) / 20) << character << ": Japanese and Traditional look alike";
  }
}

TEST(TextShaper, PersianLettersJoinInsteadOfStandingAlone) {
  TextShaper shaper;
  const TextStyle persian{FontFace::Persian, 48};
  // A zero-width non-joiner between letters forces their standalone forms.
  const float joined = shaper.Measure("سلام بهتر", persian).x;
  const float apart = shaper.Measure("س\u200Cل\u200Ca\u200Cم ب\u200Cه\u200Cت\u200Cر", persian).x;
  // The margin of a tenth keeps small spacing differences from passing as joining: if the
  // standalone forms measure 200, the joined ones must stay below 180.
  EXPECT_LT(joined, apart * 0.9f) << "joined " << joined << " standalone " << apart;
}

TEST(TextShaper, LinesBreakAtNewlinesAndWrapToTheWidth) {
  TextShaper shaper;
  struct Case {
    const char* label;
    const char* text;
    TextStyle style;
    int lines;
  };
  // The third field of a style is the wrap width; left out, the text breaks only at newlines.
  const Case cases[] = {
      {"a newline", "Game Over\nBest 120", {FontFace::Latin, 40}, 2},
      {"an empty last line still counts", "one\n", {FontFace::Latin, 40}, 2},
      {"words wrap at spaces", "Flip the card to select this follower", {FontFace::Latin, 40, 300}, 3},
      {"a word longer than the width stays whole", "Unbreakableword", {FontFace::Latin, 40, 50}, 1},
      {"Chinese wraps between characters", "骨头直线骨头直线骨头直线", {FontFace::ChineseSimplified, 40, 200}, 3},
  };
  for (const Case& c : cases) {
    const TextBitmap bitmap = shaper.Render(c.text, c.style);
    EXPECT_EQ(bitmap.lineCount, c.lines) << c.label;
    // A word that cannot be broken may be wider than the limit, so the width is checked only where
    // the text did wrap.
    if (c.lines > 1 && c.style.wrapWidth > 0) {
      EXPECT_LE(bitmap.width, c.style.wrapWidth) << c.label;
    }
  }
  // Closing punctuation and the long-vowel mark never start a line: "スタート！" squeezed to
  // the width of "スタート" breaks as "スター" / "ト！", not "スタート" / "！".
  const int four = static_cast<int>(shaper.Measure("スタート", TextStyle{FontFace::Japanese, 40}).x);
  const TextBitmap start = shaper.Render("スタート！", TextStyle{FontFace::Japanese, 40, four});
  EXPECT_EQ(start.lineCount, 2);
  // Both lines are shorter than the four characters measured. Had the mark gone down alone, the
  // first line would still be as wide as four.
  EXPECT_LT(start.width, four);
  const TextBitmap two = shaper.Render("A\nB", TextStyle{FontFace::Latin, 40});
  const TextBitmap one = shaper.Render("A", TextStyle{FontFace::Latin, 40});
  // Height is the line height times the number of lines, with no extra at the top or bottom, so
  // callers can work out the height of a block.
  EXPECT_EQ(two.height, 2 * one.height);
}

// One copy of each font serves every size, so sizes asked for one after another must each
// come out as asked, and a fallback font joins only for the characters that need it.
TEST(TextShaper, SizesAskedForInTurnEachComeOutAsAskedAndMixedScriptsStillDraw) {
  TextShaper shaper;
  const TextStyle small{FontFace::Latin, 20};
  const TextStyle large{FontFace::Latin, 60};
  const TextBitmap first = shaper.Render("Settings", small);
  const TextBitmap big = shaper.Render("Settings", large);
  // The small size is asked for again after the large one, and its pixels must match exactly; a
  // size left set on the shared font would show here.
  const TextBitmap again = shaper.Render("Settings", small);
  ASSERT_FALSE(first.empty());
  EXPECT_GT(big.height, first.height * 2);
  EXPECT_EQ(again.width, first.width);
  EXPECT_EQ(again.height, first.height);
  EXPECT_EQ(again.alpha, first.alpha);
  // Latin text in the Latin face with a Japanese word in it: the CJK fallback draws the word.
  const TextBitmap mixed = shaper.Render("Go 設定", small);
  // The two Japanese characters are each about as wide as they are high, so the line more than
  // doubles. If they were dropped, little more than "Go" would be left.
  EXPECT_GT(mixed.width, shaper.Render("Go", small).width * 2);
  EXPECT_EQ(shaper.MissingGlyphs("Go 設定", FontFace::Latin), U"");
}

TEST(TextShaper, AMissingFontFallsThroughToTheNextAndNoFontDrawsNothing) {
  std::vector<std::string> warnings;
  const Log::Listener previous = Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  FontCatalog catalog = FontCatalog::Default();
  FontChain chain = catalog.Chain(FontFace::Latin);
  // The missing file goes in front of the real fonts, so the Latin chain still has something to
  // fall back on, while the Japanese chain below has nothing else. Latin is then drawn at two
  // sizes, to show that the warning comes once per file and not once per size.
  chain.fonts.insert(chain.fonts.begin(), FontFile{"/nonexistent/Handwriting.ttf", 0});
  catalog.SetChain(FontFace::Latin, chain);
  catalog.SetChain(FontFace::Japanese, FontChain{{FontFile{"/nonexistent/None.ttf", 0}}});
  {
    TextShaper shaper(catalog);
    EXPECT_FALSE(shaper.Render("Still here", TextStyle{FontFace::Latin, 32}).empty());
    EXPECT_FALSE(shaper.Render("Still here", TextStyle{FontFace::Latin, 48}).empty());
    EXPECT_TRUE(shaper.Render("何もない", TextStyle{FontFace::Japanese, 32}).empty());
    EXPECT_FALSE(shaper.HasFont(FontFace::Japanese));
  }
  // Restored before the first ASSERT, which returns from the test on failure and would leave the
  // log calling a lambda that refers to a vector already gone.
  Log::SetListener(previous);
  ASSERT_EQ(warnings.size(), 2u) << "each missing file is reported once";
  EXPECT_NE(warnings[0].find("/nonexistent/Handwriting.ttf"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("/nonexistent/None.ttf"), std::string::npos) << warnings[1];
}

TEST(FontCatalog, LanguagesShareTheFiveFacesAsTheInterfaceGroupsThem) {
  struct Case {
    const char* language;
    std::optional<FontFace> face;
  };
  // An unknown or empty language gives no face at all instead of a default, so the caller has to
  // choose one.
  const Case cases[] = {{"English", FontFace::Latin},
                        {"Spanish", FontFace::European},
                        {"German", FontFace::European},
                        {"Japanese", FontFace::Japanese},
                        {"ChineseSimplified", FontFace::ChineseSimplified},
                        {"ChineseTraditional", FontFace::ChineseTraditional},
                        {"Persian", FontFace::Persian},
                        {"Klingon", std::nullopt},
                        {"", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(FontFaceForLanguage(c.language), c.face) << c.language;
  // The paragraph direction comes with the font chain, which is why no TextStyle here has to ask
  // for right-to-left.
  EXPECT_EQ(FontCatalog::Default().Chain(FontFace::Persian).direction, ParagraphDirection::RightToLeft);
}

using TextTextures = HeadlessDrawing;

TEST_P(TextTextures, EachLanguageBecomesATextureThatDrawsInTheQuadsColour) {
  TextRenderer text(window->renderer());
  for (const Sample& sample : kSamples) {
    const RenderedText* rendered = text.Render(sample.text, TextStyle{*FontFaceForLanguage(sample.language), 56});
    ASSERT_NE(rendered, nullptr) << sample.language;
    EXPECT_NE(rendered->region.texture, nullptr) << sample.language;
    EXPECT_GT(rendered->width, 100) << sample.language;
    EXPECT_GT(rendered->height, 40) << sample.language;
  }
  const RenderedText* label = text.Render("MMMM", TextStyle{FontFace::Latin, 200});
  ASSERT_NE(label, nullptr);
  DrawList list;
  list.AddRect(label->region, Vec2(100, 1000), Vec2(100 + label->width, 1000 + label->height), kBlue);
  const RgbImage image = Draw(list);
  // Letters fill only part of their box, so 15 percent is enough to show they were drawn. Finding
  // no red at all rules out a texture whose red and blue are swapped.
  EXPECT_GT(Coverage(image, Vec2(100, 1000), Vec2(100 + label->width, 1000 + label->height), {0, 0, 255}), 0.15);
  EXPECT_EQ(Coverage(image, Vec2(100, 1000), Vec2(100 + label->width, 1000 + label->height), {255, 0, 0}), 0.0);
}

TEST_P(TextTextures, TexturesAreReusedAndLetGoWhenUnused) {
  TextRenderer text(window->renderer());
  const TextStyle style{FontFace::Latin, 40};
  const RenderedText* first = text.Render("1234", style);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(text.Render("1234", style), first);
  EXPECT_NE(text.Render("1234", TextStyle{FontFace::Latin, 41}), first) << "another size is another texture";
  // Empty text makes no texture and no cache entry, so the count below stays at the two sizes.
  EXPECT_EQ(text.Render("", style), nullptr);
  EXPECT_EQ(text.cachedCount(), 2u);
  // The loop runs kKeepFrames + 1 times, one more than an unused texture is kept. Each Render
  // makes "1234" recent again, so only size 41 grows old enough to go; the second loop draws
  // nothing and the last one goes too.
  for (uint64_t frame = 0; frame <= TextRenderer::kKeepFrames; ++frame) {
    text.Render("1234", style);  // still shown every frame
    text.EndFrame();
  }
  EXPECT_EQ(text.cachedCount(), 1u) << "the unused size was let go";
  for (uint64_t frame = 0; frame <= TextRenderer::kKeepFrames; ++frame) text.EndFrame();
  EXPECT_EQ(text.cachedCount(), 0u);
}

// Large labels, a new one each frame: the kept textures stay within the pixel budget by
// letting the least recently used go, but never one drawn in the frame still under way.
TEST_P(TextTextures, KeptTexturesStayWithinTheirBudget) {
  TextRenderer text(window->renderer());
  const TextStyle big{FontFace::Latin, 200};
  const RenderedText* kept = text.Render("Kept on screen", big);
  ASSERT_NE(kept, nullptr);
  const size_t perLabel = static_cast<size_t>(kept->width) * static_cast<size_t>(kept->height);
  // If the budget held 20 labels of this size, 28 would be drawn, so some have to be let go
  // whatever the exact sizes are.
  const size_t labels = TextRenderer::kMostPixels / perLabel + 8;  // well past the budget
  for (size_t i = 0; i < labels; ++i) {
    // Asking again before the new label marks this one as used in the current frame. The same
    // pointer must come back, so letting others go may not move the entries that stay.
    EXPECT_EQ(text.Render("Kept on screen", big), kept) << "drawn every frame, so never let go";
    ASSERT_NE(text.Render("Label " + std::to_string(i) + " of many", big), nullptr);
    text.EndFrame();
    ASSERT_LE(text.cachedPixels(), TextRenderer::kMostPixels) << "after " << i + 1 << " labels";
  }
  EXPECT_LT(text.cachedCount(), labels) << "older labels were let go";

  // In one frame, every label is in use: none may go, so the budget waits for the frame's end.
  std::vector<const RenderedText*> shown;
  for (size_t i = 0; i < labels; ++i) shown.push_back(text.Render("Shown at once " + std::to_string(i), big));
  // The second pass comes before EndFrame, while the quads of this frame may still point at these
  // textures. Getting the same pointers back shows that none was dropped and drawn again, although
  // together they exceed the budget.
  for (size_t i = 0; i < labels; ++i)
    EXPECT_EQ(text.Render("Shown at once " + std::to_string(i), big), shown[i]) << "label " << i;
  text.EndFrame();
  // The frame has ended, so its labels are free to go, and the budget must hold again even with
  // one more label added.
  text.Render("One more", big);
  EXPECT_LE(text.cachedPixels(), TextRenderer::kMostPixels);
}

QM_FOR_EACH_RENDERER(TextTextures);

}  // namespace
}  // namespace qm::testing
