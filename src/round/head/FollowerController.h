// FollowerController: the small companion that trails the head through a round and the
// follower vocabulary (saved-state names, card descriptions). What a follower does to the
// head's hearts, regeneration and speed lives in FollowerTable and is applied by the head.
#pragma once

#include <string>

#include "core/Enumerations.h"
#include "platform/engine/Component.h"
#include "platform/base/Math.h"

namespace qm {

class Localization;
class PlayerControllerBase;

class FollowerController : public ComponentOf<FollowerController> {
 public:
  // Closer than this the follower rests; further away it catches up ever faster.
  static constexpr float kRestDistance = 0.85f;
  static constexpr float kCatchUpPerUnit = 0.65f;
  static constexpr float kTurnFactor = 3.0f;

  Ref<PlayerControllerBase> playerCharacter;
  Vec3 targetPosition{0.0f};
  float followerSpeed = 3.0f;

  void SetPlayerCharacter(PlayerControllerBase* player) { playerCharacter = player; }

  // "Alien" ... "Dumb"; "N/A" outside the ten followers.
  static std::string GetFollowerName(FollowerNames follower);
  // The card text: one or two translated lines joined by "\n"; "N/A" outside the ten.
  static std::string GetFollowerDescription(FollowerNames followerName, Localization& localization);

  void Update() override;
};

}  // namespace qm
