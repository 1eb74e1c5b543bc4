#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/base/Log.h"
#include "platform/draw/Png.h"
#include "platform/draw/SvgRasterizer.h"
#include "platform/window/SdlEvents.h"

namespace qm {
namespace {

constexpr int kIconSize = 64;
// The bars around the letterboxed picture: the dark of the ink, not pure black.
constexpr SDL_Color kBars{24, 22, 20, 255};
// A headless window is never shown: the game draws into its 1080 x 1920 picture, and
// the window's own buffers (a full-size back buffer and depth buffer on GL, a full-size
// surface in software, ~8 to 20 MB) would only take memory.
constexpr int kHeadlessWindowWidth = kLogicalWidth / 8;
constexpr int kHeadlessWindowHeight = kLogicalHeight / 8;
// The picture is read back this many rows at a time: the renderer's own copy for the
// conversion is then a band, not a second full picture.
constexpr int kCaptureRows = 64;

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

bool RenderDriverExists(const std::string& name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && name == info.name) return true;
  }
  return false;
}

// The asked-for renderer first (opengles2 by default), then the software one.
std::vector<std::string> DriversToTry(const std::string& requested) {
  const std::string first = requested.empty() ? "opengles2" : requested;
  std::vector<std::string> drivers;
  if (RenderDriverExists(first)) drivers.push_back(first);
  else Log::Warning("window: the ", first, " renderer cannot start (this SDL has no such renderer)");
  if (first != "software") drivers.push_back("software");
  return drivers;
}

}  // namespace

Window::Window(const WindowOptions& options)
    : options_(options), mapper_(Vec2(static_cast<float>(options.width), static_cast<float>(options.height))) {}

std::unique_ptr<Window> Window::Open(const WindowOptions& requested) {
  WindowOptions options = requested;
  if (options.headless) {
    options.width = kLogicalWidth;
    options.height = kLogicalHeight;
    options.vsync = false;
    options.fullscreen = false;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing is shown, so the software renderer's window surface stays a plain surface:
    // SDL would otherwise present it through a GL texture, loading the whole GL driver
    // (~50 MB) for a picture nobody sees.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // the desktop's own, or what SDL_VIDEODRIVER says
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  }
  // The mapper turns the mouse into a touch itself; SDL's own copies would double them.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");

  std::unique_ptr<Window> window(new Window(options));
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("window: no video (", SDL_GetError(), ")");
    return nullptr;
  }
  window->videoStarted_ = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.headless) flags |= SDL_WINDOW_HIDDEN;
  const int width = options.headless ? kHeadlessWindowWidth : options.width;
  const int height = options.headless ? kHeadlessWindowHeight : options.height;
  window->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window->window_) {
    Log::Error("window: cannot open a window (", SDL_GetError(), ")");
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window->window_, kLogicalWidth / 8, kLogicalHeight / 8);
  if (!window->CreateRenderer()) return nullptr;
  if (!options.icon.empty()) window->SetIcon(options.icon);
  if (options.fullscreen) window->SetFullscreen(true);
  if (!options.headless) window->StartGameControllers();
  const Vec2 size = window->windowSize();
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  window->mapper_ = InputMapper(size);
  const Vec2 pixels = window->outputSize();
  Log::Info("window: ", options.headless ? "headless " : "", w, " x ", h, " (", static_cast<int>(pixels.x), " x ",
            static_cast<int>(pixels.y), " pixels), renderer ", window->rendererName_);
  return window;
}

Window::~Window() {
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
  if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A game controller is welcome but never needed: without one, or without SDL's support
// for them, the keyboard and mouse play alone. Controllers already plugged in arrive as
// "added" events too.
void Window::StartGameControllers() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning("window: no game controllers (", SDL_GetError(), ")");
    return;
  }
  controllersStarted_ = true;
}

void Window::TrackGameController(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    if (SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which)) {
      controllers_.push_back(controller);
      Log::Info("window: game controller \"", SDL_GameControllerName(controller), "\" connected");
    }
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    SDL_GameController* gone = SDL_GameControllerFromInstanceID(e.cdevice.which);
    if (!gone) return;
    std::erase(controllers_, gone);
    SDL_GameControllerClose(gone);
    Log::Info("window: a game controller was disconnected");
  }
}

bool Window::CreateRenderer() {
  for (const std::string& driver : DriversToTry(options_.renderDriver)) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE;
    flags |= driver == "software" ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options_.vsync && driver != "software") flags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (renderer_ && CreateFrame()) {
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(renderer_, &info);
      rendererName_ = info.name ? info.name : driver;
      return true;
    }
    Log::Warning("window: the ", driver, " renderer cannot start (", SDL_GetError(), ")");
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    frame_ = nullptr;
    renderer_ = nullptr;
  }
  Log::Error("window: no renderer works; nothing can be drawn");
  return false;
}

