#include "platform/draw/QuadRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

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

// Everything that decides a quad's pixels (not its sorting keys, already reflected in the order).
bool SameLook(const Quad& a, const Quad& b) {
  return a.region.texture == b.region.texture && a.region.uvMin == b.region.uvMin && a.region.uvMax == b.region.uvMax &&
         a.corners == b.corners && a.w == b.w && a.color == b.color && a.flipX == b.flipX && a.flipY == b.flipY &&
         a.fill.method == b.fill.method && a.fill.amount == b.fill.amount && a.fill.origin == b.fill.origin &&
         a.fill.clockwise == b.fill.clockwise && a.blend == b.blend;
}

// Screen area of the quad's outline, in logical pixels.
float Area(const Quad& quad) {
  float twice = 0.0f;
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 a = quad.corners[i], b = quad.corners[(i + 1) % 4];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) * 0.5f;
}

// A kept picture takes a whole screen of memory: worth it only for leading quads that
// cover a good part of the screen between them.
bool WorthKeeping(const DrawList& list, const std::vector<size_t>& order, size_t count) {
  constexpr float kShareOfScreen = 0.25f;
  float area = 0.0f;
  for (size_t i = 0; i < count; ++i) area += Area(list[order[i]]);
  return area >= kShareOfScreen * kLogicalWidth * kLogicalHeight;
}

// SDL's software renderer copies two triangles that make an upright rectangle on the
// screen as a rectangle, from the texel at its top-left to the one at its bottom-right,
// which mirrors a picture turned a quarter instead of turning it. Whether the quad is
// such a picture: its own x axis runs straight up or down the screen, its y axis across.
// A plain colour looks the same either way.
bool TurnedAQuarterUpright(const Quad& quad) {
  if (!quad.region.texture) return false;
  constexpr float kStraight = 0.01f;  // pixels
  const Vec2 x = quad.corners[1] - quad.corners[0], y = quad.corners[3] - quad.corners[0];
  return std::abs(x.x) <= kStraight && std::abs(y.y) <= kStraight && std::abs(x.y) > kStraight &&
         std::abs(y.x) > kStraight;
}

}  // namespace

QuadRenderer::QuadRenderer(SDL_Renderer* renderer) : renderer_(renderer), effects_(renderer) {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) blits_ = std::string(info.name) == "software";
  if (blits_) byHand_ = std::make_unique<SoftwarePicture>(renderer_);
}

QuadRenderer::~QuadRenderer() = default;

size_t QuadRenderer::keptLayerQuads() const { return byHand_ ? byHand_->keptQuads() : 0; }

void QuadRenderer::SetDrawThreads(int threads) {
  if (byHand_) byHand_->SetThreads(threads);
}

Vec2 QuadRenderer::TargetSize() const {
  int w = 0, h = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  else SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

void QuadRenderer::Draw(const DrawList& list, const ScreenEffects& effects) {
  stats_ = Stats{};
  const std::optional<Vec4> cleared = std::exchange(clearedTo_, std::nullopt);
  if (!renderer_) return;
  scale_ = TargetSize() / Vec2(kLogicalWidth, kLogicalHeight);
  triangles_.clear();
  batch_ = Batch{};
  const std::vector<size_t> order = list.DrawingOrder();
  bool effectsDrawn = false;
  const size_t drawn = byHand_ && cleared ? DrawByHand(list, order, effects, *cleared, effectsDrawn) : 0;
  // On the GPU a picture to be split is drawn straight into the split's own copy, over the
  // same clear, which saves copying the whole target aside.
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
  SDL_Texture* canvas = nullptr;
  if (!byHand_ && cleared && target && effects.splits()) canvas = effects_.SplitCanvas();
  if (canvas) {
    SDL_SetRenderTarget(renderer_, canvas);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(cleared->r), Channel(cleared->g), Channel(cleared->b), Channel(cleared->a));
    SDL_RenderClear(renderer_);
  }
  const auto drawEffects = [&] {
    Flush();
    if (canvas) SDL_SetRenderTarget(renderer_, target);
    effects_.Draw(effects, canvas);
    effectsDrawn = true;
  };
  for (size_t i = drawn; i < order.size(); ++i) {
    const Quad& quad = list[order[i]];
    if (!effectsDrawn && quad.layer >= kScreenCanvasLayer) drawEffects();
    DrawQuad(quad);
  }
  Flush();
  if (!effectsDrawn) drawEffects();
}

void QuadRenderer::DrawQuad(const Quad& quad) {
  if (!TryBlit(quad)) AddToBatch(quad);
}

