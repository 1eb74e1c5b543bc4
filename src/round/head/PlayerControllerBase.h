// PlayerControllerBase: the flying head. Turns touches into flight (right half: up and
// right, left half: up and left, both: straight up), keeps the head in the play field,
// gives in to wind zones, counts hits against the hearts, dies, revives, and tells the
// star and the mystery boxes when the head touches them. It never moves the head itself
// (except to clamp x): it sets the body's velocity and gravity scale.
#pragma once

#include <string>

#include "core/Enumerations.h"
#include "platform/engine/Component.h"
#include "platform/base/Math.h"
#include "platform/audio/AudioClip.h"

namespace qm {

class Animator;
class EnergyBarController;
class GameManager;
class Rigidbody2D;

class PlayerControllerBase : public ComponentOf<PlayerControllerBase> {
 public:
  static constexpr float kCeiling = 11.0f;         // no climbing above this height
  static constexpr float kFloatHeight = 2.0f;      // below it the head floats, no gravity
  static constexpr float kBoundX = 9.0f;           // the head's centre stays within +-9
  static constexpr float kWindSpeed = 7.5f;        // units per second along the zone's x axis
  static constexpr float kVelocityCatchUp = 4.0f;  // per second, towards the target velocity
  static constexpr float kTiltPerSpeed = -2.0f;    // degrees of tilt per unit of x velocity
  static constexpr float kTiltCatchUp = 10.0f;
  static constexpr float kTurnSpeed = 5.0f;        // faster than this in the new direction turns the head
  static constexpr float kHitImmunity = 2.0f;
  static constexpr float kReviveImmunity = 3.5f;

  Ref<Rigidbody2D> myRigidBody;
  Ref<Animator> animator;
  CharacterNames characterName = CharacterNames::Alien;
  bool isDead = false;
  float boundXMin = 0.0f;
  float boundXMax = 0.0f;
  ZoneType currentZone = ZoneType::Normal;
  Vec3 vacuumCenterPosition{0.0f};
  Quat windDirection = IdentityRotation();
  float acceleration = 1.0f;
  float speed = 12.0f;
  float riseMultiplier = 1.0f;
  int maxHealth = 3;
  float healthRegenerationTime = 12.0f;
  Vec3 jetpackTargetPos{0.0f};
  float targetRotation = 0.0f;
  bool isRightPressed = false;
  bool isLeftPressed = false;
  float horizontalTargetPos = 0.0f;
  float verticalTargetPos = 0.0f;
  Direction direction = Direction::left;
  bool hit = false;
  int hits = 0;
  int hitsTaken = 0;  // every hit of the round, for the run report
  Ref<GameManager> gameManager;
  Ref<Animator> bloodParticle;  // may be absent; trigger "play" bursts it
  Ref<EnergyBarController> energyBar;
  ClipPtr hitSound;
  ClipPtr dieSound;
  ClipPtr heartLostSound;  // over the hit sound when the last heart goes: the head is in danger

  bool IsDead() const { return isDead; }
  void SetIsDead(bool dead) { isDead = dead; }
  ZoneType CurrentZone() const { return currentZone; }
  void SetCurrentZone(ZoneType zone) { currentZone = zone; }
  Vec3 VacuumCenterPosition() const { return vacuumCenterPosition; }
  void SetVacuumCenterPosition(const Vec3& center) { vacuumCenterPosition = center; }
  Quat WindDirection() const { return windDirection; }
  void SetWindDirection(const Quat& rotation) { windDirection = rotation; }

  // Once, when the selected follower joins the head; values outside 0..9 change nothing.
  void ApplyFollowerParameters(int selectedFollower);
  void Death(DeathType deathType);
  void RestoreFromDanger();
  void Revive();
  void PlayDieAnimation();
  void FreeController();
  void HandleHits(int hitNumber);
  int HearthsRemained() const { return maxHealth - hits; }
  // The purchase name: "Caezar" for Cezar; "N/A" outside the nine heads.
  static std::string GetCharacterName(CharacterNames character);

  void setRightTrigger();
  void setLeftTrigger();

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void OnApplicationFocus(bool hasFocus) override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void ReadTouches();
  void Fly();
  void TakeHit(const std::string& tag, GameObject& other);
  void PlayHitAnimation(const std::string& tag);
  GameObject* CurrentStar() const;
  void TellStar(bool isOnStar);
  void EyeDies();
  void EyeRevives();
  void PlaySound(const ClipPtr& clip);
  Routine ClearHitAfter(float seconds);

  Ref<GameObject> starUnderHead_;  // the star told the head came, told again when it leaves
};

}  // namespace qm
