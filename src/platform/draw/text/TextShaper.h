// TextShaper: lays out and rasterises text with SDL_ttf (HarfBuzz shaping) into a white
// coverage bitmap: lines split at '\n' and wrapped to a width, each line cut into runs of
// one direction, script and font (the face's fallback chain picks a font per character),
// runs placed in screen order on a shared baseline. No GPU needed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/draw/text/FontCatalog.h"

namespace qm {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  FontFace face = FontFace::Latin;
  int pixelSize = 48;      // the font's em size in pixels
  int wrapWidth = 0;       // pixels; 0 breaks lines only at '\n'
  TextAlign align = TextAlign::Left;  // of the lines within the block
  float lineSpacing = 1.0f;
  bool operator==(const TextStyle&) const = default;
};

struct TextBitmap {
  int width = 0;
  int height = 0;
  int lineCount = 0;
  int baseline = 0;            // of the first line, pixels from the top
  std::vector<uint8_t> alpha;  // width * height coverage, rows top to bottom
  bool empty() const { return width <= 0 || height <= 0; }
};

class TextShaper {
 public:
  explicit TextShaper(FontCatalog catalog = FontCatalog::Default());
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;
  ~TextShaper();

  // Empty when the text has nothing to draw or no font of the face can be opened.
  TextBitmap Render(std::string_view utf8, const TextStyle& style);
  // The size Render would produce, without rasterising.
  Vec2 Measure(std::string_view utf8, const TextStyle& style);
  // The characters of the text that no font of the face's chain has (they show as boxes).
  std::u32string MissingGlyphs(std::string_view utf8, FontFace face);
  // True when at least one font of the face's chain opens.
  bool HasFont(FontFace face, int pixelSize = 32);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qm
