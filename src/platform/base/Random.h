// Random: the one seeded generator of a run (PCG32), with the game's draw rules:
// a float draw includes both bounds; an integer draw includes its first bound and
// excludes its second, in either order ([7, 2) gives 3 to 7).
#pragma once

#include <cstdint>

namespace qm {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { InitState(seed); }

  void InitState(uint64_t seed);
  uint64_t seed() const { return seed_; }

  float Range(float first, float second);
  int Range(int first, int second);
  // A float in [0, 1], both included.
  float value();
  uint32_t NextUInt();
  // How value() maps 32 random bits onto [0, 1], both ends reachable.
  static float UnitFromBits(uint32_t bits);

 private:
  uint64_t seed_ = 0;
  uint64_t state_ = 0;
};

}  // namespace qm
