/*
 * Sends each line to stderr, to the log file if one is open, and to the listener if one is set, in
 * that order. All of them share one state object, so lines written before OpenFile or after
 * CloseFile just skip the file.
 */
#include "platform/base/Log.h"

#include "platform/base/RotatingFile.h"

#include <fstream>
#include <iostream>

namespace qm {
namespace {

struct LogState {
  RotatingFile file;
  Log::Listener listener;
  bool quiet = false;
};

// Built on first use, so code that runs during static initialisation can already log.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  LogState& state = State();
  if (!state.quiet) std::cerr << Prefix(level) << line << '\n';
  if (state.file.is_open()) state.file.Append(std::string(Prefix(level)) + std::string(line) + "\n");
  if (state.listener) state.listener(level, line);
}

void Log::OpenFile(const std::filesystem::path& file) {
  LogState& state = State();
  // The file is not open at this point, so this warning goes to stderr and the listener only.
  if (!state.file.Open(file)) Write(LogLevel::Warning, "cannot write the log file " + file.string());
}

void Log::CloseFile() { State().file.Close(); }

Log::Listener Log::SetListener(Listener listener) {
  Listener previous = std::move(State().listener);
  State().listener = std::move(listener);
  return previous;
}

void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

}  // namespace qm
