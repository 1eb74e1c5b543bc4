// FuzzFolder: a private temporary folder for fuzz targets that must read their input from a
// file. One folder serves the whole run; it is removed at exit.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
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

  // Writes the fuzzer's bytes as the whole of the file `name` inside the folder.
  std::filesystem::path Write(const std::string& name, const uint8_t* data, size_t size) const {
    const std::filesystem::path file = path / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
  }

  // Removes everything inside, for targets whose input leaves more files behind.
  void Empty() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path, ec))
      std::filesystem::remove_all(entry.path(), ec);
  }
};

}  // namespace qm::fuzz
