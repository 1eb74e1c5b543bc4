/*
 * Lays a camera's colour split, grade and vignette over the current render target, in that order,
 * so each pass works on what the one before left there. The GPU splits by drawing a copy of the
 * picture back through warped meshes; the software renderer changes the pixels in memory and puts
 * them back. Textures, pixel buffers and mesh storage are kept between frames, and textures are
 * made again when the target's size no longer fits. A pass that fails logs a warning and the
 * picture goes on.
 */
#include "platform/draw/ScreenEffectRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/base/Log.h"
#include "platform/draw/Letterbox.h"

namespace qm {
namespace {

// Clamped first, since converting a float outside the byte range is undefined; the added half
// rounds to nearest, so 0.5 gives 127.5 + 0.5 = 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The vignette is smooth: on the GPU a small texture stretched over the screen is enough;
// the software renderer blits a full-size one faster than it stretches a small one.
constexpr int kVignetteShrink = 8;

// The colour split's mesh: the split grows smoothly, so a coarse grid follows it to well
// under a pixel.
constexpr int kSplitColumns = 12;
constexpr int kSplitRows = 20;

}  // namespace

// A null renderer or a failed query leaves software_ false, which selects the GPU paths.
ScreenEffectRenderer::ScreenEffectRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name)
    software_ = std::string(info.name) == "software";
}

// SDL frees a renderer's textures along with it, so this object must go before the renderer does.
ScreenEffectRenderer::~ScreenEffectRenderer() {
  for (SDL_Texture* texture : {pictureCopy_, pixelTexture_, vignetteTexture_})
    if (texture) SDL_DestroyTexture(texture);
}

// Hands out the same texture DrawChannelSplit would copy into. It still holds its old picture, and
// a later change of target size or format destroys it, so ask again each frame.
SDL_Texture* ScreenEffectRenderer::SplitCanvas() {
  SDL_Texture* target = renderer_ && !software_ ? SDL_GetRenderTarget(renderer_) : nullptr;
  if (!target) return nullptr;
  Uint32 format = 0;
  SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
  return Scratch(pictureCopy_, SDL_TEXTUREACCESS_TARGET, format);
}

// A picture in `drawnInto` reaches the target only through the split, so pass it only when the
// effects split. The real target must be current again by then, because sizes are read from it.
void ScreenEffectRenderer::Draw(const ScreenEffects& effects, SDL_Texture* drawnInto) {
  stats_ = Stats{};
  if (!renderer_) return;
  if (effects.splits()) DrawChannelSplit(effects.channelSplit, drawnInto);
  if (effects.colorCorrection.enabled) DrawGrade(effects.colorCorrection);
  if (effects.vignettes()) {
    if (SDL_Texture* texture = VignetteTexture(effects.vignette)) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
      stats_.vignette = true;
    }
  }
}

// Clears the last Draw's results first; the grade flags stay false because only the split and
// vignette are reported here.
void ScreenEffectRenderer::NoteDrawnElsewhere(const ScreenEffects& effects) {
  stats_ = Stats{};
  stats_.split = effects.splits();
  stats_.vignette = effects.vignettes();
}

void ScreenEffectRenderer::Size(int& width, int& height) const {
  width = height = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
  else SDL_GetRendererOutputSize(renderer_, &width, &height);
}

// The failures of one effect share a flag, so only the first of them is logged.
void ScreenEffectRenderer::WarnOnce(bool& warned, const char* what) {
  if (warned) return;
  warned = true;
  Log::Warning("draw: ", what, " (", SDL_GetError(), "); the picture goes on without it");
}

// Takes the caller's pointer by reference: a remade texture replaces it and older copies of the
// pointer dangle. A failed creation leaves null, so the next call tries again.
SDL_Texture* ScreenEffectRenderer::Scratch(SDL_Texture*& texture, int access, uint32_t format) {
  int width = 0, height = 0;
  Size(width, height);
  if (texture) {
    int w = 0, h = 0, a = 0;
    Uint32 f = 0;
    SDL_QueryTexture(texture, &f, &a, &w, &h);
    if (w == width && h == height && a == access && f == format) return texture;
    SDL_DestroyTexture(texture);
  }
  texture = SDL_CreateTexture(renderer_, format, access, width, height);
  return texture;
}

