/*
 * Turns each custom event into one JSON line added to a file and also hands it to a listener if
 * one is set. Open chooses the file, CustomEvent writes to it and Close ends the recording; the
 * file, its path and the listener sit in one static state that they share. The listener hears
 * events even while no file is open, and neither Open nor Close removes it.
 */
#include "platform/standins/Analytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/RotatingFile.h"

namespace qm {
namespace {

struct AnalyticsState {
  RotatingFile file;
  std::filesystem::path path;
  Analytics::Listener listener;
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

// "2024-05-01T12:00:00.123Z"
std::string UtcNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The remainder is what the whole seconds above leave out of the same clock reading, so the two
  // parts belong together: 5.987 s gives 987.
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
  return text;
}

}  // namespace

void Analytics::Open(const std::filesystem::path& jsonlFile) {
  AnalyticsState& state = State();
  state.file.Close();
  state.path = jsonlFile;
  std::error_code ec;
  // The error code keeps a folder that cannot be created from throwing; the failure shows when the
  // file is opened.
  if (jsonlFile.has_parent_path()) std::filesystem::create_directories(jsonlFile.parent_path(), ec);
  if (!state.file.Open(jsonlFile)) Log::Warning("analytics: cannot write ", jsonlFile.string(), "; events are not recorded");
}

void Analytics::Close() {
  State().file.Close();
}

void Analytics::CustomEvent(std::string_view name, const std::map<std::string, std::string>& values) {
  AnalyticsState& state = State();
  if (state.listener) state.listener(std::string(name), values);
  if (!state.file.is_open()) return;

  nlohmann::json line = {{"event", name}, {"time", UtcNow()}, {"values", values}};
  // Text from the game may hold invalid UTF-8; it is replaced rather than thrown on.
  if (!state.file.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n")) {
    Log::Warning("analytics: writing ", state.path.string(), " failed; events are no longer recorded");
    // With the file closed, later events stop at the is_open check, so the warning is not repeated
    // for each of them.
    state.file.Close();
  }
}

Analytics::Listener Analytics::SetListener(Listener listener) {
  Listener previous = std::move(State().listener);
  State().listener = std::move(listener);
  return previous;
}

}  // namespace qm
