// CatalogueView: the catalogue page that pops up in a round the first time the player
// meets an aircraft, a thunder cloud, a tree or the inversion. The round stands frozen
// while it is open; closing it (its button or the back key) lets the round go on.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Animator;
class GameManager;
class ScrollRect;

class CatalogueView : public ComponentOf<CatalogueView> {
 public:
  static constexpr float kContentWidth = 500.0f;

  // A picture and an info panel per hazard.
  Ref<GameObject> airplane;
  Ref<GameObject> airplaneInfo;
  Ref<GameObject> cloud;
  Ref<GameObject> cloudInfo;
  Ref<GameObject> tree;
  Ref<GameObject> treeInfo;
  Ref<GameObject> invert;
  Ref<GameObject> invertInfo;
  Ref<ScrollRect> scrollRect;  // scrolls the info text
  Ref<GameManager> gameManager;
  Ref<Animator> myAnimator;       // trigger "hide"
  Ref<Animator> contentAnimator;  // inside the popup

  // Shows the page of one CatalogueObjects value; another value shows no page.
  void Init(int objectToShow, GameManager* gameManagerToTell);
  void Hide();

  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace qm
