// CanvasGraphics: a canvas's images and texts as plain values for the renderer, read from
// the widgets once a frame, bottom first: where each sits, its final colour and clip, and
// what it shows (a sprite and how much of it is filled in, or a text and its style).
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

namespace qm {

class Canvas;
class SpriteAtlas;
struct Sprite;

enum class GraphicFill { None, Horizontal, Vertical, Radial360 };

struct CanvasGraphic {
  bool isText = false;
  // Lower-left, upper-left, upper-right, lower-right: screen pixels on an overlay canvas,
  // world units on a world-space one.
  std::array<Vec3, 4> corners{};
  Vec2 size{0.0f};  // the widget's rectangle in canvas units
  Vec4 color{1.0f};
  std::optional<Rect> clip;  // in the corners' x and y

  // An image: the sprite (null for a plain rectangle of the colour), the part of the
  // rectangle it covers (0..1 each way, less than all when it keeps its proportions)
  // and how much of it is filled in.
  const Sprite* sprite = nullptr;
  Rect area{Vec2(0.0f), Vec2(1.0f)};
  GraphicFill fill = GraphicFill::None;
  float fillAmount = 1.0f;
  int fillOrigin = 0;
  bool fillClockwise = true;

  // A text; the views point into the label and last while the frame is collected.
  std::string_view text;
  std::string_view font;
  int fontSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool rightToLeft = false;
};

// Appends the canvas's graphics to `out`. An image whose sprite is missing from the atlas
// (the atlas logs it once) is left out.
void ReadCanvasGraphics(Canvas& canvas, SpriteAtlas& atlas, std::vector<CanvasGraphic>& out);

}  // namespace qm
