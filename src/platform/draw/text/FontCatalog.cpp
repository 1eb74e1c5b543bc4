/*
 * Builds the default font chain for each face and maps the interface's language names to faces.
 * Default only records paths and opens no file, so a font missing from the disk goes unnoticed
 * here. The order within a chain is its priority.
 */
#include "platform/draw/text/FontCatalog.h"

namespace qm {
namespace {

// Must stay above the fonts below: objects at namespace scope are initialised in order within a
// file, and their paths are built from this one.
const std::filesystem::path kFonts = "/usr/share/fonts";
// A handwritten-looking face for Latin text, as the paper world wants.
const FontFile kHand{kFonts / "opentype/comic-neue/ComicNeue-Bold.otf", 0};
const FontFile kSans{kFonts / "truetype/dejavu/DejaVuSans-Bold.ttf", 0};
const FontFile kArabic{kFonts / "truetype/noto/NotoSansArabic-Bold.ttf", 0};
// The CJK collection's faces, by region: 0 Japanese, 2 Simplified, 3 Traditional Chinese.
FontFile Cjk(int face) { return FontFile{kFonts / "opentype/noto/NotoSansCJK-Bold.ttc", face}; }

}  // namespace

FontCatalog FontCatalog::Default() {
  FontCatalog catalog;
  const FontChain latin{{kHand, kSans, Cjk(0), kArabic}, ParagraphDirection::Auto};
  catalog.SetChain(FontFace::Latin, latin);
  catalog.SetChain(FontFace::European, latin);
  catalog.SetChain(FontFace::Japanese, {{Cjk(0), kSans, kArabic}, ParagraphDirection::Auto});
  catalog.SetChain(FontFace::ChineseSimplified, {{Cjk(2), kSans, kArabic}, ParagraphDirection::Auto});
  catalog.SetChain(FontFace::ChineseTraditional, {{Cjk(3), kSans, kArabic}, ParagraphDirection::Auto});
  // The direction is set outright, as Auto could take a label that opens with a Latin word for
  // left-to-right.
  catalog.SetChain(FontFace::Persian, {{kArabic, kHand, kSans, Cjk(0)}, ParagraphDirection::RightToLeft});
  return catalog;
}

std::optional<FontFace> FontFaceForLanguage(std::string_view language) {
  struct Entry {
    std::string_view language;
    FontFace face;
  };
  static constexpr Entry kTable[] = {
      {"English", FontFace::Latin},
      {"French", FontFace::European},
      {"German", FontFace::European},
      {"Italian", FontFace::European},
      {"Portuguese(Brazil)", FontFace::European},
      {"Spanish", FontFace::European},
      {"Japanese", FontFace::Japanese},
      {"ChineseSimplified", FontFace::ChineseSimplified},
      {"ChineseTraditional", FontFace::ChineseTraditional},
      {"Persian", FontFace::Persian},
  };
  // The match is exact, case included: "german" or "Portuguese" finds nothing.
  for (const Entry& entry : kTable)
    if (entry.language == language) return entry.face;
  return std::nullopt;
}

}  // namespace qm
