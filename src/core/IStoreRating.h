// IStoreRating: sends the player to this build's store page to rate the game.
#pragma once

namespace qm {

class IStoreRating {
 public:
  virtual ~IStoreRating() = default;
  virtual void RequestStoreReview() = 0;
};

}  // namespace qm
