// HeadTable: each head's own flight and health tunables (speed, rise, gravity, hearts,
// regeneration) and its sprite, read from assets/round/heads.json. A head the file gets
// wrong is reported with the file's name and keeps the defaults of a new head.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/Enumerations.h"

namespace qm {

struct HeadTunables {
  std::string name;    // the CharacterNames enumerator name
  std::string sprite;  // what the head draws
  float speed = 12.0f;
  float riseMultiplier = 1.0f;
  float acceleration = 1.0f;
  int maxHealth = 3;
  float healthRegenerationTime = 12.0f;
};

class HeadTable {
 public:
  static constexpr int kHeadCount = 9;

  // Every head with the defaults of a new head.
  static HeadTable Defaults();
  static HeadTable Load(const std::filesystem::path& file);
  static const HeadTable& Game();  // assets/round/heads.json, read on first use

  const HeadTunables& Of(CharacterNames head) const;
  const std::vector<HeadTunables>& heads() const { return heads_; }

 private:
  std::vector<HeadTunables> heads_;
};

}  // namespace qm
