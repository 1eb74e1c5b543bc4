// Fuzz target: any bytes as achievements.json. Loading must never crash or throw; unusable
// entries keep the built-in steps, and every achievement keeps at least one step.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FuzzFolder.h"
#include "services/social/GooglePlaySocialPlugin.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const qm::fuzz::FuzzFolder folder("achievements");
  const fs::path file = folder.path / "achievements.json";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const qm::AchievementSettings settings = qm::AchievementSettings::Load(file);
  for (const auto& entry : settings.achievements)
    if (entry.steps < 1) std::abort();
  return 0;
}
