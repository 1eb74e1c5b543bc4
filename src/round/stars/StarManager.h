// StarManager: the star the head has to sit on until it bursts. While the head touches it
// the star's animation runs forward (inflating), when the head leaves it runs back three
// times slower; the animation's events stop it at rest, stop the inflating sound, make it
// explode (points, sound) and at the very end hand it back to the level manager. It also
// keeps an arrow on the top edge of the screen while the star is out of view.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/audio/AudioClip.h"

namespace qm {

class Animator;
class AudioSource;
class GameManager;
class Image;
class Text;

// Who plays: two players racing for the star, or one.
enum class GameType { Multiplayer, Singleplayer };

class StarManager : public ComponentOf<StarManager> {
 public:
  // The arrow points at a spot a little below the star's centre, where its body is.
  static constexpr float kIndicatorDrop = 0.65f;
  static constexpr float kIndicatorMargin = 70.0f;  // pixels between the arrow and a side of the screen
  // Deflating runs this many times slower than inflating.
  static constexpr float kDeflateSlowdown = 3.0f;

  Ref<GameManager> gameManager;
  Ref<Animator> myAnimator;  // float "speed", trigger "idle"
  int playerNumber = 0;
  float onStarTimerBlue = 0.0f;
  float onStarTimerRed = 0.0f;
  Ref<Image> redProgressbar;
  Ref<Image> blueProgressbar;
  Ref<Text> indexText;
  Ref<AudioSource> myAudioSource;  // its clip is the inflating sound
  std::vector<ClipPtr> revealSounds;
  ClipPtr explosionSound;
  GameType gametype = GameType::Singleplayer;
  Ref<GameObject> pointOffScreenIndicator;

  void SetIndex(int index);
  void SetOnStar(bool isOnStar);
  // Animation events.
  void StopAnimation();
  void StopBlowSound();
  void PlayExplosionSound();
  void DestroyMe();

  void Start() override;
  void Update() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void SetOnStarFromEvent(int isOnStar) { SetOnStar(isOnStar != 0); }
  float StarEatTime() const;
  void PlaceOffScreenIndicator();
  void RunTwoPlayerTimers();
};

}  // namespace qm
