/*
 * Pages through enemy models and their descriptions. SelectEnemy records the wanted page and
 * starts SwitchEnemies, which removes the old model after a wait, builds the new one, shows its
 * description and starts the timer for scrolling down. The scroll flags set by these routines are
 * acted on in Update, frame by frame. While inTransition is set, taps on the model are ignored and
 * a further page request changes just the index and the page text.
 */
#include "menus/catalogue/CatalogManager.h"

#include <algorithm>
#include <string>

#include "menus/catalogue/EnemyCatalogScript.h"
#include "menus/music/MusicManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/calls/MethodTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"

namespace qm {
namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void CatalogManager::Start() { SelectEnemy(0); }

void CatalogManager::SelectEnemy(int index) {
  if (!selectedEnemyCatalog) {
    StartCoroutine(SwitchEnemies(false));
  } else if (!inTransition) {
    inTransition = true;
    // The next model starts out idle, so the first tap on it has to start its performance, not end
    // one.
    inAnimation = false;
    if (selectedEnemyCatalog->myAnimator) selectedEnemyCatalog->myAnimator->SetTrigger("Destroy");
    StartCoroutine(SwitchEnemies(true));
  }
  // A switch under way builds whichever page was asked for last.
  selectedIndex = index;
  // Indexes start at 0 and shown pages at 1, so index 0 of 12 reads "1/12".
  if (pageText) pageText->text = std::to_string(index + 1) + "/" + std::to_string(enemyTemplates.size());
}

Routine CatalogManager::SwitchEnemies(bool destroyPrevious) {
  if (destroyPrevious) {
    // Gives the leaving animation time to play. The page and the model are read after the wait,
    // since both may have changed during it.
    co_await Wait(kSwitchTime);
    if (selectedEnemyCatalog) engine().Destroy(selectedEnemyCatalog->gameObject());
    if (activeDescription) activeDescription->SetActive(false);
    // The scroll view is shared by the pages, so it has to return to the top for the next
    // description.
    autoScrollUp = true;
    autoScrollDown = false;
  }
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  if (selectedIndex >= 0 && static_cast<size_t>(selectedIndex) < enemyTemplates.size() && enemyTemplates[selectedIndex]) {
    GameObject& model = scene().Instantiate(*enemyTemplates[selectedIndex], modelSpot.get());
    selectedEnemyCatalog = model.GetComponentInChildren<EnemyCatalogScript>();
  } else {
    // A page without a model doesn't end the routine: its description is still shown and
    // inTransition is still cleared, so paging goes on working.
    Log::Error("catalogue: no model for page ", selectedIndex + 1);
    selectedEnemyCatalog.reset();
  }
  ShowDescription(selectedIndex);
  inTransition = false;
  // A timer left from the previous page, started four seconds ago, would otherwise begin scrolling
  // this description after one second instead of five.
  StopCoroutine(autoscrollRoutine);
  autoscrollRoutine = StartCoroutine(SetAutoScroll());
}

void CatalogManager::ShowDescription(int index) {
  if (index < 0 || static_cast<size_t>(index) >= descriptionPanels.size() || !descriptionPanels[index]) return;
  activeDescription = descriptionPanels[index];
  activeDescription->SetActive(true);
  // Gives the scrolled content the height of this description, so that the scroll range fits its
  // length.
  if (scrollRect && scrollRect->content)
    scrollRect->content->sizeDelta = Vec2(kContentWidth, RectTransform::Of(*activeDescription).sizeDelta.get().y);
}

Routine CatalogManager::SetAutoScroll() {
  co_await Wait(kAutoScrollDelay);
  autoScrollDown = true;
}

void CatalogManager::Update() { StepAutoScroll(); }

void CatalogManager::StepAutoScroll() {
  if (!scrollRect) return;
  const float position = scrollRect->verticalNormalizedPosition();
  const float dt = time().deltaTime;
  // Position 1 is the top and 0 the bottom. Scrolling up goes first, so a description doesn't
  // start down before the view has returned to the top.
  if (autoScrollUp) {
    // Covers a share of the remaining distance: at 0.02 seconds a frame the step is 0.1, so 0 goes
    // to 0.1 and then 0.19. The clamp keeps a long frame from overshooting. As the steps keep
    // shrinking, 0.99 counts as arrived.
    const float step = std::clamp(kScrollUpSpeed * dt, 0.0f, 1.0f);
    scrollRect->SetVerticalNormalizedPosition(position + (1.0f - position) * step);
    if (scrollRect->verticalNormalizedPosition() > 0.99f) autoScrollUp = false;
  } else if (autoScrollDown) {
    // Moves at a steady pace, 0.4 of the range per second, so the full way takes 2.5 seconds.
    scrollRect->SetVerticalNormalizedPosition(std::max(0.0f, position - kScrollDownSpeed * dt));
    if (scrollRect->verticalNormalizedPosition() < 0.01f) autoScrollDown = false;
  }
}

void CatalogManager::CancelAutoScroll() {
  autoScrollUp = false;
  autoScrollDown = false;
  // Clearing the flags isn't enough, because a pending timer would set autoScrollDown again.
  StopCoroutine(autoscrollRoutine);
}

void CatalogManager::NextEnemy() {
  // The size is cast before subtracting, so an empty list gives -1 and not a huge unsigned number.
  // On the last page just the sound plays.
  if (selectedIndex < static_cast<int>(enemyTemplates.size()) - 1) SelectEnemy(selectedIndex + 1);
  PlayButtonSound();
}

void CatalogManager::PreviousEnemy() {
  if (selectedIndex > 0) SelectEnemy(selectedIndex - 1);
  PlayButtonSound();
}

void CatalogManager::Interact() {
  if (inTransition) return;
  Log::Info(Flag(inAnimation), " / ", Flag(inTransition));
  EnemyCatalogScript* model = selectedEnemyCatalog.get();
  Animator* animator = model ? model->myAnimator.get() : nullptr;
  if (!animator) return;
  // Taps alternate between starting and ending the performance. A boolean interaction uses one
  // parameter for both, while a trigger interaction needs a second name to return to its default.
  if (inAnimation) {
    if (model->isBooleanInteraction)
      animator->SetBool(model->interactionTriggerName, false);
    else
      animator->SetTrigger(model->defaultTriggerName);
    inAnimation = false;
  } else {
    if (model->isBooleanInteraction)
      animator->SetBool(model->interactionTriggerName, true);
    else
      animator->SetTrigger(model->interactionTriggerName);
    inAnimation = true;
  }
}

Routine CatalogManager::ReturnToIdle() {
  co_await Wait(kIdleTime);
  // The model is looked up after the wait, so the trigger goes to whichever one is shown by then.
  if (selectedEnemyCatalog && selectedEnemyCatalog->myAnimator) selectedEnemyCatalog->myAnimator->SetTrigger("Stop Celebrate");
  inAnimation = false;
}

Routine CatalogManager::LoadAfterCurtain(const char* sceneName) {
  if (loadingImage) {
    loadingImage->gameObject().SetActive(true);
    loadingImage->SetTrigger("show");
  }
  // The name is held as a bare pointer across this wait, so callers must pass text that outlives
  // the routine, such as a literal.
  co_await Wait(kLeaveDelay);
  engine().LoadScene(sceneName);
}

void CatalogManager::GoToTutorial() {
  StartCoroutine(LoadAfterCurtain("Tutorial"));
  PlayButtonSound();
  MusicManager::Set(engine(), MainMenuMusicState::MuteMusic);
}

void CatalogManager::GoMainMenu() {
  StartCoroutine(LoadAfterCurtain("Main Menu"));
  PlayButtonSound();
}

void CatalogManager::PlayButtonSound() {
  if (myAudioSource && buttonSound) myAudioSource->PlayOneShot(buttonSound);
}

const MethodTable* CatalogManager::Methods() const {
  // ReturnToIdle is listed through StartReturnToIdle because a routine has to be handed to
  // StartCoroutine to run.
  static const MethodTable table = MethodTable()
                                       .Add("NextEnemy", &CatalogManager::NextEnemy)
                                       .Add("PreviousEnemy", &CatalogManager::PreviousEnemy)
                                       .Add("Interact", &CatalogManager::Interact)
                                       .Add("CancelAutoScroll", &CatalogManager::CancelAutoScroll)
                                       .Add("ReturnToIdle", &CatalogManager::StartReturnToIdle)
                                       .Add("GoToTutorial", &CatalogManager::GoToTutorial)
                                       .Add("GoMainMenu", &CatalogManager::GoMainMenu)
                                       .Add("PlayButtonSound", &CatalogManager::PlayButtonSound);
  return &table;
}

void CatalogManager::RemapReferences(const CloneMap& map) {
  map.RemapAll(scrollRect, selectedEnemyCatalog, activeDescription, pageText, loadingImage, myAudioSource, modelSpot);
  // The enemy templates aren't remapped, so a copy builds its models from the same templates.
  for (Ref<GameObject>& panel : descriptionPanels) map.Remap(panel);
}

}  // namespace qm
