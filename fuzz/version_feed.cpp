// Fuzz target: any bytes as the data folder's version_feed.json, over the shipped feed, and
// every version it announces set against the build's. Loading must never crash or throw; an
// unusable file adds nothing and the shipped pages stay.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "platform/standins/VersionFeed.h"
#include "services/version/VersionNumber.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const qm::fuzz::FuzzFolder folder("version-feed");
  static const fs::path shipped = [] {
    const char text[] = R"({"latest": {"GooglePlay": "0.1.0"}, "pages": {"GooglePlay": "https://play.example/inkbolt"}})";
    return folder.Write("shipped.json", reinterpret_cast<const uint8_t*>(text), sizeof text - 1);
  }();
  const fs::path file = folder.Write("version_feed.json", data, size);
  qm::VersionFeed::Load(shipped, file);
  for (const char* store : {"GooglePlay", "Appstore", "DaridEzer_iOS", "CafeBazaar", ""}) {
    if (const auto latest = qm::VersionFeed::Latest(store)) {
      qm::IsNewerVersion(*latest, "0.1.0");
      qm::IsNewerVersion("0.1.0", *latest);
    }
  }
  if (qm::VersionFeed::Page("GooglePlay") != "https://play.example/inkbolt") __builtin_trap();
  qm::VersionFeed::Clear();
  return 0;
}
