// Window: the game's portrait window on SDL2, or the same drawing with no display at all
// (SDL's offscreen driver) for screenshots and benchmarks. Each frame is drawn into a
// 1080 x 1920 picture, then shown letterboxed in a window of any size and pixel density;
// screenshots read that picture, so they look the same in a window and headless.
// Renderers: opengles2 (what phones use), else the software renderer.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/draw/Image.h"
#include "platform/draw/TextureRegion.h"
#include "platform/window/InputMapper.h"

struct SDL_Window;
struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

namespace qm {

struct WindowOptions {
  bool headless = false;     // no display: SDL's offscreen video driver
  int width = 540;           // window size in points (a headless window is the logical size)
  int height = 960;
  bool fullscreen = false;
  bool vsync = true;
  std::string renderDriver;  // empty: opengles2, then software
  std::string title = "Quillmere: Inkbolt";
  std::filesystem::path icon;  // an SVG drawn as the window's icon; empty for none
};

class Window {
 public:
  // Null, with the reason in the log, when no window or renderer can be made.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Renderer* renderer() const { return renderer_; }
  const std::string& rendererName() const { return rendererName_; }
  bool headless() const { return options_.headless; }

  // Starts drawing the logical picture, cleared to `clear`.
  void BeginFrame(Vec4 clear = Vec4(1.0f));
  // Shows the picture in the window (headless: finishes it, nothing to show).
  void Present();
  // Waits until the renderer has really drawn the frame (GL queues work: a frame is
  // only done once something is read back). For timing.
  void Finish();
  // The last picture drawn, 1080 x 1920, read back from the renderer.
  std::optional<RgbImage> Capture();
  // Capture into a 24-bit RGB PNG; false (logged) when reading or writing fails.
  bool SaveScreenshot(const std::filesystem::path& file);

  // Delivers the desktop's events to the game's input; returns what was asked of the
  // window (quit; fullscreen toggles are carried out here).
  WindowRequests PumpEvents(Input& input);
  void SetFullscreen(bool fullscreen);
  bool fullscreen() const { return fullscreen_; }

  Vec2 windowSize() const;  // points
  Vec2 outputSize() const;  // pixels: larger than the points on a high-density display
  const InputMapper& inputMapper() const { return mapper_; }

 private:
  explicit Window(const WindowOptions& options);
  bool CreateRenderer();
  bool CreateFrame();
  void SetIcon(const std::filesystem::path& svg);
  void FollowRealSize();
  void StartGameControllers();
  // Opens a controller that was plugged in, or closes one that was pulled out.
  void TrackGameController(const SDL_Event& event);

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  std::string rendererName_;
  InputMapper mapper_;
  bool fullscreen_ = false;
  int windowedWidth_ = 0, windowedHeight_ = 0;  // the size to come back to from fullscreen
  bool videoStarted_ = false;
  bool controllersStarted_ = false;
  std::vector<SDL_GameController*> controllers_;
};

}  // namespace qm
