// TextRenderer: text as textures, ready to draw as a quad. Shaping a string costs a
// fraction of a millisecond, so each distinct (text, style) is kept as a texture until it
// has gone unused for a while. Glyphs are white: the quad's colour tints them.
// A returned text stays valid until the EndFrame that lets it go (so: for the frame).
// Owns textures of its renderer: destroy it before the renderer.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/draw/TextShaper.h"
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

 private:
  struct Entry {
    RenderedText text;
    uint64_t lastUsed = 0;
  };
  static std::string Key(std::string_view utf8, const TextStyle& style);
  void Forget(std::map<std::string, Entry>::iterator entry);

  SDL_Renderer* renderer_;
  TextShaper shaper_;
  std::map<std::string, Entry> cache_;
  uint64_t frame_ = 0;
};

}  // namespace qm
