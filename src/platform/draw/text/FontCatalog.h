// FontCatalog: which font files draw which language. Five faces follow the interface
// languages (English; the other European languages; Japanese; Simplified and Traditional
// Chinese, each with its own regional glyph forms) plus Persian for right-to-left labels.
// Each face is a chain: a character the first font lacks is drawn by the next that has it.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/draw/text/TextRuns.h"

namespace qm {

enum class FontFace { Latin, European, Japanese, ChineseSimplified, ChineseTraditional, Persian, Count };

struct FontFile {
  std::filesystem::path path;
  int faceIndex = 0;  // the face inside a collection (.ttc)
};

struct FontChain {
  std::vector<FontFile> fonts;
  ParagraphDirection direction = ParagraphDirection::Auto;
};

class FontCatalog {
 public:
  // The fonts of Debian's fonts-comic-neue, fonts-dejavu-core, fonts-noto-core and
  // fonts-noto-cjk packages.
  static FontCatalog Default();

  const FontChain& Chain(FontFace face) const { return chains_[static_cast<size_t>(face)]; }
  void SetChain(FontFace face, FontChain chain) { chains_[static_cast<size_t>(face)] = std::move(chain); }

 private:
  std::array<FontChain, static_cast<size_t>(FontFace::Count)> chains_;
};

// "English" -> Latin, "German" -> European, "Japanese" -> Japanese, "Persian" -> Persian...
// Nothing for a name it does not know.
std::optional<FontFace> FontFaceForLanguage(std::string_view language);

}  // namespace qm
