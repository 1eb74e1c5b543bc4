// SceneRenderer: draws the engine's scenes as the player sees them. For each enabled
// camera, in order: the sprites of active objects and the live particles, as quads in the
// world seen through the camera (sorted by sorting order, then farther first), then the
// world-space canvases (floating texts, hearts), then the camera's vignette and colour
// correction. After every camera: the screen-space canvases, then the overlay labels.
// The first camera's background colour clears the picture.
//
// A sprite's size in the world is its drawing's own size (the SVG viewBox) at 256 units to
// one world unit, times the object's scale: the usual 256 x 256 sprite is one unit square
// at scale 1 and a 64 x 128 bullet a quarter by a half, so the art keeps its proportions.
// It is centred on the object, lies in the object's x-y plane, and is mirrored by a
// negative scale and by flipX/flipY. A particle is its system's sprite facing the camera,
// its size the height in world units.
#pragma once

#include <memory>

#include "platform/base/Math.h"

namespace qm {

class Engine;
class QuadRenderer;
class SpriteAtlas;
class TextRenderer;
class Window;
struct RenderFrame;
struct Sprite;

class SceneRenderer {
 public:
  static constexpr float kSvgUnitsPerWorldUnit = 256.0f;

  struct Stats {
    int cameras = 0;
    int sprites = 0;    // drawn, after culling
    int particles = 0;
    int canvasGraphics = 0;  // images and texts of every canvas
    int labels = 0;
  };

  SceneRenderer(SpriteAtlas& atlas, TextRenderer& text);
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // The frame as draw lists, from the engine's state now (valid until the next call).
  const RenderFrame& Collect(Engine& engine);
  // Collects the frame and draws it into the window's picture, cleared first; the window
  // shows it on Present.
  void Draw(Engine& engine, Window& window, QuadRenderer& quads);
  const Stats& lastStats() const;

  // A sprite's size in world units at scale 1.
  static Vec2 WorldSize(const Sprite& sprite);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qm
