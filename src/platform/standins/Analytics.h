// Analytics: the local stand-in for an analytics service. Custom events are appended to
// analytics.jsonl in the data folder, one JSON object a line:
//   {"event":"level_end","time":"2024-05-01T12:00:00.123Z","values":{"level":"3"}}
// Each line is flushed as it is written; past a few megabytes the older events move to
// analytics.jsonl.1 to .3. Tests listen to the events instead.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qm {

class Analytics {
 public:
  using Listener = std::function<void(const std::string& name, const std::map<std::string, std::string>& values)>;

  // Appends the events that follow to `jsonlFile` (created with its folder if missing).
  static void Open(const std::filesystem::path& jsonlFile);
  static void Close();
  // Reports an event to the listener and, when a file is open, to the file; without
  // either it is dropped.
  static void CustomEvent(std::string_view name, const std::map<std::string, std::string>& values = {});
  // One listener at a time; returns the previous one so a test can restore it.
  static Listener SetListener(Listener listener);
};

}  // namespace qm
