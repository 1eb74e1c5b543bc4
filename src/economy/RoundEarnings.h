// RoundEarnings: what a finished round pays into the saved balances, the coins its score
// earns and the erasers and coins the head picked up on the way.
#pragma once

namespace qm {

struct RoundEarnings {
  static constexpr double kCoinShare = 0.12;  // of the round's score

  static int CoinsForScore(int score);
  // Credits the coins the score earns and returns them.
  static int PayCoins(int score);
  static void PayErasers(int erasers);
  // The coins the round's mystery boxes gave: the box shows them when it opens, and the
  // player keeps them only once the round is settled, like the erasers found.
  static void PayFoundCoins(int coins);
};

}  // namespace qm
