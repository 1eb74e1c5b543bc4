// HouseAdvertView: the house adverts of the local advert network, drawn full-screen over
// whatever scene is in front: a paper card for a head or follower the player has not got
// yet, the spinner or the daily reward. A rewarded video counts down to its reward and
// offers a skip control once the network allows it; an interstitial offers a close control.
// The card takes every touch and the back, Enter and Space keys while it is up (they use the
// card's control once it is shown).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/standins/AdNetwork.h"

namespace qm {

class AudioSource;
class Image;
class Scene;
class Text;

class HouseAdvertView : public ComponentOf<HouseAdvertView> {
 public:
  // What a card advertises, in the order the network's creative number picks from.
  struct Card {
    std::string sprite;
    std::string title;
    std::string body;
  };

  AdNetwork* network = &AdNetwork::Shared();
  Ref<GameObject> card;  // the whole advert: backdrop, sheet and controls
  Ref<Image> picture;
  Ref<Text> kindText, titleText, bodyText, countdownText;
  Ref<GameObject> controlButton;
  Ref<Text> controlText;
  Ref<AudioSource> sounds;  // the jingle when a card comes up, the click of its control

  // Builds the card under `canvas` (hidden) and the view that drives it.
  static HouseAdvertView& Build(Scene& scene, GameObject& canvas);

  void Update() override;
  // The card's control: skips a video, closes an interstitial.
  void UseControl();
  // A tap on the card itself.
  void ClickCard();
  // The card a creative number shows now (what the player lacks changes the choice).
  Card CardFor(uint32_t creative);

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Show(const AdNetwork::Showing& showing);
  void Refresh(const AdNetwork::Showing& showing);
  std::string Translate(std::string_view phrase);
  void Play(const char* sound);
  std::optional<uint32_t> shownCreative_;
  std::optional<AdKind> shownKind_;
};

}  // namespace qm
