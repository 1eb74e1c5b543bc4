// ScreenEffectRenderer: draws a camera's ScreenEffects over what the renderer's current
// target holds. Plain SDL renderer calls, so the software renderer draws the same picture:
//   the colour split copies the picture aside, then adds it back channel by channel, red
//   and blue through a mesh warped outwards and inwards (the software renderer moves the
//   channels of the read-back picture instead);
//   a grade that blends cannot draw is read back, graded by pixel and put back;
//   the vignette is one baked texture laid over everything.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/ScreenEffects.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace qm {

class ScreenEffectRenderer {
 public:
  struct Stats {
    bool split = false;
    bool gradedByBlending = false;
    bool gradedByPixels = false;
    bool vignette = false;
  };

  explicit ScreenEffectRenderer(SDL_Renderer* renderer);
  ScreenEffectRenderer(const ScreenEffectRenderer&) = delete;
  ScreenEffectRenderer& operator=(const ScreenEffectRenderer&) = delete;
  ~ScreenEffectRenderer();

  // `drawnInto`, when given, is SplitCanvas() holding the picture, drawn there instead of
  // onto the target: the split then reads it without copying the target aside first.
  void Draw(const ScreenEffects& effects, SDL_Texture* drawnInto = nullptr);
  // A texture of the current target's size and format to draw a picture into that will be
  // split (GPU only); null where there is none.
  SDL_Texture* SplitCanvas();
  // The colour split and vignette of `effects` were laid on by the picture drawn by hand.
  void NoteDrawnElsewhere(const ScreenEffects& effects);
  const Stats& lastStats() const { return stats_; }

 private:
  void DrawChannelSplit(const ChannelSplitPass& split, SDL_Texture* drawnInto);
  void DrawSplitChannel(SDL_Texture* picture, const ChannelSplitPass& split, float direction, uint8_t r, uint8_t g,
                        uint8_t b);
  void DrawChannelSplitByPixels(const ChannelSplitPass& split);
  void DrawGrade(const ColorCorrectionPass& grade);
  void DrawGradeByPixels(const ColorCorrectionPass& grade);
  // The target's pixels into pixels_ (RGBA), and a picture of that size back over the target.
  bool ReadBack(int width, int height);
  bool PutBack(const std::vector<uint8_t>& pixels, int width);
  void FillScreen(Vec3 colour, int sdlBlendMode);
  SDL_Texture* VignetteTexture(const VignettePass& vignette);
  // A texture of the target's size, made again when the size changes.
  // `access` and `format` are SDL_TextureAccess and SDL_PixelFormatEnum values.
  SDL_Texture* Scratch(SDL_Texture*& texture, int access, uint32_t format);
  void Size(int& width, int& height) const;
  void WarnOnce(bool& warned, const char* what);

  SDL_Renderer* renderer_;
  bool software_ = false;
  Stats stats_;
  SDL_Texture* pictureCopy_ = nullptr;
  SDL_Texture* pixelTexture_ = nullptr;  // the picture put back after a pass by pixel
  SDL_Texture* vignetteTexture_ = nullptr;
  VignettePass vignetteBaked_;
  std::vector<uint8_t> pixels_;
  std::vector<uint8_t> splitPixels_;
  ChannelSplitShifts splitShifts_;  // kept: the same every frame of one screen size
  std::vector<SDL_Vertex> splitVertices_;  // the warped mesh, made anew each frame
  std::vector<int> splitIndices_;          // its triangles, the same every frame
  bool warnedSplit_ = false;
  bool warnedGrade_ = false;
};

}  // namespace qm
