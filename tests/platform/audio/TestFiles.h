// Helpers shared by the audio, localisation and app tests: a scratch folder that removes
// itself, and a log listener that keeps the lines a test wants to look at.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "platform/base/Log.h"

namespace qm::testing {

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("qm-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path Write(const std::string& name, std::string_view text) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  std::filesystem::path path_;
};

class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture() {
    previous_ = Log::SetListener([this](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
  }
  ~LogCapture() { Log::SetListener(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Lines of this level that contain every fragment.
  std::vector<std::string> Matching(LogLevel level, std::initializer_list<std::string_view> fragments) const {
    std::vector<std::string> found;
    for (const Line& line : lines) {
      if (line.level != level) continue;
      bool all = true;
      for (std::string_view fragment : fragments) all = all && line.text.find(fragment) != std::string::npos;
      if (all) found.push_back(line.text);
    }
    return found;
  }
  std::vector<std::string> Errors() const { return Matching(LogLevel::Error, {}); }

  std::vector<Line> lines;

 private:
  Log::Listener previous_;
};

}  // namespace qm::testing
