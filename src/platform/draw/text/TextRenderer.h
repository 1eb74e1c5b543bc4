// TextRenderer: text as textures, ready to draw as a quad. Shaping a string costs a
// fraction of a millisecond, so each distinct (text, style) is kept as a texture until it
// has gone unused for a while, or until the kept textures pass a memory budget: then the
// least recently used go first (never one drawn in the current frame). Glyphs are white:
// the quad's colour tints them.
// A returned text stays valid until the EndFrame that lets it go (so: for the frame).
// Owns textures of its renderer: destroy it before the renderer.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/draw/text/TextShaper.h"
#include "platform/draw/TextureRegion.h"

namespace qm {

struct RenderedText {
  TextureRegion region;
  int width = 0;     // pixels
  int height = 0;
  int lineCount = 0;
  int baseline = 0;  // of the first line, from the top
};

class TextRenderer {
 public:
  // Textures unused for more than this many frames are let go.
  static constexpr uint64_t kKeepFrames = 600;
  static constexpr size_t kMostTextures = 512;
  // Pixels of all kept textures together (4 bytes each): 16 MB. A long session through
  // every screen and language would otherwise keep up to 512 textures of any size.
  static constexpr size_t kMostPixels = 4u * 1024u * 1024u;

  explicit TextRenderer(SDL_Renderer* renderer, FontCatalog catalog = FontCatalog::Default());
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;
  ~TextRenderer();

  // Null when there is nothing to draw (empty text, no usable font, no texture).
  const RenderedText* Render(std::string_view utf8, const TextStyle& style);
  // Call once a frame, after drawing: lets unused textures go.
  void EndFrame();

  TextShaper& shaper() { return shaper_; }
  size_t cachedCount() const { return cache_.size(); }
  size_t cachedPixels() const { return pixels_; }

 private:
  struct Entry {
    RenderedText text;
    uint64_t lastUsed = 0;
  };
  static std::string Key(std::string_view utf8, const TextStyle& style);
  void Forget(std::map<std::string, Entry>::iterator entry);
  // Lets the least recently used textures not drawn this frame go until `incoming` more
  // pixels fit the budgets.
  void MakeRoom(size_t incoming);

  SDL_Renderer* renderer_;
  TextShaper shaper_;
  std::map<std::string, Entry> cache_;
  uint64_t frame_ = 0;
  size_t pixels_ = 0;
};

}  // namespace qm
