// ServiceWidgets: the widget builders of the services' own screens (house adverts, the
// game service's views), drawn in ink on paper like the rest of the game.
#pragma once

#include <string>

#include "platform/base/Math.h"

namespace qm {

class Button;
class GameObject;
class Image;
class Scene;
class Text;

namespace service_ui {

inline const Vec4 kInk{0.13f, 0.12f, 0.16f, 1.0f};

GameObject& Widget(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size);
Text& Label(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, int fontSize);
Image& Picture(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& sprite);
// A paper button with its caption label as `caption`.
Button& CaptionButton(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, Text*& caption);

}  // namespace service_ui
}  // namespace qm
