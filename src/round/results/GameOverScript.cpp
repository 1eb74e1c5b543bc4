// GameOverScript: the results counter, the round's coins and the heads within reach.
#include "round/results/GameOverScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/DataStorage.h"
#include "core/NameTables.h"
#include "core/PluginManager.h"
#include "economy/GameOverHandOff.h"
#include "economy/RoundEarnings.h"
#include "economy/StoreProducts.h"
#include "platform/animation/Animator.h"
#include "platform/app/ShareService.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/TextFormat.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "round/hud/Toast.h"
#include "round/results/HeadPortrait.h"

namespace qm {
namespace {

// WalkHeads stops at the first head the coins do not reach, so this order, not the prices alone,
// decides which head becomes the next target.
constexpr CharacterNames kShopOrder[] = {CharacterNames::Alien,   CharacterNames::Angel,  CharacterNames::Cezar,
                                         CharacterNames::Cowboy,  CharacterNames::Mozart, CharacterNames::Vampire,
                                         CharacterNames::Viking,  CharacterNames::Yokozu};

// The counter is a float but always holds a whole number: show it without decimals.
std::string WholeNumber(float value) {
  return FixedPoint(value, 0);
}

void SetText(const Ref<Text>& label, const std::string& value) {
  if (label) label->text = value;
}

}  // namespace

int GameOverScript::CoinsForScore(int score) { return RoundEarnings::CoinsForScore(score); }

// Closes a share of the gap and rounds up. From 0 towards 1000 with half a second per frame the
// share is 0.75: 750, then 937.5 shown as 938, then 985. The clamp keeps a long frame from passing
// the target. Without the rounding the steps would shrink and the count would hang just short of
// it. It must come from below: a small step from 10 towards 9 rounds back to 10.
float GameOverScript::CountStep(float current, float target, float deltaTime) {
  const float t = std::clamp(kCountSpeed * deltaTime, 0.0f, 1.0f);
  return std::ceil(current + (target - current) * t);
}

// Each price is held against the whole balance, not against what is left after buying the heads
// before it. With 500 coins and unowned heads at 300, 400 and 600, the second is the last
// affordable, the third is the next target and 100 coins are missing. The walk ends there, so a
// cheaper head later in the order is not looked at. Both results stay empty when every head in the
// list is owned.
HeadWalk GameOverScript::WalkHeads(int balance) {
  HeadWalk walk;
  for (CharacterNames head : kShopOrder) {
    if (DataStorage::IsCharacterPurchased(head)) continue;
    const int price = StoreProducts::GetCharacterPrice(head);
    if (price <= balance) {
      walk.lastAffordable = head;
      continue;
    }
    walk.nextTarget = head;
    walk.missingCoins = price - balance;
    break;
  }
  return walk;
}

// The panel can become active before the score is known, so the count gets a stand-by target here;
// Init puts the real score in its place.
void GameOverScript::OnEnable() {
  totalScoreTarget = kActivationTarget;
  totalScore = 0.0f;
  StartCoroutine(StartCountingAfter(kCountStartDelay));
}

void GameOverScript::Init(int score, int /*killsScore*/, int /*points*/, int erasers, int /*spinners*/,
                          int /*remainedScore*/, DeathType deathType, int foundCoins) {
  totalScoreTarget = static_cast<float>(score);
  SetText(highScoreText, std::to_string(DataStorage::GetHighscore()));
  // Paid before CheckUnlockStatus reads the balance, so that this round's coins count towards the
  // heads it offers. The found coins are only added to the text: 120 earned and 30 found show as
  // 150, while 120 are paid here.
  const int coins = RoundEarnings::PayCoins(score);
  SetText(brindleCoinsText, std::to_string(coins + foundCoins));
  SetText(erasersText, std::to_string(erasers));
  if (deathType == DeathType::EatenDeath && paperHole) paperHole->SetActive(false);
  CheckUnlockStatus();
  StartCoroutine(StartCountingAfter(kCountStartDelay));
}

void GameOverScript::Update() {
  if (!countTotalScore) return;
  totalScore = CountStep(totalScore, totalScoreTarget, time().deltaTime);
  SetText(totalScoreText, WholeNumber(totalScore));
  // Exact comparison works because both sides are whole numbers: the target comes from an int and
  // CountStep rounds up. A float holds whole numbers exactly up to 16,777,216.
  if (totalScore == totalScoreTarget) SkipCounter();
}

// Serves both endings: a skip called by name through Methods, and the count arriving by itself in
// Update. It writes the target rather than the current count, so an early skip still shows the
// final score.
void GameOverScript::SkipCounter() {
  countTotalScore = false;
  SetText(totalScoreText, WholeNumber(totalScoreTarget));
  if (skipButton) skipButton->SetActive(false);
  if (myAnimator) myAnimator->SetTrigger("skip");
}

void GameOverScript::CheckUnlockStatus() {
  const HeadWalk walk = WalkHeads(DataStorage::GetCurrencyBalance(CurrencyName::BrindleCoin));
  if (walk.lastAffordable && walk.nextTarget) {
    ShowLastAvailableCharacter(*walk.lastAffordable, true);
    StartCoroutine(ShowNextCharacter(*walk.nextTarget, walk.missingCoins, kNextTargetDelay));
  } else if (walk.lastAffordable) {
    ShowLastAvailableCharacter(*walk.lastAffordable, false);
    Log::Info("No Next Target!!!");
  } else if (walk.nextTarget) {
    StartCoroutine(ShowNextCharacter(*walk.nextTarget, walk.missingCoins, 0.0f));
  }
}

void GameOverScript::ShowLastAvailableCharacter(CharacterNames characterName, bool hasNextTarget) {
  if (unlockAnimator) unlockAnimator->gameObject().SetActive(true);
  const std::string name = Translate("Character Names/" + EnumName(characterName));
  Log::Info(name, " Unlocked");
  ShowPortrait(characterName);
  SetText(unlockText, ReplaceAll(Translate("Game/Character Unlocked"), "NNNN", name));
  if (buyButton) buyButton->gameObject().SetActive(true);
  // The hand-off is static, so it outlives this panel; it names the head that the panel is showing
  // at the moment.
  ItemSelectionHandOff::lastAvailableCharacter = characterName;
  ItemSelectionHandOff::showLastAvailableCharacter = true;
  // With no next target the offer stays up and the hand-off flag stays raised.
  if (hasNextTarget) StartCoroutine(HideUnlockedAfter(kUnlockedShownFor));
}

// Leaves at 4.5 seconds, 0.75 before ShowNextCharacter brings the panel back with the other head.
// That gap gives "Out" time to play, so the two delays have to be changed together. The flag is
// down during the gap.
Routine GameOverScript::HideUnlockedAfter(float delay) {
  co_await Wait(delay);
  ItemSelectionHandOff::showLastAvailableCharacter = false;
  if (unlockAnimator) unlockAnimator->SetTrigger("Out");
}

Routine GameOverScript::ShowNextCharacter(CharacterNames characterName, int remainedCoins, float delay) {
  if (delay > 0.0f) co_await Wait(delay);
  // The coins do not reach this head yet, so the button left over from the affordable one must go.
  if (buyButton) buyButton->gameObject().SetActive(false);
  if (unlockAnimator) {
    unlockAnimator->gameObject().SetActive(true);
    unlockAnimator->SetTrigger("In");
  }
  Log::Info("Next Character: ", EnumName(characterName), " Remained: ", remainedCoins);
  ShowPortrait(characterName);
  SetText(unlockText, ReplaceAll(Translate("Game/Next Character Target"), "NNNN", std::to_string(remainedCoins)));
  // From here the hand-off names the next target in place of the affordable head.
  ItemSelectionHandOff::lastAvailableCharacter = characterName;
  ItemSelectionHandOff::showLastAvailableCharacter = true;
}

Routine GameOverScript::StartCountingAfter(float delay) {
  co_await Wait(delay);
  countTotalScore = true;
}

void GameOverScript::ShareScore() {
  Log::Info("Sharing...");
  StartCoroutine(ShareAtEndOfFrame());
}

Routine GameOverScript::ShareAtEndOfFrame() {
  // Waiting for the end of the frame lets the drawing finish before the screen is saved.
  co_await EndOfFrame();
  const std::string text = ReplaceAll(Translate("Game/Game Over/Share Score Text"), "NNNN", WholeNumber(totalScore));
  // The share service saves the screen and says where; it logs why when there is no screen.
  const std::optional<ShareService::Shared> shared =
      engine().System<ShareService>().ShareScreen("shared img.png", "Quillmere: Inkbolt", text);
  // The toast only reports the result; without one the sharing has still been done.
  if (!toast) co_return;
  if (!shared) {
    toast->Show(Translate("Game/Toast/Share Failed"));
  } else {
    const char* phrase = shared->onClipboard ? "Game/Toast/Shared And Copied" : "Game/Toast/Shared";
    toast->Show(ReplaceAll(Translate(phrase), "NNNN", shared->file.string()));
  }
}

// A missing plugin and one that cannot show a leaderboard are treated alike: the player gets a
// toast instead of a button that seems dead.
void GameOverScript::ShowLeaderboard() {
  ISocialPlugin* social = PluginManager::socialPlugin.get();
  if (social && social->CanShowLeaderboard()) {
    social->ShowLeaderboardUI();
    return;
  }
  Log::Info("results: there is no leaderboard in this build");
  if (toast) toast->Show(Translate("Game/Toast/No Leaderboard"));
}

void GameOverScript::ShowNewBest(bool newBest) {
  SetText(titleText, Translate(newBest ? "Game/Game Over/New Best" : "Game/Game Over/Title"));
}

// The enum value is the index into CharacterSprites, so the list must follow the order of the
// enum. A head beyond its end changes neither the picture nor the worn items, which keeps one
// head's items off another head's picture.
void GameOverScript::ShowPortrait(CharacterNames characterName) {
  const auto index = static_cast<size_t>(characterName);
  if (!unlockImage) return;
  if (index < CharacterSprites.size()) {
    unlockImage->sprite = CharacterSprites[index];
    if (unlockPortrait) unlockPortrait->Dress(characterName);
  } else {
    Log::Warning("results panel \"", gameObject().name, "\" has no portrait for ", EnumName(characterName));
  }
}

std::string GameOverScript::Translate(std::string_view phrase) {
  return engine().System<Localization>().Translate(phrase);
}

const MethodTable* GameOverScript::Methods() const {
  // Built on the first call and shared by all panels. The names are strings, so renaming a method
  // does not rename its entry.
  static const MethodTable table = MethodTable()
                                       .Add("SkipCounter", &GameOverScript::SkipCounter)
                                       .Add("ShareScore", &GameOverScript::ShareScore)
                                       .Add("ShowLeaderboard", &GameOverScript::ShowLeaderboard);
  return &table;
}

void GameOverScript::RemapReferences(const CloneMap& map) {
  // Each Ref field of the class belongs in this list; one left out would not be remapped for a
  // cloned panel.
  map.RemapAll(totalScoreText, highScoreText, brindleCoinsText, erasersText, paperHole, unlockImage, unlockPortrait,
               unlockText, unlockAnimator, buyButton, myAnimator, skipButton, titleText, toast);
}

}  // namespace qm
