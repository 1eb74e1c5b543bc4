#include "platform/render/GameScreen.h"

#include <SDL.h>

#include "platform/draw/QuadRenderer.h"
#include "platform/draw/SpriteAtlas.h"
#include "platform/draw/text/TextRenderer.h"
#include "platform/render/SceneRenderer.h"

namespace qm {

std::unique_ptr<GameScreen> GameScreen::Open(const WindowOptions& options, const std::filesystem::path& sprites) {
  std::unique_ptr<Window> window = Window::Open(options);
  if (!window) return nullptr;
  std::unique_ptr<GameScreen> screen(new GameScreen());
  screen->window_ = std::move(window);
  SDL_Renderer* renderer = screen->window_->renderer();
  screen->atlas_ = std::make_unique<SpriteAtlas>(renderer, sprites);
  screen->text_ = std::make_unique<TextRenderer>(renderer);
  screen->quads_ = std::make_unique<QuadRenderer>(renderer);
  screen->scene_ = std::make_unique<SceneRenderer>(*screen->atlas_, *screen->text_);
  // The software renderer needs no GL driver: loading one would cost ~50 MB (its code and
  // the compiler it brings) for nothing.
  if (screen->window_->rendererName() != "software") KeepGraphicsDriverLoaded();
  return screen;
}

GameScreen::~GameScreen() = default;

// Mesa keeps bookkeeping in its GL driver's globals and never frees it; unloading the
// driver when the last window closes would leave the leak checker of a checked build
// reporting all of it at exit. One more reference to SDL's GL library keeps it loaded.
void GameScreen::KeepGraphicsDriverLoaded() {
  static bool kept = false;
  if (kept) return;
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  kept = SDL_GL_LoadLibrary(nullptr) == 0;
}

void GameScreen::DrawFrame(Engine& engine) { scene_->Draw(engine, *window_, *quads_); }

void GameScreen::Present() {
  window_->Present();
  text_->EndFrame();
}

std::optional<RgbImage> GameScreen::Capture() { return window_->Capture(); }

}  // namespace qm
