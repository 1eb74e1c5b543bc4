/*
 * Builds labels that carry a phrase: both PhraseLabel overloads end in FollowPhrase, which sets
 * the translated text at once and leaves the phrase in a LocalizedText component on the label's
 * object.
 */
#include "platform/localisation/PhraseLabel.h"

#include "platform/base/Layout.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/ui/UIBuilders.h"
#include "platform/ui/widgets/Text.h"

namespace qm {

Text& PhraseLabel(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  const std::string& phrase, int fontSize) {
  // Created empty because FollowPhrase overwrites the text right away.
  return FollowPhrase(Label(scene, parent, name, at, size, "", fontSize), phrase);
}

Text& PhraseLabel(Scene& scene, GameObject& parent, const LayoutNode& piece, const std::string& phrase) {
  return PhraseLabel(scene, parent, piece.name(), piece.at(), piece.size(), phrase, piece.Int("fontSize"));
}

Text& FollowPhrase(Text& label, const std::string& phrase) {
  GameObject& object = label.gameObject();
  label.text = label.engine().System<Localization>().Translate(phrase);
  // An existing follower is reused, so a second call changes its phrase instead of adding another
  // component.
  LocalizedText* follower = object.GetComponent<LocalizedText>();
  if (!follower) follower = &object.AddComponent<LocalizedText>();
  follower->phrase = phrase;
  return label;
}

}  // namespace qm
