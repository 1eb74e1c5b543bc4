// Helpers shared by the audio, localisation and app tests: the scratch folder, and a log
// listener that keeps the lines a test wants to look at.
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
#include "support/TempFolder.h"

namespace qm::testing {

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
