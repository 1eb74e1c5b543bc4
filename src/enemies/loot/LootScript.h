// LootScript: the mystery box an aircraft drops. It sinks to the ground and waits there a
// few seconds; when the head touches it first it opens and gives one random effect: a
// thunderstorm from the clouds on the field, a gust of wind, erasers, coins or a short
// inversion of the screen, each announced by the round's banner.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace qm {

class Animator;
class Collider2D;
class GameManager;
class LevelManager;

class LootScript : public ComponentOf<LootScript> {
 public:
  enum Effect { kThunder = 0, kWind = 1, kErasers = 2, kCoins = 3, kInvert = 4 };
  static constexpr float kLandingLow = -0.25f;
  static constexpr float kLandingHigh = -0.1f;
  static constexpr float kLifeAfterLanding = 4.0f;
  static constexpr float kEffectDelay = 0.5f;
  static constexpr float kBannerTime = 2.5f;
  // Up to this level index (0-based), and during an inversion, no inversion is drawn.
  static constexpr int kLastLevelWithoutInvert = 10;
  static constexpr int kCoinsPerLevel = 50;
  static constexpr int kWindTemplate = 8;  // the level manager's template of kind `wind`

  Ref<GameManager> gameManager;
  Ref<Animator> lootAnimator;  // triggers "Collect", "Landing", "Destroy"
  Ref<Collider2D> myCollider;
  float speed = 2.0f;  // sinking, units per second
  float landingRange = 0.0f;
  bool isLanded = false;
  bool thereIsCloud = false;
  std::string eraserItemSprite = "eraser";
  std::string invertItemSprite = "offscreen_arrow";
  std::string scoreItemSprite = "coin";
  std::string thunderItemSprite = "lightning";
  std::string windItemSprite = "wind_gust";
  ClipPtr collectSound;

  void Init(GameManager* round);
  void MakeLoot();
  void DestroyMe();
  void MakeEraser();
  void MakeScore(int score);
  void MakeSpinner();
  // Applies one effect by its number (MakeLoot's draw); public for the tests.
  void ApplyEffect(int effect);

  void Update() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  LevelManager* levelManager() const;
  void Announce(const std::string& icon, const std::string* text);
  std::string Translate(const std::string& phrase) const;
  void Trigger(const char* name);
  Routine Thunderstorm();
  Routine WindGust();
};

}  // namespace qm
