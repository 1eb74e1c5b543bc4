/*
 * Turns strings into SDL textures and caches them by text and style, so a repeated text costs one
 * map lookup. Render stamps entries with frame_; EndFrame, meant to run once per frame, advances
 * it and drops texts long unused, while MakeRoom evicts the least recently used when the budget is
 * full. The cache owns the textures, and a returned pointer lasts until its entry is forgotten.
 */
#include "platform/draw/text/TextRenderer.h"

#include <SDL.h>

#include <vector>

#include "platform/base/Log.h"

namespace qm {

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontCatalog catalog)
    : renderer_(renderer), shaper_(std::move(catalog)) {}

TextRenderer::~TextRenderer() {
  // The renderer must still exist here, since SDL destroys a renderer's textures along with it.
  for (auto& [key, entry] : cache_)
    if (entry.text.region.texture) SDL_DestroyTexture(entry.text.region.texture);
}

std::string TextRenderer::Key(std::string_view utf8, const TextStyle& style) {
  std::string key = std::to_string(static_cast<int>(style.face)) + "|" + std::to_string(style.pixelSize) + "|" +
                    std::to_string(style.wrapWidth) + "|" + std::to_string(static_cast<int>(style.align)) + "|" +
                    std::to_string(style.lineSpacing) + "|";
  // The text goes last, so a "|" inside it cannot be mistaken for a separator.
  key.append(utf8);
  return key;
}

const RenderedText* TextRenderer::Render(std::string_view utf8, const TextStyle& style) {
  if (!renderer_ || utf8.empty()) return nullptr;
  const std::string key = Key(utf8, style);
  if (auto found = cache_.find(key); found != cache_.end()) {
    found->second.lastUsed = frame_;
    return &found->second.text;
  }
  const TextBitmap bitmap = shaper_.Render(utf8, style);
  if (bitmap.empty()) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!texture) {
    Log::Warning("text: no texture for a ", bitmap.width, " x ", bitmap.height, " text: ", SDL_GetError());
    return nullptr;
  }
  std::vector<Uint8> pixels(bitmap.alpha.size() * 4);
  for (size_t i = 0; i < bitmap.alpha.size(); ++i) {
    // White with the coverage as alpha, so a colour multiplied in at drawing tints the text
    // directly.
    pixels[i * 4 + 0] = pixels[i * 4 + 1] = pixels[i * 4 + 2] = 255;
    pixels[i * 4 + 3] = bitmap.alpha[i];
  }
  SDL_UpdateTexture(texture, nullptr, pixels.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

  // Done before the insertion, so the new entry cannot be evicted itself.
  MakeRoom(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
  Entry entry;
  entry.text = RenderedText{TextureRegion{texture, Vec2(0.0f), Vec2(1.0f)}, bitmap.width, bitmap.height,
                            bitmap.lineCount, bitmap.baseline};
  entry.lastUsed = frame_;
  pixels_ += static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height);
  // Map nodes do not move, so the address survives later insertions.
  return &cache_.emplace(key, entry).first->second.text;
}

void TextRenderer::MakeRoom(size_t incoming) {
  while (!cache_.empty() && (cache_.size() >= kMostTextures || pixels_ + incoming > kMostPixels)) {
    auto oldest = cache_.end();
    // Entries stamped with the current frame are passed over, as their pointers may still be in
    // use.
    for (auto it = cache_.begin(); it != cache_.end(); ++it)
      if (it->second.lastUsed < frame_ && (oldest == cache_.end() || it->second.lastUsed < oldest->second.lastUsed))
        oldest = it;
    if (oldest == cache_.end()) return;  // all drawn this frame: over budget until it ends
    Forget(oldest);
  }
}

void TextRenderer::Forget(std::map<std::string, Entry>::iterator entry) {
  if (entry->second.text.region.texture) SDL_DestroyTexture(entry->second.text.region.texture);
  // Subtracts exactly what Render added; the erase comes last because it invalidates the iterator.
  pixels_ -= static_cast<size_t>(entry->second.text.width) * static_cast<size_t>(entry->second.text.height);
  cache_.erase(entry);
}

void TextRenderer::EndFrame() {
  ++frame_;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // Taken first, because Forget erases the entry that it points to.
    auto next = std::next(it);
    if (frame_ - it->second.lastUsed > kKeepFrames) Forget(it);
    it = next;
  }
}

}  // namespace qm
