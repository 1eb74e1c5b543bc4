// EnergyBarController: building the hearts, deducting and regenerating them, following the head.
#include "round/head/EnergyBarController.h"

#include <algorithm>
#include <cstdio>

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/localisation/TextFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "round/head/PlayerControllerBase.h"

namespace qm {

void EnergyBarController::Start() { StartCoroutine(BuildHeartsLater()); }

Routine EnergyBarController::BuildHeartsLater() {
  co_await Wait(kBuildDelay);
  BuildHearts();
}

// Clones one heart per point of the head's maxHealth, which is read here once: a maxHealth changed
// later does not change the row.
void EnergyBarController::BuildHearts() {
  PlayerControllerBase* player = playerController.get();
  if (!player || !heartImage || !heartsContainer) {
    Log::Warning("EnergyBarController: no head, heart template or heart container; no hearts shown");
    return;
  }
  const int maxHealth = std::max(player->maxHealth, 0);
  // One slot more than there are hearts. The extra one stays empty, so hearts[0] exists even when
  // maxHealth is 0, and index maxHealth, which maxHealth - hits gives at zero hits, fires nothing.
  hearts.assign(static_cast<size_t>(maxHealth) + 1, Ref<Image>());
  GameObject& container = heartsContainer->gameObject();
  for (int k = 0; k < maxHealth; ++k) {
    GameObject& heart = scene().Instantiate(*heartImage, &container);
    heart.transform().CopyLocalFrom(heartImage->transform());
    hearts[static_cast<size_t>(k)] = heart.GetComponent<Image>();
    RectTransform::Of(heart).SetAnchoredPosition(Vec2(static_cast<float>(k), 0.0f));
    // Hearts sit one unit apart from the container's left edge, so the width ends at maxHealth -
    // 1. Three hearts stand at 0, 1 and 2 in a container 2 wide, which spans exactly from the
    // first to the last.
    heartsContainer->SetSize(Vec2(static_cast<float>(k), 1.0f));
  }
  if (regenerationText && hearts[0])
    regenerationText->transform().SetPosition(hearts[0]->transform().position() + Vec3(0.0f, 1.0f, 0.0f));
  hideCorutione = StartCoroutine(AutoHide(kHideDelay));
}

void EnergyBarController::Update() {
  PlayerControllerBase* player = playerController.get();
  if (!player) return;
  Transform& self = transform();
  // The share of the remaining way covered this frame. The clamp keeps a long frame from carrying
  // the bar past the head.
  const float follow = std::clamp(time().deltaTime * damping, 0.0f, 1.0f);
  self.SetPosition(KeptInView(glm::mix(self.position(), player->transform().position() + offset, follow)));
  // A dead head gets no heart back from the countdown; Revive calls CompleteRegeneration itself.
  if (!isRegenerating || player->IsDead()) return;
  const double remaining = player->healthRegenerationTime - (time().timeSinceLevelLoad - startTime);
  ShowSeconds(remaining);
  if (remaining <= kRegeneratedAt) CompleteRegeneration();
}

// The row follows the head, but a head near the edge of the picture must not push its
// hearts out of it: the row is held inside the camera's view, a heart's width from the edge.
Vec3 EnergyBarController::KeptInView(Vec3 position) const {
  const Camera* camera = Camera::main(engine());
  if (!camera || hearts.empty() || !hearts.front()) return position;
  float left = 0.0f, right = 0.0f;  // the hearts' reach either side of the bar, world units
  for (const Ref<Image>& heart : hearts) {
    if (!heart) continue;
    const float x = heart->transform().position().x - transform().position().x;
    left = std::min(left, x);
    right = std::max(right, x);
  }
  // The whole row has to fit, not just the bar's own position. With a view from -5 to 5 and hearts
  // reaching 0.55 either side, x may run from -5 + 0.4 + 0.55 = -4.05 to 4.05.
  const float margin = kHeartWidth;
  const float depth = camera->WorldToViewportPoint(position).z;
  // A point level with or behind the camera has no usable place in the view, so it is left as it
  // is.
  if (depth <= 0.0f) return position;
  const float viewY = camera->WorldToViewportPoint(position).y;
  const float minX = camera->ViewportToWorldPoint(Vec3(0.0f, viewY, depth)).x + margin - left;
  const float maxX = camera->ViewportToWorldPoint(Vec3(1.0f, viewY, depth)).x - margin - right;
  // When the row is wider than the view the limits cross, and std::clamp needs them in order, so x
  // then stays where the head puts it.
  if (minX <= maxX) position.x = std::clamp(position.x, minX, maxX);
  return position;
}

void EnergyBarController::Hit() {
  // Cancels the pending hide, or the bar could vanish while the new loss is being shown.
  StopCoroutine(hideCorutione);
  if (myAnimator) myAnimator->SetTrigger("Show");
  StartCoroutine(DeductHeart());
}

Routine EnergyBarController::DeductHeart() {
  hits += 1;
  // The heart this hit takes, fixed now: a second hit during the wait takes the next one.
  const int maxHealth = playerController ? playerController->maxHealth : static_cast<int>(hearts.size()) - 1;
  // Hearts go from the highest index down to 0. With maxHealth 3, the hits take hearts 2, 1 and 0,
  // and heart 0 starts the countdown.
  const int heart = maxHealth - hits;
  co_await Wait(kDeductDelay);
  FireOnHeart(heart, "Deduct");
  if (heart <= 0) {
    Log::Info("Regenerate start.");
    FireOnHeart(heart, "Regenerate");
    if (playerController) ShowSeconds(playerController->healthRegenerationTime);
    if (regenerationText) regenerationText->gameObject().SetActive(true);
    startTime = time().timeSinceLevelLoad;
    isRegenerating = true;
  } else {
    // Only a loss that leaves hearts schedules a hide here; after the last one the bar has to stay
    // up for the countdown.
    hideCorutione = StartCoroutine(AutoHide(kHideDelay));
  }
}

// Called by Update when the countdown runs out and by the head's Revive. The heart index is worked
// out before hits drops: with maxHealth 3 and 3 hits it is 3 - 3 = 0, the heart lost last.
// RestoreFromDanger then lowers the head's own count by the same one.
void EnergyBarController::CompleteRegeneration() {
  isRegenerating = false;
  if (regenerationText) regenerationText->gameObject().SetActive(false);
  if (playerController) FireOnHeart(playerController->maxHealth - hits, "CompleteRegeneration");
  hits -= 1;
  if (PlayerControllerBase* player = playerController.get()) player->RestoreFromDanger();
  StartCoroutine(AutoHide(kHideDelay));  // not kept: a later hit does not cancel this hide
}

void EnergyBarController::Die() { StartCoroutine(AutoHide(kDieHideDelay)); }

Routine EnergyBarController::AutoHide(float delay) {
  co_await Wait(delay);
  if (myAnimator) myAnimator->SetTrigger("Hide");
}

// An index outside the row, an empty slot or a heart without an animator is passed over silently,
// so callers need not check, even before the hearts are built.
void EnergyBarController::FireOnHeart(int heart, const char* trigger) {
  if (heart < 0 || heart >= static_cast<int>(hearts.size())) return;
  Image* image = hearts[static_cast<size_t>(heart)].get();
  if (!image) return;
  if (Animator* heartAnimator = image->gameObject().GetComponent<Animator>()) heartAnimator->SetTrigger(trigger);
}

void EnergyBarController::ShowSeconds(double seconds) {
  if (!regenerationText) return;
  // The countdown is a float on the device: written with a float's digits.
  regenerationText->text = FixedPoint(static_cast<float>(seconds), 2);
}

const MethodTable* EnergyBarController::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("Hit", &EnergyBarController::Hit)
                                       .Add("CompleteRegeneration", &EnergyBarController::CompleteRegeneration)
                                       .Add("Die", &EnergyBarController::Die);
  return &table;
}

// The list hearts is left out: BuildHearts fills it on the running object, after any copying from
// the template.
void EnergyBarController::RemapReferences(const CloneMap& map) {
  map.RemapAll(playerController, myAnimator, heartImage, heartsContainer, regenerationText);
}

}  // namespace qm
