/*
 * Flattens a canvas's draw items into CanvasGraphic values, in the order CollectDrawItems gives
 * them. Corners, colour, clip and size are copied first; then the widget's concrete type decides
 * whether ReadImage or ReadText fills in the rest. Empty texts and widgets of other types are
 * dropped.
 */
#include "platform/render/CanvasGraphics.h"

#include "platform/draw/SpriteAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace qm {
namespace {

GraphicFill FillOf(const Image& image) {
  if (image.type != ImageType::Filled) return GraphicFill::None;
  switch (image.fillMethod) {
    case FillMethod::Horizontal: return GraphicFill::Horizontal;
    case FillMethod::Vertical: return GraphicFill::Vertical;
    case FillMethod::Radial360: return GraphicFill::Radial360;
  }
  return GraphicFill::None;
}

// Where the sprite sits in 0..1 units of the rectangle.
Rect AreaOf(const Image& image, const Sprite* sprite, Vec2 size) {
  if (!sprite || size.x <= 0.0f || size.y <= 0.0f) return Rect{Vec2(0.0f), Vec2(1.0f)};
  // DrawRect answers in canvas units: a sprite drawn 50 wide from x 25 in a rectangle 100 wide
  // becomes 0.25 with width 0.5.
  const Rect drawn = image.DrawRect(Rect{Vec2(0.0f), size}, sprite->size);
  return Rect{drawn.min / size, drawn.size / size};
}

bool ReadImage(const Image& image, SpriteAtlas& atlas, CanvasGraphic& out) {
  if (!image.sprite.empty()) {
    out.sprite = atlas.Get(image.sprite);
    if (!out.sprite) return false;
  }
  // Relies on out.size, which ReadCanvasGraphics sets before it calls here.
  out.area = AreaOf(image, out.sprite, out.size);
  out.fill = FillOf(image);
  out.fillAmount = image.fillAmount();
  out.fillOrigin = image.fillOrigin;
  out.fillClockwise = image.fillClockwise;
  return true;
}

void ReadText(const Text& label, CanvasGraphic& out) {
  out.isText = true;
  out.text = label.text;
  out.font = label.font;
  out.fontSize = label.fontSize;
  out.alignment = label.alignment;
  out.rightToLeft = label.rightToLeft;
}

}  // namespace

void ReadCanvasGraphics(Canvas& canvas, SpriteAtlas& atlas, std::vector<CanvasGraphic>& out) {
  for (const UIDrawItem& item : CollectDrawItems(canvas)) {
    CanvasGraphic graphic;
    graphic.corners = item.corners;
    graphic.color = item.color;
    graphic.clip = item.clip;
    // Without a RectTransform the size stays zero: an image then covers its whole area, and
    // CanvasQuads skips a text.
    if (const RectTransform* area = item.graphic->rectTransform()) graphic.size = area->rect().size;
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
      if (!ReadImage(*image, atlas, graphic)) continue;
    } else if (const auto* label = dynamic_cast<const Text*>(item.graphic)) {
      if (label->text.empty()) continue;
      ReadText(*label, graphic);
    } else {
      continue;
    }
    out.push_back(graphic);
  }
}

}  // namespace qm
