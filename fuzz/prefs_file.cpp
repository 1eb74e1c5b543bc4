// Fuzz target: any bytes where the save file should be. Opening must never crash, whatever
// it finds: a sound store is used, anything else is moved aside and a fresh store started.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "platform/store/KeyValueStore.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const qm::fuzz::FuzzFolder folder("prefs");
  const fs::path file = folder.Write("prefs.sqlite", data, size);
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
