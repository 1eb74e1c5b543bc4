// StarManager: inflating, deflating, bursting and the off-screen arrow.
#include "round/stars/StarManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/DataStorage.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "round/AudioManager.h"
#include "round/GameManager.h"
#include "round/LevelManager.h"

namespace qm {
namespace {

// Stands in when no level manager can be reached or when its time is not above zero.
constexpr float kDefaultStarEatTime = 1.0f;

// The first component of the tree (depth first, the root first) that answers `method`.
bool SendToFirstInTree(GameObject& root, MessageName method) {
  // The search ends at the first component that answers, so the message is handled once even if
  // several objects could take it.
  if (root.SendMessage(method)) return true;
  for (const auto& child : root.children())
    if (SendToFirstInTree(*child, method)) return true;
  return false;
}

}  // namespace

void StarManager::Start() {
  // The round's volume setting acts on its sources; the star's own one is one of them.
  if (myAudioSource) myAudioSource->volume = DataStorage::GetSettings(SettingSections::SFX);
  // An empty list must leave here, because the pick is used directly as an index. The sound goes
  // through the round rather than myAudioSource, which SetOnStar stops and restarts for the
  // inflating sound.
  if (revealSounds.empty() || !gameManager || !gameManager->audioManager) return;
  const int pick = random().Range(0, static_cast<int>(revealSounds.size()));
  gameManager->PlaySound(revealSounds[static_cast<size_t>(pick)]);
}

void StarManager::Update() {
  PlaceOffScreenIndicator();
  if (gametype == GameType::Multiplayer) RunTwoPlayerTimers();
}

void StarManager::SetIndex(int index) {
  if (indexText) indexText->text = std::to_string(index);
}

// The result is always above zero. SetOnStar divides 1 by it and RunTwoPlayerTimers divides the
// timers by it, so neither can divide by zero.
float StarManager::StarEatTime() const {
  const LevelManager* levels = gameManager ? gameManager->levelManager.get() : nullptr;
  const float eatTime = levels ? levels->starEatTime : kDefaultStarEatTime;
  return eatTime > 0.0f ? eatTime : kDefaultStarEatTime;  // a zero would never inflate
}

void StarManager::SetOnStar(bool isOnStar) {
  // The animator's speed is the inverse of the eat time. At 2 seconds the star inflates at 0.5 and
  // deflates at -0.5 / 3, about -0.167. The sign matters beyond the direction: StopAnimation reads
  // it to tell which way the star is going.
  const float inflateSpeed = 1.0f / StarEatTime();
  if (myAnimator) myAnimator->SetFloat("speed", isOnStar ? inflateSpeed : -inflateSpeed / kDeflateSlowdown);
  if (isOnStar && myAudioSource) {
    // Each new landing starts the inflating sound from its beginning. Leaving the star does not
    // silence it here; that is left to StopBlowSound.
    myAudioSource->Stop();
    myAudioSource->Play();
  }
}

void StarManager::StopAnimation() {
  // Only a deflating star is put to rest. Without the sign test the same event, met while
  // inflating, would halt the star under the head. At speed 0 it returns too, so a repeated event
  // does not fire the trigger again.
  if (!myAnimator || myAnimator->GetFloat("speed") >= 0.0f) return;
  myAnimator->SetFloat("speed", 0.0f);
  myAnimator->SetTrigger("idle");
}

void StarManager::StopBlowSound() {
  if (myAudioSource) myAudioSource->Stop();
}

void StarManager::PlayExplosionSound() {
  // The contact circle goes off first, so a star that has popped takes no further landings.
  if (auto* collider = gameObject().GetComponentInChildren<CircleCollider2D>(true)) collider->SetEnabled(false);
  if (myAudioSource) {
    // The pop uses the same source as the inflating sound, which has to end first or both would be
    // heard.
    myAudioSource->Stop();
    if (explosionSound) myAudioSource->PlayOneShot(explosionSound);
  }
  if (!gameManager) return;
  // CurrentLevel() counts from zero, hence the + 1. With a star point of 50 and a current level of
  // 2 the burst pays 150; without a level manager it pays as on the first level.
  const int level = gameManager->levelManager ? gameManager->levelManager->CurrentLevel() : 0;
  gameManager->AddScore(gameManager->score.STAR_POINT() * (level + 1));
}

// Destroys nothing itself, despite its name: it reports the burst to whoever runs the star. In a
// tutorial that is the first object answering FinishTutorial, and the level manager is not told;
// otherwise it is the level manager.
void StarManager::DestroyMe() {
  GameManager* round = gameManager.get();
  if (!round) {
    Log::Warning("star: burst without a round controller; nobody counts it");
    return;
  }
  if (round->isTutorial) {
    for (const auto& root : scene().roots())
      if (SendToFirstInTree(*root, "FinishTutorial"_message)) return;
    Log::Warning("star: the tutorial star burst but the scene has no tutorial to finish");
    return;
  }
  if (round->levelManager) {
    round->levelManager->RemoveStar();
  } else {
    Log::Warning("star: burst but no level manager takes it");
  }
}

// Runs on each Update, so the arrow follows both star and camera. Without an arrow or a camera it
// changes nothing.
void StarManager::PlaceOffScreenIndicator() {
  GameObject* arrow = pointOffScreenIndicator.get();
  const Camera* camera = gameManager ? gameManager->gameCamera.get() : nullptr;
  if (!arrow || !camera) return;
  const Vec3 aim = transform().position() - Vec3(0.0f, kIndicatorDrop, 0.0f);
  const Vec3 viewport = camera->WorldToViewportPoint(aim);
  // The borders count as outside, and a star behind the camera is out of view even when its x and
  // y fall between 0 and 1.
  const bool inView = viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f && viewport.z > 0.0f;
  if (inView) {
    if (arrow->activeSelf()) arrow->SetActive(false);
    return;
  }
  if (!arrow->activeSelf()) arrow->SetActive(true);
  // Worked through on a 1000 by 600 screen: a star at viewport (1.5, 0.5) projects to pixel (1500,
  // 300). x is clamped to 930, so the arrow sits at (930, 600) and the direction is (570, -300).
  const float width = static_cast<float>(input().screenWidth());
  const float height = static_cast<float>(input().screenHeight());
  // On the top edge above the star, but never off the screen: a star beside the view gets
  // the arrow in the top corner on its side, turned towards it.
  const float x = std::clamp(viewport.x * width, kIndicatorMargin, std::max(kIndicatorMargin, width - kIndicatorMargin));
  // The std::max above keeps the clamp's upper bound from dropping below its lower one on a screen
  // narrower than two margins, which std::clamp does not allow.
  arrow->transform().SetPosition(Vec3(x, height, 0.0f));
  Vec2 towards(viewport.x * width - x, viewport.y * height - height);
  if (viewport.z < 0.0f) towards = -towards;  // behind the camera the projection is mirrored
  // Zero degrees points straight up and negative angles turn clockwise, hence the minus on x. The
  // direction (570, -300) gives about -118 degrees, to the right and down. A zero vector has no
  // direction, so the arrow stays upright.
  const float turn = towards == Vec2(0.0f) ? 0.0f : std::atan2(-towards.x, towards.y) * kRadToDeg;
  arrow->transform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, turn));
}

