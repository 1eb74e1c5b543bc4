// SpriteRenderer: what an object looks like when drawn, a named sprite tinted by a
// colour. Drawing itself belongs to the renderer; animators write the sprite and colour.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/base/Math.h"
#include "platform/ui/DrawLayer.h"

namespace qm {

class SpriteRenderer : public ComponentOf<SpriteRenderer> {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string spriteName) : sprite(std::move(spriteName)) {}

  std::string sprite;                  // the sprite's name; empty draws nothing
  Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // RGBA, multiplied with the sprite
  DrawLayer drawLayer = DrawLayer::World;
  int sortingOrder = 0;                // higher is drawn later, on top (within its layer)
  bool flipX = false;
  bool flipY = false;
};

}  // namespace qm
