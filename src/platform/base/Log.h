// Log: the game's diagnostics. Every line goes to stderr and, once a data folder is
// known, to quillmere.log inside it (kept to a few megabytes: the older lines move to
// quillmere.log.1 to .3). Tests can listen to the lines they care about.
#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace qm {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view line);
  static void OpenFile(const std::filesystem::path& file);
  static void CloseFile();
  // One listener at a time; returns the previous one so a test can restore it.
  static Listener SetListener(Listener listener);
  // Silences stderr (the file and the listener still get every line).
  static void SetQuiet(bool quiet);

  template <typename... Parts>
  static void Info(const Parts&... parts) { Write(LogLevel::Info, Join(parts...)); }
  template <typename... Parts>
  static void Warning(const Parts&... parts) { Write(LogLevel::Warning, Join(parts...)); }
  template <typename... Parts>
  static void Error(const Parts&... parts) { Write(LogLevel::Error, Join(parts...)); }

 private:
  template <typename... Parts>
  static std::string Join(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
  }
};

}  // namespace qm
