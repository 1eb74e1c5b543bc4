// PhraseLabel: a label of the game's ink that shows a phrase in the player's language and
// follows a change of language.
#pragma once

#include <string>

#include "platform/base/Math.h"

namespace qm {

class GameObject;
class LayoutNode;
class Scene;
class Text;

Text& PhraseLabel(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  const std::string& phrase, int fontSize);
// Placed by a piece of a layout file, as the ui builders are.
Text& PhraseLabel(Scene& scene, GameObject& parent, const LayoutNode& piece, const std::string& phrase);
// Makes an existing label show a phrase and follow a change of language.
Text& FollowPhrase(Text& label, const std::string& phrase);

}  // namespace qm
