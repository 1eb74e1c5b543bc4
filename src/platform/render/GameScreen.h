// GameScreen: everything the game needs to be seen, made together and torn down in the
// right order (textures before their renderer): the window (or a headless one), the
// sprite atlas, the text cache, the quad renderer and the scene renderer.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/draw/Image.h"
#include "platform/window/Window.h"

namespace qm {

class Engine;
class QuadRenderer;
class SceneRenderer;
class SpriteAtlas;
class TextRenderer;

class GameScreen {
 public:
  // Null, with the reason in the log, when no window or renderer can be made.
  static std::unique_ptr<GameScreen> Open(const WindowOptions& options,
                                          const std::filesystem::path& sprites = QM_SOURCE_ASSETS "/sprites");
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;
  ~GameScreen();

  // Draws the engine's current state into the picture (shown by Present).
  void DrawFrame(Engine& engine);
  // Shows the picture and lets go of texts that were not drawn for a while.
  void Present();
  // The picture last drawn, 1080 x 1920 RGB.
  std::optional<RgbImage> Capture();

  Window& window() { return *window_; }
  SpriteAtlas& atlas() { return *atlas_; }
  TextRenderer& text() { return *text_; }
  SceneRenderer& scene() { return *scene_; }
  QuadRenderer& quads() { return *quads_; }

 private:
  GameScreen() = default;
  static void KeepGraphicsDriverLoaded();

  // Declared in this order so they go in the reverse one.
  std::unique_ptr<Window> window_;
  std::unique_ptr<SpriteAtlas> atlas_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<QuadRenderer> quads_;
  std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace qm
