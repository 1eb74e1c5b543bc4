// EnergyBarController: the row of hearts floating beside the head. Shows how many hearts
// are left, animates each lost heart, hides itself when nothing happens, and runs the
// regeneration: once the last heart is gone a countdown of the head's regeneration time
// runs above the hearts and, if the head lives through it, one heart comes back. The head's
// own hit count decides life and death; this bar keeps a parallel count for the display.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/base/Math.h"

namespace qm {

class Animator;
class GameObject;
class Image;
class PlayerControllerBase;
class RectTransform;
class Text;

class EnergyBarController : public ComponentOf<EnergyBarController> {
 public:
  static constexpr float kBuildDelay = 0.1f;  // by then the follower has added its heart
  static constexpr float kHideDelay = 2.0f;
  static constexpr float kDeductDelay = 0.45f;
  static constexpr float kDieHideDelay = 0.5f;
  static constexpr double kRegeneratedAt = 0.1;  // seconds left when the heart comes back
  static constexpr float kHeartWidth = 0.4f;     // world units kept between a heart and the picture's edge

  Ref<PlayerControllerBase> playerController;
  Vec3 offset{0.0f};
  float damping = 1.0f;
  Ref<Animator> myAnimator;
  Ref<GameObject> heartImage;  // template of one heart, with triggers Deduct, Regenerate, CompleteRegeneration
  std::vector<Ref<Image>> hearts;
  Ref<RectTransform> heartsContainer;
  int hits = 0;
  Ref<Text> regenerationText;
  double startTime = 0.0;  // scene time when the countdown began
  bool isRegenerating = false;
  RoutineId hideCorutione;

  void Hit();
  void CompleteRegeneration();
  void Die();

  void Start() override;
  void Update() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  Vec3 KeptInView(Vec3 position) const;
  void BuildHearts();
  void FireOnHeart(int heart, const char* trigger);
  void ShowSeconds(double seconds);
  Routine BuildHeartsLater();
  Routine DeductHeart();
  Routine AutoHide(float delay);
};

}  // namespace qm
