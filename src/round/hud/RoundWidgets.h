// RoundWidgets: the small builders the round's screens share for their widgets: a
// rectangle placed on its parent, and a label written in ink on the paper, either a fixed
// text (numbers) or a phrase translated into the player's language.
#pragma once

#include <string>

#include "platform/base/Math.h"

namespace qm {

class GameObject;
class Image;
class Scene;
class Text;

inline const Vec4 kInk{0.13f, 0.12f, 0.16f, 1.0f};

GameObject& Widget(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size);
Text& Label(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
            int fontSize);
// A label that shows a phrase in the current language and follows a change of language.
Text& PhraseLabel(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  const std::string& phrase, int fontSize);
// A drawing that keeps its proportions and takes presses like any image.
Image& Picture(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& sprite);
// The same for a drawing that only decorates: presses go through it to what lies below.
Image& Decoration(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  const std::string& sprite);
// Makes an existing label show a phrase and follow a change of language.
Text& FollowPhrase(Text& label, const std::string& phrase);

}  // namespace qm
