// Fuzz target: any bytes as tuning.json. Loading must never crash or throw; unusable
// content leaves the code defaults.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "platform/standins/RemoteTuning.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const qm::fuzz::FuzzFolder folder("tuning");
  const fs::path file = folder.Write("tuning.json", data, size);
  qm::RemoteTuning::Load(file);
  qm::RemoteTuning::GetInt("lives", 3);
  qm::RemoteTuning::GetInt("", 0);
  qm::RemoteTuning::GetInt("coins_per_ad", -20);
  qm::RemoteTuning::Clear();
  return 0;
}
