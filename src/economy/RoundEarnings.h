// RoundEarnings: what a finished round pays into the saved balances, the coins its score
// earns and the erasers the head picked up on the way.
#pragma once

namespace qm {

struct RoundEarnings {
  static constexpr double kCoinShare = 0.12;  // of the round's score

  static int CoinsForScore(int score);
  // Credits the coins the score earns and returns them.
  static int PayCoins(int score);
  static void PayErasers(int erasers);
};

}  // namespace qm
