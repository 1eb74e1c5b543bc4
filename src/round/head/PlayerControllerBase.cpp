// PlayerControllerBase: flight from touches, hits and hearts, death and revive.
#include "round/head/PlayerControllerBase.h"

#include <algorithm>
#include <charconv>

#include "core/NameTables.h"
#include "economy/items/FollowerTable.h"
#include "platform/animation/Animator.h"
#include "platform/app/Haptics.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/standins/RunReport.h"
#include "round/AudioManager.h"
#include "round/GameManager.h"
#include "round/head/EnergyBarController.h"
#include "round/LevelManager.h"
#include "round/stars/StarManager.h"
#include "round/tutorial/TutorialManager.h"

namespace qm {

namespace {

// A float as the log has always shown it: the shortest text that reads back the same.
std::string Shortest(float value) {
  char text[32];
  // to_chars writes no terminating zero, so the end of the text is taken from result.ptr. The 32
  // characters are more than the shortest form of a float needs.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// What the run report names as the cause of a hit: the object that flew or reached into the
// head (a shot, a sniper's beam, a rocket, a cloud), not the collider's child.
std::string HitCause(const GameObject& object) {
  const GameObject* root = &object;
  while (root->parent()) root = root->parent();
  return root->name;
}

bool IsDamaging(const std::string& tag) {
  return tag == "Bullet" || tag == "Sniper Bullet" || tag == "Big Bullet" || tag == "Rocket" || tag == "Thunder";
}

// Calls a named operation on the object or, failing that, on the nearest parent that has
// it: a projectile's or box's collider may sit on a child of the object that reacts.
bool SendUpwards(GameObject& object, MessageName method, const MethodArg& arg = {}) {
  // Stops at the first object that accepts the message, so a parent further up does not react as
  // well.
  for (GameObject* at = &object; at; at = at->parent())
    if (at->SendMessage(method, arg)) return true;
  return false;
}

// Calls a named operation on the first object of a tree (depth first, the root first) that has it.
bool SendToFirstInTree(GameObject& root, MessageName method, const MethodArg& arg = {}) {
  if (root.SendMessage(method, arg)) return true;
  for (const auto& child : root.children())
    if (SendToFirstInTree(*child, method, arg)) return true;
  return false;
}

}  // namespace

std::string PlayerControllerBase::GetCharacterName(CharacterNames character) { return qm::GetCharacterName(character); }

void PlayerControllerBase::Start() {
  boundXMin = -kBoundX;
  boundXMax = kBoundX;
  // Reports the count at the start, so a run without a hit still has an entry.
  engine().System<RunReport>().Set("hits_taken", hitsTaken);
}

void PlayerControllerBase::Update() {
  if (!isDead) Fly();
}

// Turns the touches into a target velocity. The right half of the screen pushes right, the left
// half left, both together straight up.
void PlayerControllerBase::ReadTouches() {
  const Input& in = input();
  // Without a touch the last stored target holds. The frame in which a finger lifts has normally
  // set it to zero, so the head then coasts and falls.
  if (in.touchCount() == 0) {
    jetpackTargetPos = Vec3(horizontalTargetPos, verticalTargetPos, 0.0f);
    return;
  }
  const int half = in.screenWidth() / 2;
  for (int i = 0; i < in.touchCount(); ++i) {
    const Touch& touch = in.GetTouch(i);
    const float velocityX = myRigidBody ? myRigidBody->velocity.x : 0.0f;
    if (touch.position.x > static_cast<float>(half)) {
      // The head turns round only once it really moves the other way faster than kTurnSpeed, not
      // at the moment of the touch.
      if (direction == Direction::left && velocityX > kTurnSpeed) {
        direction = Direction::right;
        setRightTrigger();
      }
      isRightPressed = true;
    } else {
      if (direction == Direction::right && velocityX < -kTurnSpeed) {
        direction = Direction::left;
        setLeftTrigger();
      }
      isLeftPressed = true;
    }
    // A lifted finger clears both sides. One still held sets its side again, later in this loop or
    // on the next frame.
    if (touch.phase == TouchPhase::Ended) isRightPressed = isLeftPressed = false;
  }
  // With speed 5 and a multiplier of 1.2, a right touch aims for (5, 6) and both sides together
  // for (0, 6).
  const float rise = speed * riseMultiplier;
  if (isRightPressed && !isLeftPressed) jetpackTargetPos = Vec3(speed, rise, 0.0f);
  else if (isLeftPressed && !isRightPressed) jetpackTargetPos = Vec3(-speed, rise, 0.0f);
  else if (isRightPressed && isLeftPressed) jetpackTargetPos = Vec3(0.0f, rise, 0.0f);
  else jetpackTargetPos = Vec3(0.0f);
  horizontalTargetPos = jetpackTargetPos.x;
  verticalTargetPos = jetpackTargetPos.y;
}

void PlayerControllerBase::Fly() {
  ReadTouches();
  Transform& self = transform();
  const Vec3 position = self.position();
  // Runs after ReadTouches and changes only this frame's target, not the stored one, so the climb
  // resumes as soon as the head is below the ceiling.
  if (position.y > kCeiling) jetpackTargetPos.y = 0.0f;
  // The two minus signs cancel: a wind direction of 1 along x raises the target's x by kWindSpeed.
  // The other axes are multiplied by zero.
  if (currentZone == ZoneType::Wind) jetpackTargetPos -= kWindSpeed * (windDirection * Vec3(-1.0f, 0.0f, 0.0f));
  const float dt = time().deltaTime;
  Vec2 velocity(0.0f);
  if (Rigidbody2D* body = myRigidBody.get()) {
    // Moves the velocity part of the way to the target, so the head speeds up and slows down
    // smoothly. The clamp stops a long frame from overshooting.
    body->velocity = glm::mix(body->velocity, Vec2(jetpackTargetPos), std::clamp(kVelocityCatchUp * dt, 0.0f, 1.0f));
    // Below kFloatHeight gravity is off, so the head is not pulled further down.
    body->gravityScale = position.y < kFloatHeight ? 0.0f : acceleration;
    velocity = body->velocity;
  }
  // The tilt follows the actual velocity, not the touch; without a body the velocity is zero and
  // the head turns upright.
  targetRotation = kTiltPerSpeed * velocity.x;
  self.SetRotation(glm::normalize(
      glm::slerp(self.rotation(), RotationZ(targetRotation), std::clamp(kTiltCatchUp * dt, 0.0f, 1.0f))));
  const Vec3 now = self.position();
  const float clampedX = std::clamp(now.x, boundXMin, boundXMax);
  if (clampedX != now.x) self.SetPosition(Vec3(clampedX, now.y, now.z));
}

void PlayerControllerBase::setRightTrigger() {
  // The animator's "direction" is true while the head faces right. Checking it first keeps a
  // repeated call from setting the flip trigger again.
  if (!animator || animator->GetBool("direction")) return;
  animator->SetTrigger("flip_right");
  animator->SetBool("direction", true);
}

void PlayerControllerBase::setLeftTrigger() {
  if (!animator || !animator->GetBool("direction")) return;
  animator->SetTrigger("flip_left");
  animator->SetBool("direction", false);
}

// Sorts contacts by tag. While hit is set, during the immunity after a hit or a revival, damaging
// objects are ignored, but stars and loot boxes still react.
void PlayerControllerBase::OnTriggerEnter2D(Collider2D& other) {
  GameObject& otherObject = other.gameObject();
  const std::string& tag = otherObject.tag;
  if (IsDamaging(tag)) {
    if (!hit && !isDead) TakeHit(tag, otherObject);
  } else if (tag == "Star") {
    TellStar(true);
  } else if (tag == "LootBox" && !isDead) {
    SendUpwards(otherObject, "MakeLoot"_message);
  }
}

void PlayerControllerBase::OnTriggerExit2D(Collider2D& other) {
  if (other.gameObject().tag == "Star") TellStar(false);
}

// Compares hits as it was before this one and raises it only near the end. With maxHealth 3, the
// first three hits cost a heart each, and a fourth that comes with hits still at 3 is fatal.
void PlayerControllerBase::TakeHit(const std::string& tag, GameObject& other) {
  GameManager* round = gameManager.get();
  if (round && round->levelManager) round->levelManager->noHitFlag = false;
  RunReport& report = engine().System<RunReport>();
  report.Set("hits_taken", ++hitsTaken);
  report.Append("hit_causes", HitCause(other));
  if (hits >= maxHealth) {
    report.Append("death_causes", HitCause(other));
    Death(DeathType::BulletHitDeath);
  } else {
    PlayHitAnimation(tag);
    // With maxHealth 3 this is the third hit. The hits >= 2 part keeps a head with one or two
    // hearts on the ordinary shake, while the heart-lost sound below still plays.
    const bool lastHeart = hits >= 2 && hits == maxHealth - 1;
    if (round) {
      if (lastHeart) round->DangerShake(true);
      else round->HitShake();
    }
    if (energyBar) energyBar->Hit();
    if (hits + 1 == maxHealth) PlaySound(heartLostSound);
    engine().System<Haptics>().Impact(HapticImpact::Medium);
  }
  if (animator) animator->SetBool("hit", true);
  hit = true;
  PlaySound(hitSound);
  if (bloodParticle) bloodParticle->SetTrigger("play");
  // Lets the object that struck react too, on itself or a parent. Thunder gets no such message.
  if (tag != "Thunder") SendUpwards(other, "Hit"_message);
  // Death has already set isDead after a fatal hit. The count then stays put and hit stays set,
  // until Revive deals with both.
  if (!isDead) {
    hits += 1;
    StartCoroutine(ClearHitAfter(kHitImmunity));
  }
}

// Reads hits before TakeHit raises it, so 0 means the first heart lost. Thunder has its own
// animation at any count.
void PlayerControllerBase::PlayHitAnimation(const std::string& tag) {
  if (!animator) return;
  if (tag == "Thunder") animator->SetTrigger("electrocution");
  else if (hits == 0) animator->SetTrigger("hit_trigger");
  else if (hits == 1) animator->SetTrigger("hit_trigger2");
  else animator->SetTrigger("hit_trigger3");
}

Routine PlayerControllerBase::ClearHitAfter(float seconds) {
  co_await Wait(seconds);
  if (animator) animator->SetBool("hit", false);
  hit = false;
}

// The tutorial's star belongs to the tutorial; in a round it is the level manager's.
GameObject* PlayerControllerBase::CurrentStar() const {
  // Returns null without a round, a level manager or a star, and TellStar then does nothing.
  GameManager* round = gameManager.get();
  if (!round) return nullptr;
  if (round->isTutorial) {
    const TutorialManager* tutorial = scene().FindObjectOfType<TutorialManager>();
    return tutorial && tutorial->point ? &tutorial->point->gameObject() : nullptr;
  }
  LevelManager* levels = round->levelManager.get();
  return levels ? levels->stars.Star.get() : nullptr;
}

void PlayerControllerBase::TellStar(bool isOnStar) {
  if (!isOnStar) {
    // Leaving informs the star remembered on entry and not the current one, since the current star
    // may have changed while the head was on it.
    if (GameObject* star = starUnderHead_.get()) SendToFirstInTree(*star, "SetOnStar"_message, 0);
    starUnderHead_.reset();
    return;
  }
  GameObject* star = CurrentStar();
  if (!star) return;
  starUnderHead_ = *star;
  SendToFirstInTree(*star, "SetOnStar"_message, 1);
}

// The shared end of both ways to die: sets isDead first, which stops Fly, and offers the revival
// panel last.
void PlayerControllerBase::Death(DeathType deathType) {
  isDead = true;
  GameManager* round = gameManager.get();
  if (round) round->pause.HideButton();
  Haptics& haptics = engine().System<Haptics>();
  if (round) round->HitShake();
  if (deathType == DeathType::EatenDeath) {
    // An eaten head does not come through TakeHit, so its cause is recorded here; TakeHit has
    // already recorded its own before calling.
    engine().System<RunReport>().Append("death_causes", currentZone == ZoneType::Vacuum ? "swallowed" : "eaten");
    haptics.Notify(HapticNotification::Error);
    if (round) round->DangerShake(false);
    // An eaten head disappears at once. In the other case only the physics stops, and the head
    // stays visible.
    gameObject().SetActive(false);
  } else {
    haptics.Impact(HapticImpact::Heavy);
    if (myRigidBody) myRigidBody->simulated = false;
    if (round) round->DangerShake(false);
  }
  EyeDies();
  if (round && round->levelManager) round->levelManager->PauseInvert();
  if (round) round->ShowRevivePanel(deathType);
}

// Brings the head back with one heart. The count is set to maxHealth, and the bar's
// CompleteRegeneration lowers it by one through RestoreFromDanger: with maxHealth 3 it ends at 2,
// so one more hit takes the last heart.
void PlayerControllerBase::Revive() {
  isDead = false;
  hit = true;
  hits = maxHealth;
  if (energyBar) energyBar->CompleteRegeneration();
  // Needed after EatenDeath, which switched the object off, and done before the immunity coroutine
  // is started on it.
  gameObject().SetActive(true);
  if (myRigidBody) myRigidBody->simulated = true;
  StartCoroutine(ClearHitAfter(kReviveImmunity));
  EyeRevives();
}

// Called by the energy bar when a heart comes back, which keeps the head's count in step with the
// bar's.
void PlayerControllerBase::RestoreFromDanger() {
  if (gameManager) gameManager->DangerShake(false);
  hits -= 1;
}

void PlayerControllerBase::PlayDieAnimation() {
  if (animator) animator->SetTrigger("die");
  PlaySound(dieSound);
  if (energyBar) energyBar->Die();
}

// Clears the stored targets as well as the touch flags; otherwise ReadTouches would go on using
// the last target while no finger is down.
void PlayerControllerBase::FreeController() {
  isRightPressed = isLeftPressed = false;
  horizontalTargetPos = verticalTargetPos = 0.0f;
  if (myRigidBody) myRigidBody->velocity = Vec2(0.0f);
}

// Adds to the count directly, without the immunity window or the check for death that TakeHit
// makes.
void PlayerControllerBase::HandleHits(int hitNumber) {
  hits += hitNumber;
  if (energyBar) energyBar->Hit();
}

// Works on the values the head has now, so it must run after they are set and only once per
// follower. An unknown number changes nothing.
void PlayerControllerBase::ApplyFollowerParameters(int selectedFollower) {
  const FollowerEntry* follower = FollowerTable::Game().Find(selectedFollower);
  if (!follower) return;
  const std::string& name = follower->name;
  if (follower->extraHearts != 0) {
    Log::Info(name, " Selected | Max Health (original): ", maxHealth);
    maxHealth += follower->extraHearts;
    Log::Info("Max Health (new): ", maxHealth);
  }
  // Applies one rule in place. The old value is logged before the change and the new one after it,
  // and a rule that changes nothing is skipped along with its log lines.
  auto change = [&name](const StatChange& rule, float& value, const char* original, const char* changed) {
    if (!rule.changes()) return;
    if (rule.logged) Log::Info(name, original, Shortest(value));
    value = rule.Apply(value);
    if (rule.logged) Log::Info(changed, Shortest(value));
  };
  change(follower->regeneration, healthRegenerationTime, " Selected | Health regen time (original): ",
         "Health regen time (new): ");
  change(follower->speed, speed, " Selected | Speed (original): ", "Speed (new): ");
}

void PlayerControllerBase::OnApplicationFocus(bool hasFocus) {
  // The end of a touch may never be reported once the app has lost focus, and a flag left set
  // would keep thrusting on that side.
  if (!hasFocus) isRightPressed = isLeftPressed = false;
}

// The eyes are driven by the animation relay in the head's children, when the head has one.
void PlayerControllerBase::EyeDies() { SendToFirstInTree(gameObject(), "DieEye"_message); }

void PlayerControllerBase::EyeRevives() {
  // The eyes may hang under the drawn body or directly under the head; a head without them, or
  // without an animator on them, is left alone.
  GameObject* eyes = gameObject().FindChild("Body/Eyes");
  if (!eyes) eyes = gameObject().FindChild("Eyes");
  if (Animator* eyesAnimator = eyes ? eyes->GetComponent<Animator>() : nullptr) eyesAnimator->SetTrigger("revive");
}

void PlayerControllerBase::PlaySound(const ClipPtr& clip) {
  if (gameManager) gameManager->PlaySound(clip);
}

const MethodTable* PlayerControllerBase::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("RestoreFromDanger", &PlayerControllerBase::RestoreFromDanger)
                                       .Add("Revive", &PlayerControllerBase::Revive)
                                       .Add("PlayDieAnimation", &PlayerControllerBase::PlayDieAnimation)
                                       .Add("FreeController", &PlayerControllerBase::FreeController)
                                       .Add("HandleHits", &PlayerControllerBase::HandleHits)
                                       .Add("ApplyFollowerParameters", &PlayerControllerBase::ApplyFollowerParameters)
                                       .Add("setRightTrigger", &PlayerControllerBase::setRightTrigger)
                                       .Add("setLeftTrigger", &PlayerControllerBase::setLeftTrigger);
  return &table;
}

// These references can point into the tree being copied, as MakeHead's do to its body and
// animators, so a copy has to be given its own.
void PlayerControllerBase::RemapReferences(const CloneMap& map) {
  map.RemapAll(myRigidBody, animator, bloodParticle, gameManager, energyBar);
}

}  // namespace qm
