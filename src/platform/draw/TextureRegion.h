// TextureRegion: a rectangle of a GPU texture (a sprite in an atlas page, a rendered
// text). The SDL type is only named here, never included: game code cannot touch it.
#pragma once

#include "platform/base/Math.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace qm {

struct TextureRegion {
  SDL_Texture* texture = nullptr;  // null draws plain colour
  Vec2 uvMin{0.0f, 0.0f};          // texture coordinates, origin top-left of the texture
  Vec2 uvMax{1.0f, 1.0f};
};

}  // namespace qm
