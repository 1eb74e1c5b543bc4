/*
 * Builds the round's widgets in layers: Widget creates the child object and its rectangle, Picture
 * and Label add an image or a text to it, and the component is returned so the caller can adjust
 * it. Phrase labels go through FollowPhrase, which translates at once and leaves a LocalizedText
 * holding the phrase.
 */
#include "round/hud/RoundWidgets.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace qm {

GameObject& Widget(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
  GameObject& object = scene.CreateObject(name, &parent);
  RectTransform& rect = RectTransform::Of(object);
  rect.sizeDelta = size;
  rect.SetAnchoredPosition(at);
  return object;
}

Image& Picture(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& sprite) {
  Image& image = Widget(scene, parent, name, at, size).AddComponent<Image>();
  image.sprite = sprite;
  image.preserveAspect = true;
  return image;
}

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

Text& PhraseLabel(Scene& scene, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  const std::string& phrase, int fontSize) {
  // The label starts empty because FollowPhrase overwrites its text with the translation before it
  // is returned.
  return FollowPhrase(Label(scene, parent, name, at, size, "", fontSize), phrase);
}

Text& FollowPhrase(Text& label, const std::string& phrase) {
  GameObject& object = label.gameObject();
  // The label gets the translation while the follower below gets the untranslated phrase, since
  // another language has to start from the phrase again.
  label.text = label.engine().System<Localization>().Translate(phrase);
  // Reusing a follower already there lets a label be given a second phrase without two components
  // competing for its text.
  LocalizedText* follower = object.GetComponent<LocalizedText>();
  if (!follower) follower = &object.AddComponent<LocalizedText>();
  follower->phrase = phrase;
  return label;
}

}  // namespace qm
