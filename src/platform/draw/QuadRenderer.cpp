#include "platform/draw/QuadRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/window/Letterbox.h"

namespace qm {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_BlendMode ToSdl(BlendMode blend) {
  switch (blend) {
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
  }
  return SDL_BLENDMODE_BLEND;
}

// The vignette is smooth: on the GPU a small texture stretched over the screen is enough;
// the software renderer blits a full-size one faster than it stretches a small one.
constexpr int kVignetteShrink = 8;

}  // namespace

QuadRenderer::QuadRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) blits_ = std::string(info.name) == "software";
}

QuadRenderer::~QuadRenderer() {
  if (vignetteTexture_) SDL_DestroyTexture(vignetteTexture_);
}

Vec2 QuadRenderer::TargetSize() const {
  int w = 0, h = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  else SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

void QuadRenderer::Draw(const DrawList& list, const ScreenEffects& effects) {
  stats_ = Stats{};
  if (!renderer_) return;
  scale_ = TargetSize() / Vec2(kLogicalWidth, kLogicalHeight);
  triangles_.clear();
  batch_ = Batch{};
  bool effectsDrawn = false;
  for (size_t index : list.DrawingOrder()) {
    const Quad& quad = list[index];
    if (!effectsDrawn && quad.layer >= kScreenCanvasLayer) {
      Flush();
      DrawEffects(effects);
      effectsDrawn = true;
    }
    if (!TryBlit(quad)) AddToBatch(quad);
  }
  Flush();
  if (!effectsDrawn) DrawEffects(effects);
}

bool QuadRenderer::TryBlit(const Quad& quad) {
  // The software renderer's turned and mirrored copies are slower than its triangles.
  if (!blits_ || quad.color.a <= 0.0f || quad.flipX || quad.flipY) return false;
  const std::optional<RectPlacement> placement = AsRotatedRect(quad);
  if (!placement || placement->degrees != 0.0f || placement->mirrored) return false;
  Flush();
  Blit(quad, *placement);
  return true;
}

void QuadRenderer::AddToBatch(const Quad& quad) {
  if (batch_.count > 0 && (quad.region.texture != batch_.texture || quad.blend != batch_.blend)) Flush();
  if (batch_.count == 0) {
    batch_.texture = quad.region.texture;
    batch_.blend = quad.blend;
    batch_.first = triangles_.size();
  }
  const size_t added = TessellateQuad(quad, triangles_);
  batch_.count += added;
  if (added > 0) ++stats_.quads;
}

void QuadRenderer::Flush() {
  if (batch_.count > 0) Submit(batch_.texture, ToSdl(batch_.blend), &triangles_[batch_.first], batch_.count);
  batch_ = Batch{};
  triangles_.clear();
}

void QuadRenderer::Submit(SDL_Texture* texture, int sdlBlendMode, const DrawVertex* vertices, size_t count) {
  sdlVertices_.resize(count);
  const float height = static_cast<float>(kLogicalHeight);
  for (size_t i = 0; i < count; ++i) {
    const DrawVertex& v = vertices[i];
    SDL_Vertex& out = sdlVertices_[i];
    out.position = SDL_FPoint{v.position.x * scale_.x, (height - v.position.y) * scale_.y};
    out.color = SDL_Color{Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
    out.tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
  }
  const auto mode = static_cast<SDL_BlendMode>(sdlBlendMode);
  if (texture) SDL_SetTextureBlendMode(texture, mode);
  else SDL_SetRenderDrawBlendMode(renderer_, mode);
  if (SDL_RenderGeometry(renderer_, texture, sdlVertices_.data(), static_cast<int>(count), nullptr, 0) != 0) {
    if (stats_.failedBatches++ == 0) Log::Warning("draw: a batch of ", count, " vertices was refused: ", SDL_GetError());
  }
  ++stats_.batches;
  stats_.vertices += static_cast<int>(count);
}

void QuadRenderer::Blit(const Quad& quad, const RectPlacement& placement) {
  const Vec2 size = placement.size * scale_;
  const SDL_FRect target{placement.centre.x * scale_.x - size.x * 0.5f,
                         (kLogicalHeight - placement.centre.y) * scale_.y - size.y * 0.5f, size.x, size.y};
  const SDL_Color colour{Channel(quad.color.r), Channel(quad.color.g), Channel(quad.color.b), Channel(quad.color.a)};
  ++stats_.quads;
  ++stats_.blits;
  SDL_Texture* texture = quad.region.texture;
  if (!texture) {
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(quad.blend));
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(renderer_, &target);
    return;
  }
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  const Vec2 texels(static_cast<float>(w), static_cast<float>(h));
  const Vec2 from = quad.region.uvMin * texels, to = quad.region.uvMax * texels;
  const SDL_Rect source{static_cast<int>(std::lround(from.x)), static_cast<int>(std::lround(from.y)),
                        static_cast<int>(std::lround(to.x - from.x)), static_cast<int>(std::lround(to.y - from.y))};
  SDL_SetTextureBlendMode(texture, ToSdl(quad.blend));
  SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(texture, colour.a);
  SDL_RenderCopyF(renderer_, texture, &source, &target);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

void QuadRenderer::DrawFullScreen(SDL_Texture* texture, Vec4 color, int sdlBlendMode) {
  if (blits_) {
    const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    const auto mode = static_cast<SDL_BlendMode>(sdlBlendMode);
    if (texture) {
      SDL_SetTextureBlendMode(texture, mode);
      SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(texture, c.a);
      SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, mode);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(renderer_, nullptr);
    }
    ++stats_.blits;
    return;
  }
  Quad quad;
  quad.region.texture = texture;
  quad.corners = {Vec2(0.0f, 0.0f), Vec2(kLogicalWidth, 0.0f), Vec2(kLogicalWidth, kLogicalHeight), Vec2(0.0f, kLogicalHeight)};
  quad.color = color;
  std::vector<DrawVertex> vertices;
  TessellateQuad(quad, vertices);
  Submit(texture, sdlBlendMode, vertices.data(), vertices.size());
}

void QuadRenderer::DrawEffects(const ScreenEffects& effects) {
  const ColorCorrectionPass& grade = effects.colorCorrection;
  if (grade.enabled) {
    if (grade.multiply != Vec3(1.0f)) DrawFullScreen(nullptr, Vec4(grade.multiply, 1.0f), SDL_BLENDMODE_MOD);
    if (grade.add != Vec3(0.0f)) DrawFullScreen(nullptr, Vec4(grade.add, 1.0f), SDL_BLENDMODE_ADD);
  }
  if (effects.vignette.enabled && effects.vignette.intensity > 0.0f)
    if (SDL_Texture* texture = VignetteTexture(effects.vignette)) DrawFullScreen(texture, Vec4(1.0f), SDL_BLENDMODE_BLEND);
}

SDL_Texture* QuadRenderer::VignetteTexture(const VignettePass& vignette) {
  const Vec2 target = TargetSize();
  const int shrink = blits_ ? 1 : kVignetteShrink;
  const int width = std::max(1, static_cast<int>(target.x) / shrink);
  const int height = std::max(1, static_cast<int>(target.y) / shrink);
  int bakedWidth = 0, bakedHeight = 0;
  if (vignetteTexture_) SDL_QueryTexture(vignetteTexture_, nullptr, nullptr, &bakedWidth, &bakedHeight);
  if (vignetteTexture_ && vignette == vignetteBaked_ && bakedWidth == width && bakedHeight == height)
    return vignetteTexture_;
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
      const Vec2 at((x + 0.5f) / width, (y + 0.5f) / height);
      Uint8* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      p[0] = Channel(vignette.color.r);
      p[1] = Channel(vignette.color.g);
      p[2] = Channel(vignette.color.b);
      p[3] = Channel(VignetteOpacity(vignette, at, aspect));
    }
  }
  SDL_UpdateTexture(vignetteTexture_, nullptr, pixels.data(), width * 4);
  vignetteBaked_ = vignette;
  return vignetteTexture_;
}

}  // namespace qm
