// Analytics: the local stand-in for an analytics service. Custom events are appended to
// analytics.jsonl in the data folder, one JSON object a line:
//   {"event":"level_end","time":"2024-05-01T12:00:00.123Z","values":{"level":3,"mode":"hard"}}
// Values keep their type: a whole number is written as a JSON number, a text as a string.
// Each line is flushed as it is written; past a few megabytes the older events move to
// analytics.jsonl.1 to .3. Tests listen to the events instead.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace qm {

// One value of an event: a text, a whole number, a number with a fraction or a flag. The
// constructors are explicit about each kind so that a text never turns into a flag.
class AnalyticsValue {
 public:
  using Variant = std::variant<std::string, int64_t, double, bool>;

  AnalyticsValue(std::string text) : value_(std::move(text)) {}       // NOLINT(google-explicit-constructor)
  AnalyticsValue(const char* text) : value_(std::string(text)) {}     // NOLINT(google-explicit-constructor)
  AnalyticsValue(int number) : value_(int64_t{number}) {}             // NOLINT(google-explicit-constructor)
  AnalyticsValue(int64_t number) : value_(number) {}                  // NOLINT(google-explicit-constructor)
  AnalyticsValue(double number) : value_(number) {}                   // NOLINT(google-explicit-constructor)
  AnalyticsValue(bool flag) : value_(flag) {}                         // NOLINT(google-explicit-constructor)

  const Variant& variant() const { return value_; }
  bool operator==(const AnalyticsValue& other) const = default;

 private:
  Variant value_;
};

std::ostream& operator<<(std::ostream& out, const AnalyticsValue& value);

using AnalyticsValues = std::map<std::string, AnalyticsValue>;

class Analytics {
 public:
  using Listener = std::function<void(const std::string& name, const AnalyticsValues& values)>;

  // Appends the events that follow to `jsonlFile` (created with its folder if missing).
  static void Open(const std::filesystem::path& jsonlFile);
  static void Close();
  // Reports an event to the listener and, when a file is open, to the file; without
  // either it is dropped.
  static void CustomEvent(std::string_view name, const AnalyticsValues& values = {});
  // One listener at a time; returns the previous one so a test can restore it.
  static Listener SetListener(Listener listener);
};

}  // namespace qm
