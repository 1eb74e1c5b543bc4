// SpriteAtlas: the game's art by name. Each SVG in the sprites folder is rasterised once,
// on first use or all at start-up, and packed into large shared texture pages so that
// many sprites draw in one call. A sprite that is missing or broken is logged once and
// reads as null; the game draws nothing for it and goes on.
// The atlas owns textures of its renderer: destroy it before the renderer.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/Image.h"
#include "platform/draw/TextureRegion.h"

namespace qm {

struct Sprite {
  std::string name;
  TextureRegion region;
  int pixelWidth = 0;
  int pixelHeight = 0;
  Vec2 size{0.0f, 0.0f};  // the drawing's own size (its viewBox), for aspect and world size
};

class SpriteAtlas {
 public:
  struct Options {
    float pixelsPerUnit = 1.0f;  // raster pixels per SVG unit (a 256-unit drawing at 1 is 256 px)
    int pageSize = 2048;         // side of a shared texture page
  };

  SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path folder);
  SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path folder, Options options);
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;
  ~SpriteAtlas();

  // "heart_full" loads "<folder>/heart_full.svg".
  const Sprite* Get(std::string_view name);
  // Loads every .svg in the folder; returns how many are usable.
  int LoadAll();
  // Adds pixels under a name (generated art, tests). Replaces nothing: false if taken.
  const Sprite* Add(const std::string& name, const RgbaImage& image, Vec2 size);

  const std::filesystem::path& folder() const { return folder_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
  };
  bool Place(int width, int height, Page*& page, int& x, int& y);
  Page* NewPage(int width, int height);

  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  Options options_;
  int pageAccess_ = 0;  // SDL_TextureAccess of new pages: static, or streaming on the software renderer
  std::vector<Page> pages_;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
  std::set<std::string, std::less<>> failed_;
};

}  // namespace qm
