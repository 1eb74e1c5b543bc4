/*
 * Draws a camera's quads into CPU memory and copies the result onto SDL's render target. Begin
 * locks a streaming texture of the target's size, Clear or StartFromKept only note what lies under
 * the triangles, and Add queues triangles in batches. Fill or Finish then run the queue band by
 * band on the workers, and DrawnRows marks it done. Calls must stay between Begin and Finish,
 * because canvas_ and out_ point at memory that is given up when Finish unlocks the texture.
 */
#include "platform/draw/software/SoftwarePicture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/draw/Letterbox.h"

namespace qm {
namespace {

// Adding a half rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut
// to 255, so the clamped value cannot wrap.
uint8_t Channel(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

uint32_t Pack(const Vec4& colour) {
  return PackRgba(Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a));
}

}  // namespace

SoftwarePicture::SoftwarePicture(SDL_Renderer* renderer, int threads)
    : renderer_(renderer), workers_(std::make_unique<BandWorkers>(threads)) {}

SoftwarePicture::~SoftwarePicture() {
  if (upload_) SDL_DestroyTexture(upload_);
}

void SoftwarePicture::SetThreads(int threads) { workers_ = std::make_unique<BandWorkers>(threads); }

bool SoftwarePicture::Begin(bool split) {
  SDL_Texture* target = renderer_ ? SDL_GetRenderTarget(renderer_) : nullptr;
  Uint32 format = 0;
  int w = 0, h = 0;
  if (!target || SDL_QueryTexture(target, &format, nullptr, &w, &h) != 0 || format != SDL_PIXELFORMAT_RGBA32 || w <= 0 ||
      h <= 0)
    return false;
  // Compared with the previous picture's size, so this must come before width_ and height_ are
  // set. Kept pixels of another size could not be copied row by row.
  if (w != width_ || h != height_) ForgetKept();
  if (upload_ && (w != width_ || h != height_)) {
    SDL_DestroyTexture(upload_);
    upload_ = nullptr;
  }
  width_ = w;
  height_ = h;
  if (!upload_) upload_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
  void* out = nullptr;
  int pitch = 0;
  if (!upload_ || SDL_LockTexture(upload_, nullptr, &out, &pitch) != 0) return false;
  out_ = static_cast<uint8_t*>(out);
  outPitch_ = static_cast<size_t>(pitch);
  if (split) {
    pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    canvas_ = pixels_.data();
    canvasPitch_ = w;
  } else {
    // Besides freeing the memory, an empty pixels_ tells Finish that this picture cannot be split.
    pixels_ = {};
    canvas_ = reinterpret_cast<uint32_t*>(out_);
    // SDL gives the pitch in bytes while CanvasRow steps in 32-bit pixels; a row may be longer
    // than w pixels.
    canvasPitch_ = pitch / 4;
  }
  // Logical units to target pixels: a target twice the logical width gives scale_.x = 2.
  scale_ = Vec2(static_cast<float>(w), static_cast<float>(h)) / Vec2(kLogicalWidth, kLogicalHeight);
  // Texel addresses are cached for one picture only; a texture destroyed or recreated in between
  // would leave a stale pointer.
  texels_.clear();
  triangles_.clear();
  batches_.clear();
  ground_ = Ground::Drawn;  // until cleared or started from the kept picture
  return true;
}

// The ground is laid and the triangles filled band by band together with what follows, so
// a frame hands its bands to the threads once (twice with a colour split).
void SoftwarePicture::Clear(Vec4 colour) {
  // Call this before Add: triangles already queued are not dropped and would land on top of the
  // new ground.
  ground_ = Ground::Colour;
  groundColour_ = Pack(colour);
}

// Runs on several threads at once, each writing only rows [first, end). The ground goes down
// before the triangles of the same rows, since they blend over it.
void SoftwarePicture::DrawRows(int first, int end) {
  const size_t width = static_cast<size_t>(width_);
  for (int y = first; y < end; ++y) {
    if (ground_ == Ground::Colour) std::fill_n(CanvasRow(y), width_, groundColour_);
    else if (ground_ == Ground::Kept) std::memcpy(CanvasRow(y), &kept_[static_cast<size_t>(y) * width], width * 4);
  }
  if (!triangles_.empty()) FillTriangles(PixelRows{canvas_, width_, height_, canvasPitch_}, batches_, triangles_, first, end);
}

// Called after Run and not inside a band, where other bands would still be reading the lists.
void SoftwarePicture::DrawnRows() {
  ground_ = Ground::Drawn;
  triangles_.clear();
  batches_.clear();
}

const TexelRows* SoftwarePicture::TexelsOf(SDL_Texture* texture) {
  if (auto found = texels_.find(texture); found != texels_.end()) return found->second.pixels ? &found->second : nullptr;
  TexelRows rows;
  Uint32 format = 0;
  int access = 0;
  if (SDL_QueryTexture(texture, &format, &access, &rows.width, &rows.height) == 0 && format == SDL_PIXELFORMAT_RGBA32 &&
      access == SDL_TEXTUREACCESS_STREAMING) {
    // On the software renderer a streaming texture's lock hands out the texture's own
    // pixels, which keep what was last put there.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
      rows.pixels = static_cast<const uint32_t*>(pixels);
      rows.pitch = pitch / 4;
      SDL_UnlockTexture(texture);
    }
  }
  // An unreadable texture is stored too, with null pixels, so it is queried once per picture. The
  // returned address survives later insertions, because unordered_map does not move its elements.
  const TexelRows& kept = texels_.emplace(texture, rows).first->second;
  return kept.pixels ? &kept : nullptr;
}