void ScreenEffectRenderer::DrawChannelSplit(const ChannelSplitPass& split, SDL_Texture* drawnInto) {
  // The software renderer modulates and adds pixels slowly; moving the channels by hand
  // over the read-back picture is many times faster there.
  if (software_) {
    DrawChannelSplitByPixels(split);
    return;
  }
  // The split has to read the picture as a texture, which the window itself cannot be.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (!target) {
    WarnOnce(warnedSplit_, "no colour split straight onto the window");
    return;
  }
  SDL_Texture* copy = drawnInto;
  if (!copy) {
    Uint32 format = 0;
    SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
    copy = Scratch(pictureCopy_, SDL_TEXTUREACCESS_TARGET, format);
    if (!copy) {
      WarnOnce(warnedSplit_, "no colour split: no copy of the picture can be made");
      return;
    }
    // Without blending the copy replaces last frame's picture, alpha included, instead of mixing
    // with it. The target's own mode is put back afterwards for whoever draws that texture next.
    SDL_BlendMode targetBlend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(target, &targetBlend);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, target, nullptr, nullptr);
    SDL_SetTextureBlendMode(target, targetBlend);
    SDL_SetRenderTarget(renderer_, target);
  }

  // Green alone in place, then red read from further out and blue from further in added.
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
  // Overwriting with green alone clears red and blue, ready for adding: (200, 100, 50) becomes (0,
  // 100, 0), and where the shift is zero the two meshes bring back 200 and 50.
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(copy, 0, 255, 0);
  SDL_RenderCopy(renderer_, copy, nullptr, nullptr);
  // From here the vertex colours choose the channel; the kept texture must not carry the green
  // tint into later use.
  SDL_SetTextureColorMod(copy, 255, 255, 255);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_ADD);
  DrawSplitChannel(copy, split, 1.0f, 255, 0, 0);
  DrawSplitChannel(copy, split, -1.0f, 0, 0, 255);
  stats_.split = true;
}

void ScreenEffectRenderer::DrawSplitChannel(SDL_Texture* picture, const ChannelSplitPass& split, float direction,
                                            uint8_t r, uint8_t g, uint8_t b) {
  int width = 0, height = 0;
  Size(width, height);
  std::vector<SDL_Vertex>& vertices = splitVertices_;
  vertices.clear();
  for (int row = 0; row <= kSplitRows; ++row) {
    for (int column = 0; column <= kSplitColumns; ++column) {
      const Vec2 at(static_cast<float>(column) / kSplitColumns, static_cast<float>(row) / kSplitRows);
      // The mesh stays put and only the place it reads from moves. Clamping keeps that inside the
      // picture: 1.01 reads the edge at 1.
      const Vec2 read = glm::clamp(at + direction * RedChannelOffset(split, at), Vec2(0.0f), Vec2(1.0f));
      vertices.push_back(SDL_Vertex{SDL_FPoint{at.x * width, at.y * height}, SDL_Color{r, g, b, 255},
                                    SDL_FPoint{read.x, read.y}});
    }
  }
  std::vector<int>& indices = splitIndices_;
  // The triangles depend only on the grid constants, so they are built once and serve both
  // channels.
  if (indices.empty()) {
    for (int row = 0; row < kSplitRows; ++row) {
      for (int column = 0; column < kSplitColumns; ++column) {
        // Vertices lie row by row, 13 to a row: row 1, column 2 is vertex 15 with 28 below it,
        // giving triangles 15, 16, 28 and 16, 29, 28.
        const int corner = row * (kSplitColumns + 1) + column;
        const int below = corner + kSplitColumns + 1;
        for (int index : {corner, corner + 1, below, corner + 1, below + 1, below}) indices.push_back(index);
      }
    }
  }
  if (SDL_RenderGeometry(renderer_, picture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                         static_cast<int>(indices.size())) != 0)
    WarnOnce(warnedSplit_, "the colour split was refused");
}

void ScreenEffectRenderer::DrawChannelSplitByPixels(const ChannelSplitPass& split) {
  int width = 0, height = 0;
  Size(width, height);
  if (!ReadBack(width, height)) {
    WarnOnce(warnedSplit_, "no colour split: the picture cannot be read back");
    return;
  }
  // A separate output buffer, because a channel is read from other pixels, which must still be
  // unsplit.
  splitPixels_.resize(pixels_.size());
  SplitChannels(split, pixels_.data(), splitPixels_.data(), width, height, splitShifts_);
  if (!PutBack(splitPixels_, width)) WarnOnce(warnedSplit_, "no colour split: the split picture cannot be put back");
  stats_.split = true;
}

// Width and height must be the current target's, as the null rectangle reads the whole of it.
// RGBA32 means bytes in R, G, B, A order on any machine.
bool ScreenEffectRenderer::ReadBack(int width, int height) {
  pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), width * 4) == 0;
}

