#include "platform/draw/SpriteAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/base/Log.h"
#include "platform/draw/SvgRasterizer.h"

namespace qm {
namespace {
// Transparent pixels kept around each sprite so filtering never reads its neighbour.
constexpr int kPadding = 2;
}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path folder)
    : SpriteAtlas(renderer, std::move(folder), Options{}) {}

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path folder, Options options)
    : renderer_(renderer), folder_(std::move(folder)), options_(options) {
  // The software renderer's pictures are drawn by hand from the pages' pixels, which a
  // streaming texture there hands out (SoftwarePicture).
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string(info.name) == "software")
    pageAccess_ = SDL_TEXTUREACCESS_STREAMING;
}

SpriteAtlas::~SpriteAtlas() {
  for (Page& page : pages_)
    if (page.texture) SDL_DestroyTexture(page.texture);
}

SpriteAtlas::Page* SpriteAtlas::NewPage(int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, pageAccess_, width, height);
  if (!texture) {
    Log::Error("sprites: cannot make a ", width, " x ", height, " texture page: ", SDL_GetError());
    return nullptr;
  }
  // Cleared a band of rows at a time: a whole page of zeros would be a second page in
  // memory (16 MB at 2048) just while the page is made, and that moment was the run's peak.
  constexpr int kClearRows = 64;
  const std::vector<Uint8> clear(static_cast<size_t>(width) * std::min(height, kClearRows) * 4, 0);
  for (int top = 0; top < height; top += kClearRows) {
    const SDL_Rect band{0, top, width, std::min(kClearRows, height - top)};
    SDL_UpdateTexture(texture, &band, clear.data(), width * 4);
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  pages_.push_back(Page{texture, width, height, 0, 0, 0});
  return &pages_.back();
}

bool SpriteAtlas::Place(int width, int height, Page*& page, int& x, int& y) {
  const int w = width + 2 * kPadding, h = height + 2 * kPadding;
  const int side = options_.pageSize;
  if (w > side / 2 || h > side / 2) {  // too large to share well: a page of its own
    page = NewPage(w, h);
    if (!page) return false;
    page->shelfY = page->height;  // full
    x = y = kPadding;
    return true;
  }
  // Shelf packing: left to right along a row, a new row when the row is full.
  for (Page& candidate : pages_) {
    if (candidate.width != side) continue;
    if (candidate.shelfX + w > side) {
      candidate.shelfY += candidate.shelfHeight;
      candidate.shelfX = 0;
      candidate.shelfHeight = 0;
    }
    if (candidate.shelfY + h <= side) {
      page = &candidate;
      break;
    }
  }
  if (!page) page = NewPage(side, side);
  if (!page) return false;
  x = page->shelfX + kPadding;
  y = page->shelfY + kPadding;
  page->shelfX += w;
  page->shelfHeight = std::max(page->shelfHeight, h);
  return true;
}

const Sprite* SpriteAtlas::Add(const std::string& name, const RgbaImage& image, Vec2 size) {
  if (sprites_.count(name) || image.empty() || !renderer_) return nullptr;
  Page* page = nullptr;
  int x = 0, y = 0;
  if (!Place(image.width, image.height, page, x, y)) return nullptr;
  const SDL_Rect rect{x, y, image.width, image.height};
  if (SDL_UpdateTexture(page->texture, &rect, image.pixels.data(), image.width * 4) != 0) {
    Log::Error("sprites: cannot upload ", name, ": ", SDL_GetError());
    return nullptr;
  }
  auto sprite = std::make_unique<Sprite>();
  sprite->name = name;
  const Vec2 pageSize(static_cast<float>(page->width), static_cast<float>(page->height));
  sprite->region = TextureRegion{page->texture, Vec2(x, y) / pageSize, Vec2(x + image.width, y + image.height) / pageSize};
  sprite->pixelWidth = image.width;
  sprite->pixelHeight = image.height;
  sprite->size = size;
  return sprites_.emplace(name, std::move(sprite)).first->second.get();
}

const Sprite* SpriteAtlas::Get(std::string_view name) {
  if (auto found = sprites_.find(name); found != sprites_.end()) return found->second.get();
  if (failed_.count(name)) return nullptr;
  const std::filesystem::path file = folder_ / (std::string(name) + ".svg");
  std::string error;
  std::optional<SvgRaster> raster;
  if (!std::filesystem::exists(file)) error = "no such file";
  else raster = RasterizeSvg(file, options_.pixelsPerUnit, &error);
  const Sprite* sprite = raster ? Add(std::string(name), raster->image, raster->viewBoxSize) : nullptr;
  if (!sprite) {
    Log::Error("sprites: ", file.string(), ": ", error.empty() ? "cannot be stored in a texture" : error,
               "; it will not be drawn");
    failed_.emplace(name);
  }
  return sprite;
}

int SpriteAtlas::LoadAll() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
    if (entry.path().extension() == ".svg") names.push_back(entry.path().stem().string());
  if (ec) Log::Error("sprites: cannot list ", folder_.string(), ": ", ec.message());
  // By name, so the pages come out the same on every run.
  std::sort(names.begin(), names.end());
  int usable = 0;
  for (const std::string& name : names) usable += Get(name) != nullptr;
  return usable;
}

}  // namespace qm
