// UIBuilders: the small builders every screen of the game makes its widgets with: a rectangle
// placed on its parent, a label written in ink on the paper, a drawing that keeps its proportions, and a paper button
// with its caption.
#pragma once

#include <string>

#include "platform/base/Math.h"

namespace qm {

class Button;
class GameObject;
class LayoutNode;
class Image;
class Scene;
class Text;

inline const Vec4 kInk{0.13f, 0.12f, 0.16f, 1.0f};

GameObject& Widget(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size);
Text& Label(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
            int fontSize);
// A drawing that keeps its proportions and takes presses like any image.
Image& Picture(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& sprite);
// The same for a drawing that only decorates: presses go through it to what lies below.
Image& Decoration(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  const std::string& sprite);
// A paper button with its caption label as `caption`, the caption's size following the button's height.
Button& CaptionButton(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, Text*& caption);


// The same builders placed by a piece of a layout file: the object takes the piece's name, sits
// at its "at" with its "size", and a label's font size is the piece's "fontSize".
GameObject& Widget(Scene& scene, GameObject& parent, const LayoutNode& piece);
Text& Label(Scene& scene, GameObject& parent, const LayoutNode& piece, const std::string& text);
Image& Picture(Scene& scene, GameObject& parent, const LayoutNode& piece, const std::string& sprite);
Image& Decoration(Scene& scene, GameObject& parent, const LayoutNode& piece, const std::string& sprite);
Button& CaptionButton(Scene& scene, GameObject& parent, const LayoutNode& piece, Text*& caption);

}  // namespace qm
