// DodgerBirdController: a development figure for trying out control schemes in a round: a
// bird that follows the finger (point), keeps its grab offset (delta), dodges by taps (tap),
// steers with the on-screen joystick (joystick) or flies like a jetpack (jetpacki). It counts
// the bullets that hit it and dies at the fifth; it has no hearts, revive or results.
#pragma once

#include "platform/base/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace qm {

class AnalogJoystick;
class Animator;
class GameManager;
class ParticleSystem;
class Rigidbody2D;
class Slider;
class Text;

enum class ControlType { point = 0, delta = 1, tap = 2, joystick = 3, jetpacki = 4 };

class DodgerBirdController : public ComponentOf<DodgerBirdController> {
 public:
  static constexpr float kBoundMarginX = 150.0f;  // pixels
  static constexpr float kBoundMarginY = 250.0f;
  static constexpr float kDepth = 10.0f;
  static constexpr float kImmuneTime = 2.0f;
  static constexpr float kBulletDestroyDelay = 1.5f;
  static constexpr int kHitsToDie = 4;

  Ref<Rigidbody2D> myRigidBody;
  Vec3 rightForce{6.0f, 14.0f, 0.0f};
  Vec3 leftForce{-6.0f, 14.0f, 0.0f};
  Ref<Animator> animator;      // bools "Direction", "Fall"
  Ref<Animator> birdAnimator;  // triggers "hit_trigger", "hit_trigger2", "die", "revive"; bools "hit", "idle"
  bool hit = false;
  Ref<ParticleSystem> bloodParticle;
  Ref<ParticleSystem> steamParticle;
  Ref<GameObject> sparksObject;
  Vec3 touchedPos{0.0f};
  Vec3 previousPos{0.0f};
  Vec3 delta{0.0f};
  Vec3 joysticTargetPos{0.0f};
  Vec3 jetpackTargetPos{0.0f};
  ControlType controlType = ControlType::point;
  float controlDamping = 1.0f;
  Ref<Slider> dampingSlider;
  Ref<Text> toggleControlButtonText;
  Ref<GameManager> gameManager;
  Ref<Text> hitsText;
  int hits = 0;
  float boundXMin = -8.0f, boundXMax = 8.0f, boundYMin = 0.0f, boundYMax = 12.0f;
  float targetRotation = 0.0f;
  bool direction = true;
  bool isDead = false;
  Ref<AnalogJoystick> joystickController;

  bool IsDead() const { return isDead; }
  void toggleControlType();
  void SetControlType(ControlType type);
  void setDamping();
  void DodgeRight();
  void DodgeLeft();
  void flipScale();
  void Revive();

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  struct Finger {
    bool held = false;
    bool down = false;
    Vec2 screen{0.0f};
  };
  Finger ReadFinger() const;
  Vec3 WorldPoint(Vec2 screen) const;
  void Point(const Finger& finger);
  void Delta(const Finger& finger);
  void Tap(const Finger& finger);
  void Joystick();
  void Jetpack(const Finger& finger);
  void MoveTowards(const Vec3& target, float factor);
  void Turn(float idleWithin);
  void ClampToArea(bool vertically);
  void TakeHit(GameObject& bullet);
  Routine EndImmunity();
};

}  // namespace qm
