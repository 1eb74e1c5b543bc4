// GameOverScript: a results panel. It counts the round's score up from zero, shows the
// best score, pays and shows the round's coins (12 % of the score; the coins its mystery
// boxes gave are shown with them) and erasers, and tells the player about the heads: the
// last one the coins now buy, then the next one still out of reach and how many coins it
// needs. It also shares the result and opens the leaderboard.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "platform/engine/Component.h"

namespace qm {

class Animator;
class Button;
class HeadPortrait;
class Image;
class Text;
class Toast;

// Where the coins stand against the heads not owned yet, walked in shop order.
struct HeadWalk {
  std::optional<CharacterNames> lastAffordable;
  std::optional<CharacterNames> nextTarget;
  int missingCoins = 0;  // for the next target

  bool operator==(const HeadWalk&) const = default;
};

class GameOverScript : public ComponentOf<GameOverScript> {
 public:
  static constexpr float kActivationTarget = 50000.0f;  // until Init names the round's score
  static constexpr float kCountStartDelay = 0.75f;
  static constexpr float kCountSpeed = 1.5f;     // share of the gap closed per second
  static constexpr float kUnlockedShownFor = 4.5f;
  static constexpr float kNextTargetDelay = 5.25f;

  float totalScoreTarget = 0.0f;
  float totalScore = 0.0f;
  Ref<Text> totalScoreText;
  Ref<Text> highScoreText;
  Ref<Text> brindleCoinsText;
  Ref<Text> erasersText;
  Ref<GameObject> paperHole;
  bool countTotalScore = false;
  std::vector<std::string> CharacterSprites;  // a portrait per CharacterNames value
  Ref<Image> unlockImage;
  Ref<HeadPortrait> unlockPortrait;  // dresses the portrait in the head's worn items
  Ref<Text> unlockText;
  Ref<Animator> unlockAnimator;  // the head panel: triggers "In", "Out"
  Ref<Button> buyButton;
  Ref<Animator> myAnimator;  // trigger "skip"
  Ref<GameObject> skipButton;
  // The panel's heading: "Round over", or "New best!" when the round beat the best score.
  Ref<Text> titleText;
  // Says what Share and the leaderboard button did.
  Ref<Toast> toast;

  // Only the score, the erasers, the kind of death and the coins found matter to the panel.
  // The found coins (from mystery boxes) are already credited by the round's settlement;
  // the panel counts them into the coins the round earned.
  void Init(int totalScore, int killsScore, int points, int erasers, int spinners, int remainedScore,
            DeathType deathType, int foundCoins = 0);
  void ShowNewBest(bool newBest);
  void SkipCounter();
  void ShareScore();
  void ShowLeaderboard();

  static int CoinsForScore(int score);
  // The counter's next value: closes part of the gap, always rounding up so it arrives.
  static float CountStep(float current, float target, float deltaTime);
  // Alien, Angel, Cezar, Cowboy, Mozart, Vampire, Viking, Yokozu, skipping owned heads;
  // the Robot is everyone's from the start.
  static HeadWalk WalkHeads(int balance);

  void OnEnable() override;
  void Update() override;
  const MethodTable* Methods() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void CheckUnlockStatus();
  void ShowLastAvailableCharacter(CharacterNames characterName, bool hasNextTarget);
  Routine ShowNextCharacter(CharacterNames characterName, int remainedCoins, float delay);
  Routine StartCountingAfter(float delay);
  Routine HideUnlockedAfter(float delay);
  Routine ShareAtEndOfFrame();
  void ShowPortrait(CharacterNames characterName);
  std::string Translate(std::string_view phrase);
};

}  // namespace qm
