// FuzzFolder: a private temporary folder for fuzz targets that must read their input from a
// file. One folder serves the whole run; it is removed at exit.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "platform/base/Log.h"

namespace qm::fuzz {

struct FuzzFolder {
  std::filesystem::path path;

  // `label` names the target in the folder's name, so leftovers of a crashed run can be told apart.
  explicit FuzzFolder(const std::string& label) {
    Log::SetQuiet(true);  // broken input is the point here; its log lines would drown the output
    std::random_device random;
    path = std::filesystem::temp_directory_path() /
           ("qm-fuzz-" + label + "-" + std::to_string(getpid()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(path);
  }
  ~FuzzFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;

  // Removes everything inside, for targets whose input leaves more files behind.
  void Empty() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path, ec))
      std::filesystem::remove_all(entry.path(), ec);
  }
};

}  // namespace qm::fuzz
