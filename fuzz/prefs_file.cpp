// Fuzz target: any bytes where the save file should be. Opening must never crash, whatever
// it finds: a sound store is used, anything else is moved aside and a fresh store started.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace {
namespace fs = std::filesystem;

// One folder for the whole run; emptied after every input, removed at exit.
struct FuzzFolder {
  fs::path path;
  FuzzFolder() {
    qm::Log::SetQuiet(true);
    std::random_device random;
    path = fs::temp_directory_path() / ("qm-fuzz-prefs-" + std::to_string(getpid()) + "-" + std::to_string(random()));
    fs::create_directories(path);
  }
  ~FuzzFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  void Empty() const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path, ec)) fs::remove_all(entry.path(), ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const FuzzFolder folder;
  const fs::path file = folder.path / "prefs.sqlite";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  {
    auto store = qm::KeyValueStore::Open(file);
    store->GetInt("coins", 1);
    store->GetFloat("volume", 0.5f);
    store->GetString("name", "Quill");
    store->HasKey("coins");
    store->SetInt("coins", 7);
    store->GetInt("coins");
    store->SetString("name", "fuzz");
    store->DeleteKey("name");
  }
  folder.Empty();  // the file, its -wal/-shm and any moved-aside copies
  return 0;
}