// To be asked before Add: there, a texture that cannot be read falls back to empty TexelRows and
// the quad is filled as plain colour.
bool SoftwarePicture::CanDraw(const Quad& quad) { return !quad.region.texture || TexelsOf(quad.region.texture); }

void SoftwarePicture::Add(const Quad& quad) {
  vertices_.clear();
  if (TessellateQuad(quad, vertices_) == 0) return;
  const TexelRows* texels = quad.region.texture ? TexelsOf(quad.region.texture) : nullptr;
  const TexelRows rows = texels ? *texels : TexelRows{};
  // Only neighbours share a batch, which keeps the drawing order: with one blend, quads using
  // textures A, A, B, A make three batches.
  if (batches_.empty() || batches_.back().texture.pixels != rows.pixels || batches_.back().blend != quad.blend)
    batches_.push_back(RasterBatch{rows, quad.blend, triangles_.size(), 0});
  const float height = static_cast<float>(kLogicalHeight);
  const auto at = [&](const DrawVertex& v) {
    // Logical y grows upwards and rows grow downwards: y = height lands on row 0, and y = 0 on the
    // bottom edge, height_.
    return RasterVertex{v.position.x * scale_.x, (height - v.position.y) * scale_.y, v.uv.x, v.uv.y};
  };
  for (size_t i = 0; i + 2 < vertices_.size(); i += 3)
    triangles_.push_back(RasterTriangle{at(vertices_[i]), at(vertices_[i + 1]), at(vertices_[i + 2]), Pack(vertices_[i].color)});
  batches_.back().count = triangles_.size() - batches_.back().first;
}

void SoftwarePicture::Fill() {
  if (ground_ == Ground::Drawn && triangles_.empty()) return;
  workers_->Run(height_, [&](int first, int end) { DrawRows(first, end); });
  DrawnRows();
}

// Copies the canvas as it stands, so Fill must come first: queued triangles and an unlaid ground
// are not in it yet. The effects of Finish are not in it either and are laid on afresh each frame.
// Rows are packed, row y starting at y * width.
void SoftwarePicture::Keep(size_t quads, Vec4 clear) {
  const size_t width = static_cast<size_t>(width_);
  kept_.resize(width * static_cast<size_t>(height_));
  workers_->Run(height_, [&](int first, int end) {
    for (int y = first; y < end; ++y) std::memcpy(&kept_[static_cast<size_t>(y) * width], CanvasRow(y), width * 4);
  });
  keptQuads_ = quads;
  keptClear_ = clear;
}

bool SoftwarePicture::StartFromKept() {
  // Zero quads stands for no kept picture, as ForgetKept leaves it.
  if (keptQuads_ == 0 || kept_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) return false;
  ground_ = Ground::Kept;
  return true;
}

