// Fuzz target: any bytes as tuning.json. Loading must never crash or throw; unusable
// content leaves the code defaults.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/Log.h"
#include "platform/RemoteTuning.h"

namespace {
namespace fs = std::filesystem;

struct FuzzFolder {
  fs::path path;
  FuzzFolder() {
    qm::Log::SetQuiet(true);
    std::random_device random;
    path = fs::temp_directory_path() / ("qm-fuzz-tuning-" + std::to_string(getpid()) + "-" + std::to_string(random()));
    fs::create_directories(path);
  }
  ~FuzzFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const FuzzFolder folder;
  const fs::path file = folder.path / "tuning.json";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  qm::RemoteTuning::Load(file);
  qm::RemoteTuning::GetInt("lives", 3);
  qm::RemoteTuning::GetInt("", 0);
  qm::RemoteTuning::GetInt("coins_per_ad", -20);
  qm::RemoteTuning::Clear();
  return 0;
}
