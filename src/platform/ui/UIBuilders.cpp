/*
 * Builds widgets in steps: Widget creates the child object and its rectangle, Picture and Label
 * put a component on it, and Decoration and CaptionButton build on those. The overloads taking a
 * LayoutNode only unpack the piece and forward to the ones above, so a change to a builder reaches
 * both forms.
 */
#include "platform/ui/UIBuilders.h"

#include "platform/base/Layout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace qm {

GameObject& Widget(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
  GameObject& object = scene.CreateObject(name, &parent);
  RectTransform& rect = RectTransform::Of(object);
  rect.sizeDelta = size;
  // A new RectTransform has both anchors at 0.5, so the position counts from the centre of the
  // parent's rectangle: (0, 0) centres the widget on it. Under a parent without a RectTransform it
  // becomes the plain local position.
  rect.SetAnchoredPosition(at);
  return object;
}

Image& Picture(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& sprite) {
  Image& image = Widget(scene, parent, name, at, size).AddComponent<Image>();
  image.sprite = sprite;
  image.preserveAspect = true;
  return image;
}

// Starts as a Picture, so it keeps its proportions too, and then gives up its touches.
Image& Decoration(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  const std::string& sprite) {
  Image& image = Picture(scene, parent, name, at, size, sprite);
  image.raycastTarget = false;
  return image;
}

Text& Label(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
            int fontSize) {
  Text& label = Widget(scene, parent, name, at, size).AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = TextAnchor::MiddleCenter;
  label.color = kInk;
  return label;
}

Button& CaptionButton(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, Text*& caption) {
  GameObject& object = Widget(scene, parent, name, at, size);
  object.AddComponent<Image>().sprite = "button";
  Button& button = object.AddComponent<Button>();
  // The caption is a child of the same size centred on the button, created empty for the caller to
  // fill through the pointer. Its font size is cut to a whole number: a height of 50 gives 22.5,
  // so 22.
  caption = &Label(scene, object, "Caption", Vec2(0.0f), size, "", static_cast<int>(size.y * 0.45f));
  return button;
}

GameObject& Widget(Scene& scene, GameObject& parent, const LayoutNode& piece) {
  return Widget(scene, parent, piece.name(), piece.at(), piece.size());
}

Text& Label(Scene& scene, GameObject& parent, const LayoutNode& piece, const std::string& text) {
  return Label(scene, parent, piece.name(), piece.at(), piece.size(), text, piece.Int("fontSize"));
}

Image& Picture(Scene& scene, GameObject& parent, const LayoutNode& piece, const std::string& sprite) {
  return Picture(scene, parent, piece.name(), piece.at(), piece.size(), sprite);
}

Image& Decoration(Scene& scene, GameObject& parent, const LayoutNode& piece, const std::string& sprite) {
  return Decoration(scene, parent, piece.name(), piece.at(), piece.size(), sprite);
}

Button& CaptionButton(Scene& scene, GameObject& parent, const LayoutNode& piece, Text*& caption) {
  return CaptionButton(scene, parent, piece.name(), piece.at(), piece.size(), caption);
}

}  // namespace qm
