// QuadRenderer: draws a DrawList into the renderer's current target, the logical screen
// stretched over the whole target. On the GPU everything goes through SDL_RenderGeometry,
// consecutive quads that share a texture and blend mode in one call. The software
// renderer blits upright rectangles several times faster than it fills triangles, so
// there those are blitted and the rest (turned, mirrored, perspective, partly filled)
// become triangles. The screen effects are drawn between the
// camera's picture and the screen canvas.
#pragma once

#include <vector>

#include "platform/draw/DrawList.h"
#include "platform/draw/QuadTessellator.h"
#include "platform/draw/ScreenEffectRenderer.h"

struct SDL_Vertex;

namespace qm {

class QuadRenderer {
 public:
  struct Stats {
    int quads = 0;     // quads drawn
    int batches = 0;   // geometry calls
    int blits = 0;     // quads blitted whole (software renderer)
    int vertices = 0;
    int failedBatches = 0;
  };

  explicit QuadRenderer(SDL_Renderer* renderer);
  QuadRenderer(const QuadRenderer&) = delete;
  QuadRenderer& operator=(const QuadRenderer&) = delete;
  ~QuadRenderer();

  void Draw(const DrawList& list, const ScreenEffects& effects = {});
  const Stats& lastStats() const { return stats_; }
  const ScreenEffectRenderer::Stats& lastEffectStats() const { return effects_.lastStats(); }

 private:
  struct Batch {
    SDL_Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    size_t first = 0;
    size_t count = 0;
  };
  bool TryBlit(const Quad& quad);
  void AddToBatch(const Quad& quad);
  void Flush();
  // `sdlBlendMode` is an SDL_BlendMode, kept an int so SDL stays out of this header.
  void Submit(SDL_Texture* texture, int sdlBlendMode, const DrawVertex* vertices, size_t count);
  void Blit(const Quad& quad, const RectPlacement& placement);
  Vec2 TargetSize() const;

  SDL_Renderer* renderer_;
  bool blits_ = false;
  std::vector<DrawVertex> triangles_;
  std::vector<SDL_Vertex> sdlVertices_;
  Batch batch_;
  Vec2 scale_{1.0f, 1.0f};
  Stats stats_;
  ScreenEffectRenderer effects_;
};

}  // namespace qm
