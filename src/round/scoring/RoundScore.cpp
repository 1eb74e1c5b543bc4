/*
 * Adds up the score during the round and writes it to the saved state at the end. ReadBest must
 * come before the first Add, because Add compares with the best read there. Settle must run once a
 * round: a second run would add the same score to the carried points again.
 */
#include "round/scoring/RoundScore.h"

#include <string>

#include "core/DataStorage.h"
#include "core/PrefsNames.h"
#include "economy/RoundEarnings.h"
#include "platform/animation/Animator.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/widgets/Text.h"

namespace qm {

void RoundScore::Wire(Wiring wiring, const ScoringDef& points) {
  wiring_ = std::move(wiring);
  points_ = points;
}

void RoundScore::RemapReferences(const CloneMap& map) {
  map.RemapAll(wiring_.playerScoreText, wiring_.playerScoreAnimator, wiring_.playerScoreSubAnimator,
               wiring_.bonusScoreText, wiring_.worldCanvas);
}

void RoundScore::ReadBest() { currentHighscore = DataStorage::GetHighscore(); }

void RoundScore::Add(int amount) {
  playerScore += amount;
  if (wiring_.playerScoreText) wiring_.playerScoreText->text = std::to_string(playerScore);
  if (wiring_.playerScoreAnimator) wiring_.playerScoreAnimator->SetTrigger("blink");
  Animator* badge = wiring_.playerScoreSubAnimator.get();
  if (badge) badge->SetTrigger("blink");
  // Matching the old best is not enough, and the flag lets the badge announce it once.
  if (playerScore > currentHighscore && !isHighscoreChanged) {
    isHighscoreChanged = true;
    if (badge) badge->SetTrigger("new best");
  }
}

void RoundScore::Settle(int levelReached) {
  KeyValueStore& store = Prefs::Store();
  // Added as long long so that a large score cannot overflow. With 700 carried, a score of 1600
  // and 1000 per spinner, the sum 2300 gives 2 spinners and carries 300. xpPerSpinner must not be
  // zero.
  const long long carried = static_cast<long long>(store.GetInt(PrefsNames::REMAINED_XP, 0)) + playerScore;
  remainedScore = static_cast<int>(carried % points_.xpPerSpinner);
  spinnersCollected += static_cast<int>(carried / points_.xpPerSpinner);
  if (isHighscoreChanged) DataStorage::SaveHighscore(playerScore);
  // The saved level only rises; a shorter round leaves it alone.
  if (DataStorage::GetLastLevel() < levelReached) DataStorage::SaveLastLevel(levelReached);
  RoundEarnings::PayErasers(erasersCollected);
  RoundEarnings::PayFoundCoins(coinsCollected);
  store.SetInt(PrefsNames::REMAINED_XP, remainedScore);
}

void RoundScore::HideDisplay() {
  Text* score = wiring_.playerScoreText.get();
  if (!score) return;
  GameObject& label = score->gameObject();
  // Hiding the parent takes the rest of the display along with the text; a label without a parent
  // hides just itself.
  GameObject* display = label.transform().parent() ? &label.transform().parent()->gameObject() : &label;
  display->SetActive(false);
}

}  // namespace qm