// The steps are per call, one for each Update, not per second. With nobody on the star both timers
// drain slowly; otherwise the sitter's timer climbs while the rival's drops at the same rate.
// Player 1 is blue and any higher number is red.
void StarManager::RunTwoPlayerTimers() {
  if (playerNumber <= 0) {
    if (onStarTimerBlue > 0.0f) onStarTimerBlue -= 0.2f;
    if (onStarTimerRed > 0.0f) onStarTimerRed -= 0.2f;
  } else {
    const bool blueOn = playerNumber == 1;
    float& rising = blueOn ? onStarTimerBlue : onStarTimerRed;
    float& falling = blueOn ? onStarTimerRed : onStarTimerBlue;
    rising += 1.0f;
    if (falling > 0.0f) falling -= 1.0f;
    Log::Info("blue timer: ", onStarTimerBlue);
    Log::Info("red timer: ", onStarTimerRed);
  }
  const float eatTime = StarEatTime();
  // A bar is full once its timer equals the eat time: a timer of 3 against an eat time of 4 fills
  // it to 0.75.
  if (redProgressbar) redProgressbar->SetFillAmount(onStarTimerRed / eatTime);
  if (blueProgressbar) blueProgressbar->SetFillAmount(onStarTimerBlue / eatTime);
}

const MethodTable* StarManager::Methods() const {
  // Built on the first call and shared by all stars. The strings are the names messages arrive
  // under, so renaming one cuts off its sender. SetOnStar is registered through its wrapper that
  // takes an int.
  static const MethodTable table = MethodTable()
                                       .Add("SetOnStar", &StarManager::SetOnStarFromEvent)
                                       .Add("SetIndex", &StarManager::SetIndex)
                                       .Add("StopAnimation", &StarManager::StopAnimation)
                                       .Add("StopBlowSound", &StarManager::StopBlowSound)
                                       .Add("PlayExplosionSound", &StarManager::PlayExplosionSound)
                                       .Add("DestroyMe", &StarManager::DestroyMe);
  return &table;
}

// A copied star must drive its own animator, text and sound source, not the template's.
// gameManager is not in the list; StarSequence::Spawn sets it on each new star.
void StarManager::RemapReferences(const CloneMap& map) {
  map.RemapAll(myAnimator, redProgressbar, blueProgressbar, indexText, myAudioSource, pointOffScreenIndicator);
}

}  // namespace qm
