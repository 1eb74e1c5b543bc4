// StoreProducts: the economy values, coin prices of heads and followers and what a
// rewarded video pays. Process-wide; remote tuning may replace them when they load.
#pragma once

#include "core/Enumerations.h"

namespace qm {

struct StoreProducts {
  static inline int FREE_ERASER_PACK_AMOUNT = 20;
  static inline int FREE_COIN_PACK_AMOUNT = 500;

  static inline int ALIEN_PRICE = 15000;
  static inline int ANGEL_PRICE = 20000;
  static inline int CAESAR_PRICE = 28500;  // the Cezar head
  static inline int COWBOY_PRICE = 39500;
  static inline int MOZART_PRICE = 52000;
  static inline int ROBOT_PRICE = 0;  // every player owns the Robot from the start
  static inline int VAMPIRE_PRICE = 650000;
  static inline int VIKING_PRICE = 90000;
  static inline int YOKOZU_PRICE = 100000;

  static inline int FOLLOWER_ALIEN_PRICE = 6000;
  static inline int FOLLOWER_HAPPY_PRICE = 15579;
  static inline int FOLLOWER_PIRATE_PRICE = 28549;
  static inline int FOLLOWER_GHOST_PRICE = 18823;
  static inline int FOLLOWER_COOL_PRICE = 44000;
  static inline int FOLLOWER_DEVIL_PRICE = 78565;
  static inline int FOLLOWER_CUTE_PRICE = 11445;
  static inline int FOLLOWER_POOP_PRICE = 38795;
  static inline int FOLLOWER_KISS_PRICE = 86156;
  static inline int FOLLOWER_DUMB_PRICE = 66622;

  // 0 outside the nine heads / ten followers.
  static int GetCharacterPrice(CharacterNames characterName);
  static int GetFollowerPrice(FollowerNames followerName);

  // Reads the values from remote tuning on the targets that have it (Appstore,
  // GooglePlay and both DaridEzer channels); elsewhere they keep their values.
  static void SetProductsInfo(TargetAppstore targetAppstore);
};

}  // namespace qm
