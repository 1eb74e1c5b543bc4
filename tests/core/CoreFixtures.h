// Helpers for the saved-state tests: a fresh in-memory store, a chosen time zone, a
// clock the test moves by hand, and a log listener that keeps the lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/LocalTime.h"
#include "core/PluginManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/base/Log.h"

namespace qm::test {

// Sets TZ for the life of the object and puts the previous value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) setenv("TZ", previous_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

// Replaces "now" with a moment the test sets and moves.
class ScopedClock {
 public:
  explicit ScopedClock(LocalTime start) : utcTicks_(start.UtcTicks()) {
    previous_ = LocalTime::SetClock([this] { return utcTicks_; });
  }
  ~ScopedClock() { LocalTime::SetClock(previous_); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

  void Advance(double seconds) { utcTicks_ += static_cast<std::int64_t>(seconds * 1e7); }
  void Set(LocalTime time) { utcTicks_ = time.UtcTicks(); }

 private:
  std::int64_t utcTicks_;
  LocalTime::Clock previous_;
};

// Keeps every log line written while it lives.
class LogCapture {
 public:
  LogCapture() {
    previous_ = Log::SetListener([this](LogLevel level, std::string_view line) {
      lines.push_back({level, std::string(line)});
    });
  }
  ~LogCapture() { Log::SetListener(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(LogLevel level) const {
    int count = 0;
    for (const auto& line : lines) count += line.level == level ? 1 : 0;
    return count;
  }
  bool Contains(std::string_view text) const {
    for (const auto& line : lines)
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }

  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;

 private:
  Log::Listener previous_;
};

// A local wall-clock reading in the current zone; fails the test if it is not valid.
inline LocalTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                       int subSecondTicks = 0) {
  const std::optional<LocalTime> time =
      LocalTime::FromCalendar({year, month, day, hour, minute, second, subSecondTicks});
  EXPECT_TRUE(time.has_value()) << year << "-" << month << "-" << day;
  return time.value_or(LocalTime::FromUtcTicks(0));
}

// Every test starts on an empty in-memory store with the default target.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    Prefs::Install(KeyValueStore::OpenInMemory());
    PluginManager::targetAppStore = TargetAppstore::Appstore;
  }
  void TearDown() override { PluginManager::targetAppStore = TargetAppstore::Appstore; }

  KeyValueStore& store() { return Prefs::Store(); }
};

}  // namespace qm::test