bool Window::CreateFrame() {
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kLogicalWidth, kLogicalHeight);
  if (!frame_) return false;
  SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  return true;
}

void Window::SetIcon(const std::filesystem::path& svg) {
  std::string error;
  const std::optional<SvgRaster> raster = RasterizeSvg(svg, 1.0f, &error);
  if (!raster) {
    Log::Warning("window: no icon: ", svg.string(), ": ", error);
    return;
  }
  const float scale = kIconSize / std::max(raster->viewBoxSize.x, raster->viewBoxSize.y);
  const std::optional<SvgRaster> icon = RasterizeSvg(svg, scale, &error);
  if (!icon) return;
  RgbaImage pixels = icon->image;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels.data(), pixels.width, pixels.height, 32,
                                                            pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void Window::BeginFrame(Vec4 clear) {
  SDL_SetRenderTarget(renderer_, frame_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a));
  SDL_RenderClear(renderer_);
}

void Window::Present() {
  if (options_.headless) {
    SDL_RenderFlush(renderer_);
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
  SDL_RenderClear(renderer_);
  const Letterbox box = Letterbox::Fit(outputSize());
  const SDL_FRect picture{box.offset.x, box.offset.y, box.size.x, box.size.y};
  SDL_RenderCopyF(renderer_, frame_, nullptr, &picture);
  SDL_RenderPresent(renderer_);
}

void Window::Finish() {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, frame_);
  const SDL_Rect onePixel{0, 0, 1, 1};
  Uint8 rgb[3];
  SDL_RenderReadPixels(renderer_, &onePixel, SDL_PIXELFORMAT_RGB24, rgb, 3);
  SDL_SetRenderTarget(renderer_, previous);
}

std::optional<RgbImage> Window::Capture() {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, frame_);
  RgbImage image(kLogicalWidth, kLogicalHeight);
  int failed = 0;
  for (int top = 0; top < kLogicalHeight && failed == 0; top += kCaptureRows) {
    const SDL_Rect band{0, top, kLogicalWidth, std::min(kCaptureRows, kLogicalHeight - top)};
    uint8_t* rows = image.pixels.data() + static_cast<size_t>(top) * kLogicalWidth * 3;
    failed = SDL_RenderReadPixels(renderer_, &band, SDL_PIXELFORMAT_RGB24, rows, kLogicalWidth * 3);
  }
  SDL_SetRenderTarget(renderer_, previous);
  if (failed != 0) {
    Log::Error("window: cannot read the picture back (", SDL_GetError(), ")");
    return std::nullopt;
  }
  return image;
}

bool Window::SaveScreenshot(const std::filesystem::path& file) {
  const std::optional<RgbImage> image = Capture();
  if (!image) return false;
  if (!WritePng(file, *image)) return false;
  Log::Info("screenshot: ", file.string());
  return true;
}

WindowRequests Window::PumpEvents(Input& input) {
  std::vector<InputEvent> events;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
      Log::Warning("window: the renderer lost its pictures; drawing the next frame anew");
      continue;
    }
    if (e.type == SDL_CONTROLLERDEVICEADDED || e.type == SDL_CONTROLLERDEVICEREMOVED) TrackGameController(e);
    if (const std::optional<DesktopEvent> desktop = ToDesktopEvent(e, window_)) mapper_.Map(*desktop, events);
  }
  for (const InputEvent& event : events) input.Inject(event);
  WindowRequests requests = mapper_.TakeRequests();
  if (requests.toggleFullscreen) SetFullscreen(!fullscreen_);
  return requests;
}

void Window::SetFullscreen(bool fullscreen) {
  if (options_.headless || fullscreen == fullscreen_) return;
  if (fullscreen) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning("window: cannot switch fullscreen (", SDL_GetError(), ")");
    return;
  }
  fullscreen_ = fullscreen;
  // Without a window manager nobody gives the window its old size back: ask for it.
  if (!fullscreen && windowedWidth_ > 0 && windowedHeight_ > 0)
    SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  FollowRealSize();
}

// The size the window really has now, whatever was asked: touches map through it, and the
// picture is letterboxed into the renderer's output each frame.
void Window::FollowRealSize() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  DesktopEvent resized;
  resized.type = DesktopEvent::Type::Resized;
  resized.position = Vec2(static_cast<float>(w), static_cast<float>(h));
  std::vector<InputEvent> ignored;
  mapper_.Map(resized, ignored);
  Log::Info("window: ", fullscreen_ ? "fullscreen " : "", w, " x ", h, " (", static_cast<int>(outputSize().x), " x ",
            static_cast<int>(outputSize().y), " pixels)");
}

// Headless, the picture is all there is: its size is the window's and the output's.
Vec2 Window::windowSize() const {
  if (options_.headless) return Vec2(static_cast<float>(kLogicalWidth), static_cast<float>(kLogicalHeight));
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

Vec2 Window::outputSize() const {
  if (options_.headless) return windowSize();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

}  // namespace qm
