// FollowerController: trailing the head, and the follower card texts.
#include "round/head/FollowerController.h"

#include <algorithm>

#include "core/NameTables.h"
#include "economy/items/FollowerTable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/localisation/Localization.h"
#include "platform/localisation/TextFormat.h"
#include "round/head/PlayerControllerBase.h"

namespace qm {

std::string FollowerController::GetFollowerName(FollowerNames follower) { return qm::GetFollowerName(follower); }

// Each line's phrase is translated first and its value put in afterwards, so every translation
// must keep the placeholder.
std::string FollowerController::GetFollowerDescription(FollowerNames followerName, Localization& localization) {
  const FollowerTable& table = FollowerTable::Game();
  const FollowerEntry* entry = table.Find(static_cast<int>(followerName));
  if (!entry) return "N/A";
  std::string description;
  for (const FollowerDescriptionLine& line : entry->description) {
    const FollowerPhrase& phrase = table.Phrase(line.kind);
    if (!description.empty()) description += "\n";
    description += ReplaceAll(localization.Translate(phrase.phrase), phrase.placeholder, line.value);
  }
  return description;
}

void FollowerController::Update() {
  PlayerControllerBase* player = playerCharacter.get();
  if (!player) return;
  Transform& head = player->transform();
  Transform& self = transform();
  const Vec3 headPosition = head.position();
  targetPosition = Vec3(headPosition.x, headPosition.y, 0.0f);
  // At a distance of 2.85 the speed is (2.85 - 0.85) * 0.65 = 1.3, and a frame of 0.02 s covers
  // 0.026 of the way. Nearer than the rest distance the speed is negative, and the clamps below
  // turn that into no movement rather than a retreat.
  followerSpeed = (glm::distance(headPosition, self.position()) - kRestDistance) * kCatchUpPerUnit;
  const float dt = time().deltaTime;
  const float move = std::clamp(dt * followerSpeed, 0.0f, 1.0f);
  self.SetPosition(glm::mix(self.position(), targetPosition, move));
  // Turning uses three times the share of moving, so the follower takes on the head's tilt sooner
  // than its place, and keeps its angle while at rest.
  const float turn = std::clamp(dt * followerSpeed * kTurnFactor, 0.0f, 1.0f);
  self.SetRotation(glm::normalize(glm::slerp(self.rotation(), head.rotation(), turn)));
}

}  // namespace qm
