// CatalogManager: the catalogue scene's pages. One enemy model at a time with its
// description beside it; the arrows page forward and back (a page change lets the old model
// leave for a second), a tap makes the model perform, and a description that is longer than
// its view scrolls down by itself after a while.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace qm {

class Animator;
class AudioSource;
class EnemyCatalogScript;
class ScrollRect;
class Text;

class CatalogManager : public ComponentOf<CatalogManager> {
 public:
  static constexpr float kSwitchTime = 1.0f;
  static constexpr float kAutoScrollDelay = 5.0f;
  static constexpr float kScrollUpSpeed = 5.0f;
  static constexpr float kScrollDownSpeed = 0.4f;  // of the view, per second
  static constexpr float kIdleTime = 4.0f;
  static constexpr float kLeaveDelay = 0.5f;
  static constexpr float kContentWidth = 500.0f;

  std::vector<Ref<GameObject>> enemyTemplates;
  std::vector<Ref<GameObject>> descriptionPanels;
  int selectedIndex = 0;
  Ref<ScrollRect> scrollRect;
  Ref<EnemyCatalogScript> selectedEnemyCatalog;
  Ref<GameObject> activeDescription;
  Ref<Text> pageText;
  bool inTransition = false;
  bool inAnimation = false;
  Ref<Animator> loadingImage;
  bool autoScrollUp = false;
  bool autoScrollDown = false;
  Ref<AudioSource> myAudioSource;
  ClipPtr buttonSound;
  RoutineId autoscrollRoutine;
  Ref<GameObject> modelSpot;  // where the models stand

  void SelectEnemy(int index);
  void NextEnemy();
  void PreviousEnemy();
  void Interact();
  void CancelAutoScroll();
  void StartReturnToIdle() { StartCoroutine(ReturnToIdle()); }
  void GoToTutorial();
  void GoMainMenu();
  void PlayButtonSound();

  void Start() override;
  void Update() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  Routine SwitchEnemies(bool destroyPrevious);
  Routine SetAutoScroll();
  Routine ReturnToIdle();
  Routine LoadAfterCurtain(const char* sceneName);
  void ShowDescription(int index);
  void StepAutoScroll();
};

}  // namespace qm