void SoftwarePicture::ForgetKept() {
  keptQuads_ = 0;
  kept_.clear();
  kept_.shrink_to_fit();
}

void SoftwarePicture::BakeVignette(const VignettePass& vignette) {
  if (vignette == vignetteBaked_ && vignetteWidth_ == width_ && vignetteHeight_ == height_ && !vignette_.empty()) return;
  vignette_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  vignetteClear_.assign(static_cast<size_t>(height_), {0, 0});
  const float aspect = static_cast<float>(kLogicalWidth) / kLogicalHeight;
  const uint8_t r = Channel(vignette.color.r), g = Channel(vignette.color.g), b = Channel(vignette.color.b);
  for (int y = 0; y < height_; ++y) {
    uint32_t* row = &vignette_[static_cast<size_t>(y) * static_cast<size_t>(width_)];
    for (int x = 0; x < width_; ++x) {
      const Vec2 at((x + 0.5f) / width_, (y + 0.5f) / height_);
      row[x] = PackRgba(r, g, b, Channel(VignetteOpacity(vignette, at, aspect)));
    }
    // The middle of the screen is left alone: blending there changes nothing, so it is skipped.
    int first = width_ / 2, end = width_ / 2;
    while (first > 0 && (row[first - 1] >> 24) == 0) --first;
    while (end < width_ && (row[end] >> 24) == 0) ++end;
    // Example: alphas 90 40 0 0 0 0 40 90 start from the middle, 4, and give {2, 6}, so only
    // pixels 0-1 and 6-7 are blended. If the middle itself is tinted, both ends stay there and the
    // whole row is blended.
    vignetteClear_[static_cast<size_t>(y)] = {first, end};
  }
  vignetteBaked_ = vignette;
  vignetteWidth_ = width_;
  vignetteHeight_ = height_;
}

bool SoftwarePicture::Finish(const ScreenEffects& effects) {
  const bool split = effects.splits() && !pixels_.empty();
  const bool vignette = effects.vignettes();
  if (split) splitShifts_.Prepare(effects.channelSplit, width_, height_);
  if (vignette) BakeVignette(effects.vignette);
  // True when the picture was drawn into pixels_; without a split its rows must still be copied to
  // the texture.
  const bool copy = canvas_ != reinterpret_cast<uint32_t*>(out_);
  const size_t width = static_cast<size_t>(width_);
  // The split reads rows of other bands: they must all be drawn first.
  if (split) Fill();
  workers_->Run(height_, [&](int first, int end) {
    if (split) {
      SplitChannelRows(reinterpret_cast<const uint8_t*>(pixels_.data()), out_, outPitch_, width_, height_, splitShifts_,
                       first, end);
    } else {
      DrawRows(first, end);
      if (copy)
        for (int y = first; y < end; ++y) std::memcpy(out_ + static_cast<size_t>(y) * outPitch_, CanvasRow(y), width * 4);
    }
    // The vignette comes last in each band, over the final pixels of those rows, so the split does
    // not shift it.
    if (vignette)
      for (int y = first; y < end; ++y) {
        const uint32_t* over = &vignette_[static_cast<size_t>(y) * width];
        auto* row = reinterpret_cast<uint32_t*>(out_ + static_cast<size_t>(y) * outPitch_);
        const auto [clearFrom, clearTo] = vignetteClear_[static_cast<size_t>(y)];
        BlendRowOver(over, row, clearFrom);
        BlendRowOver(over + clearTo, row + clearTo, width_ - clearTo);
      }
  });
  DrawnRows();
  // The unlock must precede the copy: it ends the writing and hands the pixels to the texture.
  SDL_UnlockTexture(upload_);
  canvas_ = nullptr;
  out_ = nullptr;
  // Without blending the copy replaces the target's pixels, alpha included, instead of mixing with
  // what was there.
  SDL_SetTextureBlendMode(upload_, SDL_BLENDMODE_NONE);
  return SDL_RenderCopy(renderer_, upload_, nullptr, nullptr) == 0;
}

}  // namespace qm