// The texture takes its size from the current target, so `pixels` must have that size too.
bool ScreenEffectRenderer::PutBack(const std::vector<uint8_t>& pixels, int width) {
  SDL_Texture* texture = Scratch(pixelTexture_, SDL_TEXTUREACCESS_STREAMING, SDL_PIXELFORMAT_RGBA32);
  if (!texture || SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4) != 0) return false;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
  return true;
}

void ScreenEffectRenderer::DrawGrade(const ColorCorrectionPass& grade) {
  if (!grade.DrawableByBlending()) {
    DrawGradeByPixels(grade);
    return;
  }
  // Gain before offset: 0.5 with gain 0.8 and offset 0.1 gives 0.4 + 0.1 = 0.5, while the other
  // order gives 0.48. FillScreen clamps to 0..1, so larger gains or negative offsets cannot be
  // drawn this way.
  if (grade.gains() != Vec3(1.0f)) FillScreen(grade.gains(), SDL_BLENDMODE_MOD);
  if (grade.offset != Vec3(0.0f)) FillScreen(grade.offset, SDL_BLENDMODE_ADD);
  stats_.gradedByBlending = true;
}

void ScreenEffectRenderer::DrawGradeByPixels(const ColorCorrectionPass& grade) {
  int width = 0, height = 0;
  Size(width, height);
  if (!ReadBack(width, height)) {
    WarnOnce(warnedGrade_, "no colour grade: the picture cannot be read back");
    return;
  }
  // Graded in place, since the read-back buffer is not needed afterwards.
  GradePixels(grade, pixels_.data(), static_cast<size_t>(width) * static_cast<size_t>(height));
  if (!PutBack(pixels_, width)) {
    WarnOnce(warnedGrade_, "no colour grade: the graded picture cannot be put back");
    return;
  }
  stats_.gradedByPixels = true;
}

// Leaves its blend mode and draw colour set on the renderer. Alpha is 255 because additive
// blending scales the colour by it.
void ScreenEffectRenderer::FillScreen(Vec3 colour, int sdlBlendMode) {
  SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(sdlBlendMode));
  SDL_SetRenderDrawColor(renderer_, Channel(colour.r), Channel(colour.g), Channel(colour.b), 255);
  SDL_RenderFillRect(renderer_, nullptr);
}

SDL_Texture* ScreenEffectRenderer::VignetteTexture(const VignettePass& vignette) {
  int targetWidth = 0, targetHeight = 0;
  Size(targetWidth, targetHeight);
  const int shrink = software_ ? 1 : kVignetteShrink;
  // A 1080 x 1920 target gives 135 x 240 on the GPU; the minimum of 1 keeps a tiny target from
  // asking for an empty texture.
  const int width = std::max(1, targetWidth / shrink);
  const int height = std::max(1, targetHeight / shrink);
  int bakedWidth = 0, bakedHeight = 0;
  if (vignetteTexture_) SDL_QueryTexture(vignetteTexture_, nullptr, nullptr, &bakedWidth, &bakedHeight);
  if (vignetteTexture_ && vignette == vignetteBaked_ && bakedWidth == width && bakedHeight == height)
    return vignetteTexture_;
  // When only the settings changed, the texture is kept and its pixels are baked again below.
  if (vignetteTexture_ && (bakedWidth != width || bakedHeight != height)) {
    SDL_DestroyTexture(vignetteTexture_);
    vignetteTexture_ = nullptr;
  }
  if (!vignetteTexture_) {
    vignetteTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!vignetteTexture_) {
      Log::Warning("draw: no vignette (", SDL_GetError(), ")");
      return nullptr;
    }
    SDL_SetTextureScaleMode(vignetteTexture_, SDL_ScaleModeLinear);
  }
  std::vector<Uint8> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  const float aspect = static_cast<float>(kLogicalWidth) / kLogicalHeight;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Sampled at pixel centres, which keeps the two sides alike: four pixels across lie at
      // 0.125, 0.375, 0.625 and 0.875.
      const Vec2 at((x + 0.5f) / width, (y + 0.5f) / height);
      Uint8* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      p[0] = Channel(vignette.color.r);
      p[1] = Channel(vignette.color.g);
      p[2] = Channel(vignette.color.b);
      // The colour is the same throughout; only the alpha shapes the vignette.
      p[3] = Channel(VignetteOpacity(vignette, at, aspect));
    }
  }
  SDL_UpdateTexture(vignetteTexture_, nullptr, pixels.data(), width * 4);
  vignetteBaked_ = vignette;
  return vignetteTexture_;
}

}  // namespace qm
