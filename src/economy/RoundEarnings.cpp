/*
 * Turns a round's score and pickups into credits on the balances DataStorage keeps.
 */
#include "economy/RoundEarnings.h"

#include <cmath>

#include "core/DataStorage.h"

namespace qm {

int RoundEarnings::CoinsForScore(int score) {
  // Rounds down, so a part of a coin is dropped: a score of 99 gives 11.88 and pays 11.
  return static_cast<int>(std::floor(static_cast<double>(score) * kCoinShare));
}

int RoundEarnings::PayCoins(int score) {
  const int coins = CoinsForScore(score);
  DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, coins);
  return coins;
}

void RoundEarnings::PayErasers(int erasers) {
  if (erasers > 0) DataStorage::AddCurrencyItem(CurrencyName::Eraser, erasers);
}

void RoundEarnings::PayFoundCoins(int coins) {
  if (coins > 0) DataStorage::AddCurrencyItem(CurrencyName::BrindleCoin, coins);
}

}  // namespace qm
