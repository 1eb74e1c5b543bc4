/*
 * Each frame reads one finger or the mouse, lets the method of the current control scheme move the
 * bird, and notes which way it went. Point, delta and joystick write the position directly, while
 * tap and jetpacki steer through the body's velocity, so the body type has to change together with
 * the scheme. Bullets come in separately through the trigger callback: TakeHit counts them and
 * opens a short immunity that EndImmunity closes. Death stops both the steering and the counting
 * of hits.
 */
#include "round/dodger/DodgerBirdController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/camera/Camera.h"
#include "platform/engine/calls/MethodTable.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "round/AnalogJoystick.h"
#include "round/GameManager.h"

namespace qm {
namespace {

const char* Label(ControlType type) {
  switch (type) {
    case ControlType::point: return "Control by point";
    case ControlType::delta: return "Control by delta";
    case ControlType::tap: return "Control by tap";
    case ControlType::joystick: return "Control by joystick";
    case ControlType::jetpacki: return "Control by jetpacki";
  }
  return "";
}

// The cycle differs from the enum's order: point, delta, joystick, jetpacki, tap, then point
// again.
ControlType Next(ControlType type) {
  switch (type) {
    case ControlType::point: return ControlType::delta;
    case ControlType::delta: return ControlType::joystick;
    case ControlType::joystick: return ControlType::jetpacki;
    case ControlType::jetpacki: return ControlType::tap;
    case ControlType::tap: return ControlType::point;
  }
  return ControlType::point;
}

float Angle(const Transform& transform) { return transform.localEulerAngles().z; }

// The shortest way from one angle to another, in degrees.
float AngleStep(float from, float to) {
  // fmod keeps the sign and stays within a full turn, so one correction is enough. From 350 to 10
  // the remainder is -340, which becomes a step of 20 instead of nearly a whole turn back.
  float step = std::fmod(to - from, 360.0f);
  if (step > 180.0f) step -= 360.0f;
  if (step < -180.0f) step += 360.0f;
  return step;
}

}  // namespace

void DodgerBirdController::Start() {
  const Camera* camera = Camera::main(engine());
  if (camera) {
    const float width = static_cast<float>(input().screenWidth());
    const float height = static_cast<float>(input().screenHeight());
    // The margins are pixels turned into world units once, at start; a later change of camera or
    // screen size does not move the bounds. Without a camera the defaults of the header stay.
    boundXMin = camera->ScreenToWorldPoint(Vec3(kBoundMarginX, 0.0f, kDepth)).x;
    boundXMax = camera->ScreenToWorldPoint(Vec3(width - kBoundMarginX, 0.0f, kDepth)).x;
    boundYMin = camera->ScreenToWorldPoint(Vec3(0.0f, kBoundMarginY, kDepth)).y;
    boundYMax = camera->ScreenToWorldPoint(Vec3(0.0f, height - kBoundMarginY, kDepth)).y;
  }
  // Starting from the real position keeps the first Update from taking the distance to the origin
  // for a movement.
  previousPos = transform().position();
  // Run even though the scheme is already set, so that the label, body type and joystick agree
  // with it.
  SetControlType(controlType);
}

// A touch takes precedence over the mouse, and only the first touch counts. One that has ended or
// was cancelled reads as not held.
DodgerBirdController::Finger DodgerBirdController::ReadFinger() const {
  const Input& in = input();
  if (in.touchCount() > 0) {
    const Touch& touch = in.GetTouch(0);
    const bool held = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary ||
                      touch.phase == TouchPhase::Began;
    return {held, touch.phase == TouchPhase::Began, touch.position};
  }
  return {in.GetMouseButton(0), in.GetMouseButtonDown(0), in.mousePosition()};
}

Vec3 DodgerBirdController::WorldPoint(Vec2 screen) const {
  const Camera* camera = Camera::main(engine());
  return camera ? camera->ScreenToWorldPoint(Vec3(screen, kDepth)) : Vec3(screen, 0.0f);
}

void DodgerBirdController::Update() {
  if (isDead) return;
  const Finger finger = ReadFinger();
  switch (controlType) {
    case ControlType::point: Point(finger); break;
    case ControlType::delta: Delta(finger); break;
    case ControlType::tap: Tap(finger); break;
    case ControlType::joystick: Joystick(); break;
    case ControlType::jetpacki: Jetpack(finger); break;
  }
  const float x = transform().position().x;
  // True means leftwards. With x unchanged the last direction stays.
  if (x < previousPos.x) direction = true;
  if (x > previousPos.x) direction = false;
  previousPos = transform().position();
}

// Covers a share of the remaining way, so the bird slows as it nears the target. With damping 2
// and a frame of 0.02 s the share is 4%; the clamp keeps a long frame from overshooting.
void DodgerBirdController::MoveTowards(const Vec3& target, float factor) {
  const Vec3 at = transform().position();
  transform().SetPosition(at + (target - at) * std::clamp(factor, 0.0f, 1.0f));
}

// `idleWithin` is how many degrees from upright still count as idle; zero or less leaves the
// "idle" flag untouched, as Jetpack wants.
void DodgerBirdController::Turn(float idleWithin) {
  const float now = Angle(transform());
  const float factor = std::clamp(time().deltaTime * 10.0f, 0.0f, 1.0f);
  // Goes the short way round. At 0.02 s the factor is 0.2, so turning from 350 towards 10 gives
  // 354, which is 6 degrees from upright and idle for a limit of 9.5.
  const float turned = now + AngleStep(now, targetRotation) * factor;
  transform().localRotation = RotationZ(turned);
  if (idleWithin > 0.0f && birdAnimator) birdAnimator->SetBool("idle", std::fabs(AngleStep(0.0f, turned)) <= idleWithin);
}

void DodgerBirdController::ClampToArea(bool vertically) {
  Vec3 at = transform().position();
  at.x = std::clamp(at.x, boundXMin, boundXMax);
  if (vertically) at.y = std::clamp(at.y, boundYMin, boundYMax);
  transform().SetPosition(at);
}

void DodgerBirdController::Point(const Finger& finger) {
  if (!finger.held) return;
  touchedPos = WorldPoint(finger.screen);
  MoveTowards(touchedPos, time().deltaTime * controlDamping);
}

void DodgerBirdController::Delta(const Finger& finger) {
  // Taken only on the frame of the press, so the bird does not jump under the finger. With the
  // bird at x 2 and a press at 5 the offset is 3, and dragging to 6 makes the target 3.
  if (finger.down) delta = WorldPoint(finger.screen) - transform().position();
  if (!finger.held) return;
  touchedPos = WorldPoint(finger.screen);
  const Vec3 target = touchedPos - delta;
  MoveTowards(target, time().deltaTime * controlDamping);
  // The distance still to go after the move sets the tilt: with damping 1, a target 3 units to the
  // right gives -6 degrees.
  targetRotation = (transform().position().x - target.x) * 2.0f * controlDamping;
  Turn(9.5f);
  ClampToArea(true);
}

void DodgerBirdController::Tap(const Finger& finger) {
  Rigidbody2D* body = myRigidBody.get();
  if (!body) return;
  if (body->velocity.y < -1.5f) {
    if (animator) animator->SetBool("Fall", true);
    Log::Info("Falling...");
    transform().localRotation = RotationZ(30.0f * std::clamp(time().deltaTime, 0.0f, 1.0f));
  } else if (animator) {
    animator->SetBool("Fall", false);
  }
  body->gravityScale = transform().position().y < 5.0f ? 0.0f : 1.0f;
  // Only the press itself dodges; holding the finger down does not repeat it.
  if (!finger.down) return;
  if (finger.screen.x > static_cast<float>(input().screenWidth() / 2))
    DodgeRight();
  else
    DodgeLeft();
}

void DodgerBirdController::Joystick() {
  if (!joystickController) return;
  delta = joystickController->GetControllerDirection(controlDamping * 0.01f);
  // A centred stick keeps the last target, so the bird still glides to it after release. `delta`
  // is shared with the Delta scheme, which takes it anew on each press.
  if (delta != Vec3(0.0f)) joysticTargetPos = transform().position() + delta;
  MoveTowards(joysticTargetPos, time().deltaTime * 3.0f);
  targetRotation = (transform().position().x - joysticTargetPos.x) * 8.0f * controlDamping;
  Turn(6.5f);
  ClampToArea(true);
}

void DodgerBirdController::Jetpack(const Finger& finger) {
  Rigidbody2D* body = myRigidBody.get();
  if (!body) return;
  const bool right = finger.screen.x > static_cast<float>(input().screenWidth()) / 2.0f;
  // Despite its name this is a wanted velocity, not a place: 12 up and 12 towards the finger's
  // side while held, zero once released.
  jetpackTargetPos = finger.held ? Vec3(right ? 12.0f : -12.0f, 12.0f, 0.0f) : Vec3(0.0f);
  const float y = transform().position().y;
  // Takes away the upward pull near the top, because ClampToArea(false) sets no limit on height.
  if (y > 11.0f) jetpackTargetPos.y = 0.0f;
  const float factor = std::clamp(time().deltaTime * 4.0f, 0.0f, 1.0f);
  // Eases towards the wanted velocity: from rest, a frame of 0.02 s has a factor of 0.08 and adds
  // 0.96 of the 12.
  body->velocity += (Vec2(jetpackTargetPos) - body->velocity) * factor;
  // With gravity off near the ground, a released bird's fall fades out as its velocity eases to
  // zero.
  body->gravityScale = y < 2.0f ? 0.0f : 2.0f;
  targetRotation = body->velocity.x * -2.0f * controlDamping;
  Turn(-1.0f);
  ClampToArea(false);
}

void DodgerBirdController::DodgeRight() {
  if (animator) animator->SetBool("Direction", true);
  const float y = transform().position().y;
  // Replaces the velocity rather than adding to it, and lifts less the higher the bird is: the
  // default 14 gives 7 at height 5, nothing at 10 and a downward push above that.
  if (myRigidBody) myRigidBody->velocity = Vec2(rightForce.x, rightForce.y * (10.0f - y) / 10.0f);
  Log::Info("dodge right");
}

void DodgerBirdController::DodgeLeft() {
  if (animator) animator->SetBool("Direction", false);
  const float y = transform().position().y;
  if (myRigidBody) myRigidBody->velocity = Vec2(leftForce.x, leftForce.y * (10.0f - y) / 10.0f);
  Log::Info("dodge left");
}

void DodgerBirdController::toggleControlType() { SetControlType(Next(controlType)); }

void DodgerBirdController::SetControlType(ControlType type) {
  controlType = type;
  if (toggleControlButtonText) toggleControlButtonText->text = Label(type);
  // These three set the position themselves, so physics must not move the body too; the other two
  // need velocity and gravity to act.
  const bool kinematic = type == ControlType::point || type == ControlType::delta || type == ControlType::joystick;
  if (myRigidBody) myRigidBody->bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
  // Only its own scheme shows the joystick under the finger.
  if (joystickController) joystickController->gameObject().SetActive(type == ControlType::joystick);
}

void DodgerBirdController::setDamping() {
  if (!dampingSlider) return;
  // Slider values up to 0.5 give 1, 0.75 gives 1.5, and 1 or more gives 2.
  controlDamping = std::clamp(dampingSlider->value() * 2.0f, 1.0f, 2.0f);
  Log::Info("damp: ", controlDamping);
}

void DodgerBirdController::flipScale() {
  Vec3 scale = transform().localScale;
  scale.x = -scale.x;
  transform().localScale = scale;
}

void DodgerBirdController::Revive() {
  if (birdAnimator) birdAnimator->SetTrigger("revive");
  isDead = false;
}

void DodgerBirdController::OnTriggerEnter2D(Collider2D& other) {
  // `hit` stays set during the immunity, so bullets entering then are neither counted nor told
  // they struck.
  if (other.gameObject().tag != "Bullet" || hit || isDead) return;
  TakeHit(other.gameObject());
}

void DodgerBirdController::TakeHit(GameObject& bullet) {
  GameManager* round = gameManager.get();
  auto trigger = [this](const char* name) {
    if (birdAnimator) birdAnimator->SetTrigger(name);
  };
  // `hits` is still the count before this bullet: 0 to 3 wound, and 4 means the fifth one kills.
  if (hits < kHitsToDie) {
    trigger(hits == 0 ? "hit_trigger" : "hit_trigger2");
    // The fourth hit starts steam and the danger shake, which last until the killing hit ends
    // them.
    if (hits == 3) {
      if (steamParticle) steamParticle->Play();
      if (round) round->DangerShake(true);
    } else if (round) {
      round->HitShake();
    }
    // Sparks begin with the third hit and also stay until death.
    if (hits == 2 && sparksObject) sparksObject->SetActive(true);
  } else {
    isDead = true;
    trigger("die");
    if (steamParticle) steamParticle->Stop();
    if (sparksObject) sparksObject->SetActive(false);
    if (myRigidBody) myRigidBody->simulated = false;
    if (round) round->DangerShake(false);
  }
  if (birdAnimator) birdAnimator->SetBool("hit", true);
  hit = true;
  if (bloodParticle) bloodParticle->Play();
  // The bullet's own hit tells its shooter to celebrate, hides and stops it, and removes it
  // a moment later.
  bullet.SendMessage("Hit"_message);
  StartCoroutine(EndImmunity());
  hits += 1;
  if (hitsText) hitsText->text = "Hits: " + std::to_string(hits);
}

// Only one of these waits at a time, since no new hit is accepted until `hit` is cleared here.
Routine DodgerBirdController::EndImmunity() {
  co_await Wait(kImmuneTime);
  hit = false;
  if (birdAnimator) birdAnimator->SetBool("hit", false);
}

const MethodTable* DodgerBirdController::Methods() const {
  static const MethodTable table = MethodTable()
                                       .Add("toggleControlType", &DodgerBirdController::toggleControlType)
                                       .Add("setDamping", &DodgerBirdController::setDamping)
                                       .Add("DodgeRight", &DodgerBirdController::DodgeRight)
                                       .Add("DodgeLeft", &DodgerBirdController::DodgeLeft)
                                       .Add("flipScale", &DodgerBirdController::flipScale)
                                       .Add("Revive", &DodgerBirdController::Revive);
  return &table;
}

void DodgerBirdController::RemapReferences(const CloneMap& map) {
  map.RemapAll(myRigidBody, animator, birdAnimator, bloodParticle, steamParticle, sparksObject, dampingSlider,
               toggleControlButtonText, hitsText, joystickController);
}

}  // namespace qm
