#include "platform/draw/QuadRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/draw/Letterbox.h"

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

}  // namespace

QuadRenderer::QuadRenderer(SDL_Renderer* renderer) : renderer_(renderer), effects_(renderer) {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) blits_ = std::string(info.name) == "software";
}

QuadRenderer::~QuadRenderer() = default;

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
      effects_.Draw(effects);
      effectsDrawn = true;
    }
    if (!TryBlit(quad)) AddToBatch(quad);
  }
  Flush();
  if (!effectsDrawn) effects_.Draw(effects);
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

}  // namespace qm