size_t QuadRenderer::DrawByHand(const DrawList& list, const std::vector<size_t>& order, const ScreenEffects& effects,
                                Vec4 clear, bool& effectsDrawn) {
  SoftwarePicture& picture = *byHand_;
  // Nothing to gain when the very first quad goes to SDL (the upright paper of a flat camera).
  if (order.empty() || list[order[0]].layer >= kScreenCanvasLayer || BlitPlacement(list[order[0]])) return 0;
  if (!picture.Begin(effects.splits() && !effects.colorCorrection.enabled)) return 0;
  size_t next = StartStillLayer(list, order, clear);
  for (; next < order.size(); ++next) {
    const Quad& quad = list[order[next]];
    if (quad.layer >= kScreenCanvasLayer || !DrawableByHand(quad)) break;
    picture.Add(quad);
  }
  picture.Fill();
  stats_.byHand = static_cast<int>(next);
  stats_.quads += static_cast<int>(next);
  // The effects go on here when the picture's own quads are all drawn, unless a grade
  // must go between the split and the vignette.
  const bool withEffects = (next == order.size() || list[order[next]].layer >= kScreenCanvasLayer) &&
                           !effects.colorCorrection.enabled;
  if (!picture.Finish(withEffects ? effects : ScreenEffects{})) {
    Log::Warning("draw: the picture drawn by hand cannot be put back: ", SDL_GetError());
    picture.ForgetKept();
    stats_ = Stats{};
    return 0;
  }
  if (withEffects) {
    effects_.NoteDrawnElsewhere(effects);
    effectsDrawn = true;
  }
  return next;
}

// Upright rectangles are blitted by SDL, with its own filtering; the hand-drawn picture
// fills triangles as SDL fills them, so it leaves those to SDL.
bool QuadRenderer::DrawableByHand(const Quad& quad) { return !BlitPlacement(quad) && byHand_->CanDraw(quad); }

size_t QuadRenderer::StartStillLayer(const DrawList& list, const std::vector<size_t>& order, Vec4 clear) {
  SoftwarePicture& picture = *byHand_;
  size_t leading = 0;
  while (leading < order.size() && list[order[leading]].layer == kWorldLayer && DrawableByHand(list[order[leading]]))
    ++leading;
  size_t same = 0;
  while (same < std::min(leading, previousLeading_.size()) && SameLook(list[order[same]], previousLeading_[same]))
    ++same;
  previousLeading_.clear();
  for (size_t i = 0; i < leading; ++i) previousLeading_.push_back(list[order[i]]);
  // The kept picture holds quads that matched every frame since it was made, over the same clear.
  const size_t kept = picture.keptQuads();
  if (kept > 0 && kept <= same && picture.keptClear() == clear && picture.StartFromKept()) {
    stats_.keptQuads = static_cast<int>(kept);
    return kept;
  }
  picture.ForgetKept();
  picture.Clear(clear);
  if (same == 0 || !WorthKeeping(list, order, same)) return 0;
  for (size_t i = 0; i < same; ++i) picture.Add(list[order[i]]);
  picture.Fill();
  picture.Keep(same, clear);
  stats_.keptLayerMade = true;
  return same;
}

std::optional<RectPlacement> QuadRenderer::BlitPlacement(const Quad& quad) const {
  // The software renderer's turned and mirrored copies are slower than its triangles.
  if (!blits_ || quad.color.a <= 0.0f || quad.flipX || quad.flipY) return std::nullopt;
  std::optional<RectPlacement> placement = AsRotatedRect(quad);
  if (!placement || placement->degrees != 0.0f || placement->mirrored) return std::nullopt;
  return placement;
}

bool QuadRenderer::TryBlit(const Quad& quad) {
  const std::optional<RectPlacement> placement = BlitPlacement(quad);
  if (!placement) return false;
  Flush();
  Blit(quad, *placement);
  return true;
}

void QuadRenderer::AddToBatch(const Quad& quad) {
  if (blits_ && TurnedAQuarterUpright(quad)) {
    SubmitTriangleByTriangle(quad);
    return;
  }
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

// One triangle a call is never taken for a rectangle: SDL fills it as a triangle.
void QuadRenderer::SubmitTriangleByTriangle(const Quad& quad) {
  Flush();
  if (TessellateQuad(quad, triangles_) == 0) return;
  ++stats_.quads;
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3)
    Submit(quad.region.texture, ToSdl(quad.blend), &triangles_[i], 3);
  triangles_.clear();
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
