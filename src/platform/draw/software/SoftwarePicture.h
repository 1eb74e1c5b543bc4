// SoftwarePicture: a camera's picture drawn by hand for the software renderer. SDL's
// software renderer fills triangles pixel by pixel through a general routine (about 20 ns
// a pixel: the paper seen in perspective alone took ~45 ms); here the quads are filled by
// SoftwareRaster into pixels of our own, in bands across a few threads, the colour split
// and the vignette are laid on in the same pass, and the result goes onto the renderer's
// target in one copy. The leading quads that stayed the same (the paper and the ground
// line under a still camera) are kept as a ready picture and copied instead of filled.
//
// Only quads whose pixels can be read are drawn here: plain colours and the sprite
// atlas's pages (streaming textures on this renderer, whose lock gives their pixels).
// Texts are not, nor upright rectangles (SDL blits those, filtered its own way);
// QuadRenderer draws the rest of a list the usual way from the first such quad.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/draw/DrawList.h"
#include "platform/draw/QuadTessellator.h"
#include "platform/draw/ScreenEffects.h"
#include "platform/draw/software/BandWorkers.h"
#include "platform/draw/software/SoftwareRaster.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qm {

class SoftwarePicture {
 public:
  explicit SoftwarePicture(SDL_Renderer* renderer, int threads = 0);
  SoftwarePicture(const SoftwarePicture&) = delete;
  SoftwarePicture& operator=(const SoftwarePicture&) = delete;
  ~SoftwarePicture();

  // Starts a picture of the renderer's current target, to be colour split or not. False
  // (and nothing to do) when that target cannot be drawn by hand. The picture is then
  // cleared or started from the kept one, and always ended by Finish.
  bool Begin(bool split);
  void Clear(Vec4 colour);
  // Whether the quad's texture can be read here.
  bool CanDraw(const Quad& quad);
  // Tessellates the quad into the triangles of the coming Fill (or Finish).
  void Add(const Quad& quad);
  // Lays the ground (the clear or the kept picture) if not yet laid and fills the triangles
  // added since; Finish does the same in its own pass.
  void Fill();

  // The still layer: the picture as it is now kept for the following frames, standing for
  // its first `quads` quads over `clear`; later, started from when those are the same.
  void Keep(size_t quads, Vec4 clear);
  size_t keptQuads() const { return keptQuads_; }
  Vec4 keptClear() const { return keptClear_; }
  bool StartFromKept();
  void ForgetKept();

  // Puts the picture onto the target with the effects this class can lay on (a colour
  // split and a vignette), or none. Returns false if it could not be put back.
  bool Finish(const ScreenEffects& effects);

  void SetThreads(int threads);
  int threads() const { return workers_ ? workers_->threads() : 1; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  const TexelRows* TexelsOf(SDL_Texture* texture);
  // What the picture's rows still need under the triangles: nothing, the clear or the kept picture.
  enum class Ground { Drawn, Colour, Kept };
  void DrawRows(int first, int end);
  void DrawnRows();
  uint32_t* CanvasRow(int y) const { return canvas_ + static_cast<size_t>(y) * static_cast<size_t>(canvasPitch_); }
  void BakeVignette(const VignettePass& vignette);

  SDL_Renderer* renderer_;
  std::unique_ptr<BandWorkers> workers_;
  int width_ = 0, height_ = 0;
  Vec2 scale_{1.0f};
  // Where the picture is drawn: straight into the locked upload texture, or into pixels_
  // when it is to be split (the split reads the picture while it writes the texture).
  uint32_t* canvas_ = nullptr;
  int canvasPitch_ = 0;
  uint8_t* out_ = nullptr;  // the locked upload texture
  size_t outPitch_ = 0;     // bytes
  std::vector<uint32_t> pixels_;
  Ground ground_ = Ground::Drawn;
  uint32_t groundColour_ = 0;
  std::vector<uint32_t> kept_;
  size_t keptQuads_ = 0;
  Vec4 keptClear_{0.0f};
  SDL_Texture* upload_ = nullptr;  // streaming, the target's size: the picture goes out through it
  std::unordered_map<SDL_Texture*, TexelRows> texels_;  // this picture's readable textures
  std::vector<DrawVertex> vertices_;
  std::vector<RasterTriangle> triangles_;
  std::vector<RasterBatch> batches_;
  ChannelSplitShifts splitShifts_;
  std::vector<uint32_t> vignette_;
  std::vector<std::pair<int, int>> vignetteClear_;  // each row's run of pixels the vignette leaves alone
  VignettePass vignetteBaked_;
  int vignetteWidth_ = 0, vignetteHeight_ = 0;
};

}  // namespace qm
