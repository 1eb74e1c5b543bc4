/*
 * Draws UTF-8 text into one alpha bitmap with SDL_ttf. Measure and Render get the fonts for the
 * text from FontsFor, then LayOutBlock splits it at newlines, Wrap breaks paragraphs to the width,
 * and LayOut turns each line into measured runs in screen order, which Render draws. Impl keeps
 * one open copy of each font and changes its size, direction and script in place. So a font list
 * is good only until a request at another size, and a run's direction and script must be set again
 * before it is measured or drawn.
 */
#include "platform/draw/text/TextShaper.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/draw/text/Utf8.h"

namespace qm {
namespace {

constexpr int kLargestPixelSize = 512;
constexpr int kProbeSize = 32;  // the size at which a font is asked which characters it has
// In pixels, at one byte each: a 4096 x 4096 text still just fits.
constexpr size_t kLargestBitmap = 16u * 1024u * 1024u;

struct PlacedRun {
  TTF_Font* font = nullptr;
  std::string utf8;
  bool rightToLeft = false;
  const char* script = "Zyyy";
  int width = 0;
};

struct LineLayout {
  std::vector<PlacedRun> runs;
  int width = 0;
  int ascent = 0;
  int descent = 0;  // below the baseline, positive
  int skip = 0;     // distance to the next line's top
};

// Runs share fonts, so a font still carries what the run before it set. LayOut and Render both
// call this, so that a run is measured with the same shaping that draws it.
void Prepare(const PlacedRun& run) {
  TTF_SetFontDirection(run.font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(run.font, run.script);
}

// Hangul is left out, so Korean text breaks at its spaces.
bool IsIdeograph(char32_t cp) {
  return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

std::u32string TrimEnd(std::u32string text) {
  while (!text.empty() && text.back() == U' ') text.pop_back();
  return text;
}

// Japanese and Chinese never start a line with closing punctuation, a small kana or the
// long-vowel mark ("スタート！" must not leave its "！" alone below), nor end one with an
// opening bracket.
bool NoBreakBefore(char32_t cp) {
  static constexpr std::u32string_view kClosing =
      U"!),.:;?]}\u00BB\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u30FC\u309D\u309E\u30FB\u30FD\u30FE"
      U"\u3005\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9"
      U"\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u2026\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D";
  return kClosing.find(cp) != std::u32string_view::npos;
}

bool NoBreakAfter(char32_t cp) {
  static constexpr std::u32string_view kOpening = U"([{\u00AB\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B";
  return kOpening.find(cp) != std::u32string_view::npos;
}

// Pieces between places where a line may break: after spaces, and around CJK characters.
std::vector<std::u32string> BreakPieces(const std::u32string& paragraph) {
  std::vector<std::u32string> pieces;
  std::u32string piece;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    const char32_t cp = paragraph[i];
    // Of several spaces in a row only the last may break, so they stay in one piece.
    const bool nextStartsWord = i + 1 < paragraph.size() && paragraph[i + 1] != U' ';
    piece.push_back(cp);
    // A held position wins over every reason to break, spaces included: "Oui !" stays one piece.
    const bool held = NoBreakAfter(cp) || (i + 1 < paragraph.size() && NoBreakBefore(paragraph[i + 1]));
    const bool breakAfter = !held && ((cp == U' ' && nextStartsWord) || IsIdeograph(cp) ||
                                      (i + 1 < paragraph.size() && IsIdeograph(paragraph[i + 1]) && cp != U' '));
    if (breakAfter) {
      pieces.push_back(piece);
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

}  // namespace

struct TextShaper::Impl {
  FontCatalog catalog;
  std::map<std::string, TTF_Font*> opened;  // by file and face
  std::map<TTF_Font*, int> sizes;            // the pixel size each is set to now
  // Fonts that failed to open, by the same key as opened; they are not tried or logged again,
  // whatever the size.
  std::set<std::string> unavailable;
  bool ready = false;

  // The fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last, and only if
  // TTF_Init succeeded.
  ~Impl() {
    for (auto& [key, font] : opened) TTF_CloseFont(font);
    if (ready) TTF_Quit();
  }

  // One copy of each font, set to the size asked for: a CJK face costs about 14 MB of
  // memory a copy, and a label that pops in passes through a new pixel size every frame.
  TTF_Font* Open(const FontFile& file, int size) {
    const std::string id = file.path.string() + "#" + std::to_string(file.faceIndex);
    if (unavailable.count(id)) return nullptr;
    TTF_Font* font = nullptr;
    if (auto found = opened.find(id); found != opened.end()) {
      font = found->second;
    } else {
      font = TTF_OpenFontIndex(file.path.string().c_str(), size, file.faceIndex);
      if (!font) {
        Log::Warning("text: cannot open the font ", file.path.string(), " (face ", file.faceIndex, "): ", TTF_GetError(),
                     "; its characters come from the next font of the chain");
        unavailable.insert(id);
        return nullptr;
      }
      TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
      opened.emplace(id, font);
      sizes[font] = size;
    }
    // Equal sizes are skipped because a change drops the glyphs SDL_ttf has cached. After a failed
    // change the recorded size stays as it was, so the next request tries again; the font is
    // returned at its old size.
    if (sizes[font] != size && TTF_SetFontSize(font, size) == 0) sizes[font] = size;
    return font;
  }

  // Opens the whole chain whatever the text, where FontsFor stops early.
  std::vector<TTF_Font*> Fonts(FontFace face, int size) {
    std::vector<TTF_Font*> fonts;
    if (!ready) return fonts;
    for (const FontFile& file : catalog.Chain(face).fonts)
      if (TTF_Font* font = Open(file, size)) fonts.push_back(font);
    return fonts;
  }

  // The fonts of the chain this text needs, at `size`: the first that opens, and after it
  // only those that have a character none before them has. Every face's chain ends in the
  // big CJK and Arabic fonts; opening them at each label size for Latin text would cost tens
  // of megabytes for nothing. Which characters a font has does not depend on its size, so
  // one copy at kProbeSize answers that.
  std::vector<TTF_Font*> FontsFor(FontFace face, int size, std::string_view utf8) {
    std::vector<TTF_Font*> fonts;
    if (!ready) return fonts;
    // Distinct characters that no font so far has. Line ends are left out: they are not drawn, and
    // could keep the search going to the end of the chain.
    std::u32string left;
    for (char32_t cp : DecodeUtf8(utf8))
      if (cp != U'\n' && cp != U'\r' && left.find(cp) == std::u32string::npos) left.push_back(cp);
    for (const FontFile& file : catalog.Chain(face).fonts) {
      if (!fonts.empty() && left.empty()) break;
      TTF_Font* probe = Open(file, kProbeSize);
      if (!probe) continue;
      const size_t before = left.size();
      std::erase_if(left, [probe](char32_t cp) { return TTF_GlyphIsProvided32(probe, cp) != 0; });
      // The first font that opens is taken even if it has none of the characters: LayOut needs one
      // for line heights and for the boxes of missing glyphs.
      if (!fonts.empty() && left.size() == before) continue;
      // This is the same copy as probe, now set from kProbeSize to the size wanted, so probing
      // must come before it.
      if (TTF_Font* font = Open(file, size)) fonts.push_back(font);
    }
    return fonts;
  }

  // Neutral characters stay with the font before them when it has them. In "漢 字" the space keeps
  // the CJK font even if a Latin font comes first in the chain, so the line stays one run instead
  // of three.
  static std::vector<int> FontPerCharacter(std::u32string_view line, const std::vector<TTF_Font*>& fonts) {
    std::vector<int> chosen(line.size(), 0);
    int previous = -1;
    for (size_t i = 0; i < line.size(); ++i) {
      const char32_t cp = line[i];
      int pick = -1;
      if (IsNeutral(cp) && previous >= 0 && TTF_GlyphIsProvided32(fonts[static_cast<size_t>(previous)], cp)) pick = previous;
      for (size_t f = 0; pick < 0 && f < fonts.size(); ++f)
        if (TTF_GlyphIsProvided32(fonts[f], cp)) pick = static_cast<int>(f);
      if (pick < 0) pick = previous >= 0 ? previous : 0;  // nobody has it: the first font's box
      chosen[i] = previous = pick;
    }
    return chosen;
  }

  // Needs at least one font; Measure and Render return early without one. The indices in the runs
  // point into this same list.
  static LineLayout LayOut(std::u32string_view line, const std::vector<TTF_Font*>& fonts, ParagraphDirection direction,
                           float lineSpacing) {
    LineLayout layout;
    std::vector<TextRun> runs =
        SplitRuns(EmbeddingLevels(line, direction), FontPerCharacter(line, fonts));
    ToVisualOrder(runs);
    std::set<TTF_Font*> used{fonts.front()};  // an empty line still takes the first font's height
    for (const TextRun& run : runs) {
      const std::u32string_view text = line.substr(run.start, run.length);
      PlacedRun placed{fonts[static_cast<size_t>(run.font)], EncodeUtf8(text), run.rightToLeft(), ScriptTag(text), 0};
      Prepare(placed);
      int w = 0, h = 0;
      // A run that cannot be measured is left out of the line and takes no width.
      if (TTF_SizeUTF8(placed.font, placed.utf8.c_str(), &w, &h) != 0) continue;
      placed.width = w;
      layout.width += w;
      used.insert(placed.font);
      layout.runs.push_back(std::move(placed));
    }
    for (TTF_Font* font : used) {
      layout.ascent = std::max(layout.ascent, TTF_FontAscent(font));
      layout.descent = std::max(layout.descent, -TTF_FontDescent(font));
      layout.skip = std::max(layout.skip, TTF_FontLineSkip(font));
    }
    // Ascent 40, descent 12 and a font line skip of 50 give 52 at spacing 1.0 and 26 at 0.5. The
    // floor of 1 keeps the height growing even at spacing 0.
    layout.skip = std::max(1, static_cast<int>(std::max(layout.skip, layout.ascent + layout.descent) * lineSpacing));
    return layout;
  }

  std::vector<LineLayout> LayOutBlock(std::string_view utf8, const TextStyle& style, const std::vector<TTF_Font*>& fonts) {
    const ParagraphDirection direction = catalog.Chain(style.face).direction;
    std::vector<LineLayout> lines;
    const std::u32string text = DecodeUtf8(utf8);
    size_t start = 0;
    // The <= lets empty text, or text after a final newline, count as a line: "a\n" has size 2,
    // and the pass at start 2 adds an empty second line.
    while (start <= text.size()) {
      size_t end = text.find(U'\n', start);
      if (end == std::u32string::npos) end = text.size();
      std::u32string paragraph = text.substr(start, end - start);
      // Accepts "\r\n" line ends as well.
      if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.pop_back();
      for (const std::u32string& line : Wrap(paragraph, style, fonts, direction))
        lines.push_back(LayOut(line, fonts, direction, style.lineSpacing));
      start = end + 1;
    }
    return lines;
  }

  // Fills each line greedily. The whole candidate is laid out again for each piece, because joined
  // letters and run order can change the width when text is added.
  static std::vector<std::u32string> Wrap(const std::u32string& paragraph, const TextStyle& style,
                                          const std::vector<TTF_Font*>& fonts, ParagraphDirection direction) {
    if (style.wrapWidth <= 0) return {paragraph};
    std::vector<std::u32string> lines;
    std::u32string current;
    for (const std::u32string& piece : BreakPieces(paragraph)) {
      const std::u32string candidate = current + piece;
      // Trailing spaces do not count towards the width. A piece wider than wrapWidth still goes on
      // a line of its own and sticks out, since an empty line accepts any piece.
      if (!current.empty() && LayOut(TrimEnd(candidate), fonts, direction, 1.0f).width > style.wrapWidth) {
        lines.push_back(TrimEnd(current));
        current = piece;
      } else {
        current = candidate;
      }
    }
    // Also runs for an empty paragraph, which keeps blank lines in the block.
    lines.push_back(TrimEnd(current));
    return lines;
  }

  // Parts outside the bitmap are clipped; with a line spacing below 1 the last line can reach past
  // the bottom.
  static void Composite(SDL_Surface* surface, int left, int top, TextBitmap& bitmap) {
    // Blended text is ARGB8888 with straight alpha; all glyphs are white, so only alpha counts.
    for (int y = 0; y < surface->h; ++y) {
      const int by = top + y;
      if (by < 0 || by >= bitmap.height) continue;
      // Rows are pitch bytes apart, which may be more than four times the width.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < surface->w; ++x) {
        const int bx = left + x;
        if (bx < 0 || bx >= bitmap.width) continue;
        uint8_t& out = bitmap.alpha[static_cast<size_t>(by) * static_cast<size_t>(bitmap.width) + static_cast<size_t>(bx)];
        // Taking the larger value keeps earlier glyphs whole where runs or tight lines overlap.
        out = std::max<uint8_t>(out, static_cast<uint8_t>(row[x] >> 24));
      }
    }
  }
};

// If SDL_ttf does not start, ready stays false, Fonts and FontsFor return empty lists, and
// measuring and drawing give empty results.
TextShaper::TextShaper(FontCatalog catalog) : impl_(std::make_unique<Impl>()) {
  impl_->catalog = std::move(catalog);
  impl_->ready = TTF_Init() == 0;
  if (!impl_->ready) Log::Error("text: SDL_ttf cannot start: ", TTF_GetError(), "; no text will be drawn");
}

// Defined here because unique_ptr can only destroy Impl where its type is complete.
TextShaper::~TextShaper() = default;

// Lists each missing character once, in order of first appearance. With no usable font, that is
// every character except line ends.
std::u32string TextShaper::MissingGlyphs(std::string_view utf8, FontFace face) {
  std::u32string missing;
  const std::vector<TTF_Font*> fonts = impl_->Fonts(face, kProbeSize);
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (cp == U'\n' || cp == U'\r') continue;
    bool found = false;
    for (TTF_Font* font : fonts) found = found || TTF_GlyphIsProvided32(font, cp);
    if (!found && missing.find(cp) == std::u32string::npos) missing.push_back(cp);
  }
  return missing;
}

// Opens every font of the chain and leaves them open, set to pixelSize.
bool TextShaper::HasFont(FontFace face, int pixelSize) { return !impl_->Fonts(face, pixelSize).empty(); }

// Takes the same clamp, fonts and layout as Render, so the sizes agree; change both together.
Vec2 TextShaper::Measure(std::string_view utf8, const TextStyle& style) {
  const int size = std::clamp(style.pixelSize, 1, kLargestPixelSize);
  const std::vector<TTF_Font*> fonts = impl_->FontsFor(style.face, size, utf8);
  if (fonts.empty()) return Vec2(0.0f);
  int width = 0, height = 0;
  for (const LineLayout& line : impl_->LayOutBlock(utf8, style, fonts)) {
    width = std::max(width, line.width);
    height += line.skip;
  }
  return Vec2(static_cast<float>(width), static_cast<float>(height));
}

TextBitmap TextShaper::Render(std::string_view utf8, const TextStyle& style) {
  TextBitmap bitmap;
  const int size = std::clamp(style.pixelSize, 1, kLargestPixelSize);
  const std::vector<TTF_Font*> fonts = impl_->FontsFor(style.face, size, utf8);
  if (fonts.empty() || utf8.empty()) return bitmap;
  const std::vector<LineLayout> lines = impl_->LayOutBlock(utf8, style, fonts);
  for (const LineLayout& line : lines) {
    bitmap.width = std::max(bitmap.width, line.width);
    bitmap.height += line.skip;
  }
  // Text made only of newlines has height but no width. A fresh bitmap is returned so that this
  // height does not leak out.
  if (bitmap.empty()) return TextBitmap{};
  // Multiplied as size_t, since the product of two large ints could overflow.
  if (static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height) > kLargestBitmap) {
    Log::Warning("text: a ", bitmap.width, " x ", bitmap.height, " pixel text is too large to draw");
    return TextBitmap{};
  }
  bitmap.alpha.assign(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height), 0);
  bitmap.lineCount = static_cast<int>(lines.size());
  bitmap.baseline = lines.front().ascent;
  int top = 0;
  for (const LineLayout& line : lines) {
    int x = 0;
    // A 150 pixel line in a 200 pixel block starts at 25. Left alignment applies to right-to-left
    // text too.
    if (style.align == TextAlign::Center) x = (bitmap.width - line.width) / 2;
    if (style.align == TextAlign::Right) x = bitmap.width - line.width;
    for (const PlacedRun& run : line.runs) {
      Prepare(run);
      if (SDL_Surface* surface = TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
        // Puts every run on the line's baseline: with a line ascent of 40, a font with ascent 30
        // starts 10 pixels lower.
        Impl::Composite(surface, x, top + line.ascent - TTF_FontAscent(run.font), bitmap);
        SDL_FreeSurface(surface);
      }
      // Advances even when drawing failed, so the following runs keep their measured places.
      x += run.width;
    }
    top += line.skip;
  }
  return bitmap;
}

}  // namespace qm
