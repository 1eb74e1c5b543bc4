// SceneHash: a fingerprint of the live objects (names, tags, activity, poses), so
// two runs of the same seed and input can be compared for exact equality.
#pragma once

#include <cstdint>
#include <string>

namespace qm {

class Engine;

uint64_t HashWorld(const Engine& engine);
std::string HashText(uint64_t hash);

}  // namespace qm
