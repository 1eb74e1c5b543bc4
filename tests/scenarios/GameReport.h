// The game run as a player would run it, through the shell: the one way the scenario tests
// start the real executable, and its JSON report read back when only that matters.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace qm::testing {

struct RunResult {
  int status = -1;  // -1: it could not start, or did not exit by itself
  std::string out;
};

// Runs a shell command line and keeps what it printed on its standard output.
inline RunResult RunShell(const std::string& command) {
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  size_t read = 0;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), read);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Empty (not an object) when the game could not start or did not exit with status 0.
inline nlohmann::json RunGameForReport(const std::string& arguments) {
  const RunResult run = RunShell(std::string(QM_GAME_BINARY) + " " + arguments + " 2>/dev/null");
  if (run.status != 0) return {};
  return nlohmann::json::parse(run.out, nullptr, false);
}

}  // namespace qm::testing
