// QuadRenderer: draws a DrawList into the renderer's current target, the logical screen
// stretched over the whole target. On the GPU everything goes through SDL_RenderGeometry,
// consecutive quads that share a texture and blend mode in one call. The software
// renderer blits upright rectangles several times faster than it fills triangles, so
// there those are blitted and the rest (turned, mirrored, perspective, partly filled)
// become triangles. The screen effects are drawn between the
// camera's picture and the screen canvas.
// On the software renderer a picture started on a clear (the first camera's) is drawn by
// hand instead (SoftwarePicture): its quads filled in bands across threads, the colour
// split and vignette laid on in the same pass, and the leading world quads that came out
// the same as the frame before (the paper, the ground line under a still camera) kept as
// a ready picture while they stay the same. On the GPU such a picture, when it is to be
// colour split, is drawn straight into the split's copy instead of copied there after.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/draw/DrawList.h"
#include "platform/draw/QuadTessellator.h"
#include "platform/draw/ScreenEffectRenderer.h"
#include "platform/draw/software/SoftwarePicture.h"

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
    int byHand = 0;              // quads drawn by hand (software renderer)
    int keptQuads = 0;           // leading quads copied from the kept picture of the still layer
    bool keptLayerMade = false;  // that picture was (re)drawn this time
  };

  explicit QuadRenderer(SDL_Renderer* renderer);
  QuadRenderer(const QuadRenderer&) = delete;
  QuadRenderer& operator=(const QuadRenderer&) = delete;
  ~QuadRenderer();

  void Draw(const DrawList& list, const ScreenEffects& effects = {});
  // The target was just cleared to `colour`: the next Draw may start from the kept picture
  // of its still leading quads, which was made over the same colour.
  void StartsOnClear(Vec4 colour) { clearedTo_ = colour; }
  const Stats& lastStats() const { return stats_; }
  // How many leading quads the kept picture of the still layer holds now (0: none kept).
  size_t keptLayerQuads() const;
  // Threads drawing a picture by hand (software renderer); 0 is one per core. The picture
  // is the same whatever the number.
  void SetDrawThreads(int threads);
  const ScreenEffectRenderer::Stats& lastEffectStats() const { return effects_.lastStats(); }

 private:
  struct Batch {
    SDL_Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    size_t first = 0;
    size_t count = 0;
  };
  // Draws what it can of the list by hand, from the start; returns how many quads of the
  // order it drew, and whether it laid the effects on too.
  size_t DrawByHand(const DrawList& list, const std::vector<size_t>& order, const ScreenEffects& effects, Vec4 clear,
                    bool& effectsDrawn);
  // Starts the hand-drawn picture from the kept still layer or makes it anew; returns how
  // many leading quads are drawn.
  size_t StartStillLayer(const DrawList& list, const std::vector<size_t>& order, Vec4 clear);
  bool DrawableByHand(const Quad& quad);
  void DrawQuad(const Quad& quad);
  // Where the software renderer blits the quad whole, if it does.
  std::optional<RectPlacement> BlitPlacement(const Quad& quad) const;
  bool TryBlit(const Quad& quad);
  void AddToBatch(const Quad& quad);
  // A quad SDL's software renderer would mistake for an upright copy, handed over so it cannot.
  void SubmitTriangleByTriangle(const Quad& quad);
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
  std::optional<Vec4> clearedTo_;
  std::vector<Quad> previousLeading_;  // last frame's leading world quads, in drawing order
  std::unique_ptr<SoftwarePicture> byHand_;  // software renderer only
  ScreenEffectRenderer effects_;
};

}  // namespace qm
