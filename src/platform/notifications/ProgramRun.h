// ProgramRun: runs a program with an argument list (no shell, so no argument can change
// what runs) and waits a bounded time for it. Its output goes nowhere.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace qm {

struct ProgramResult {
  bool ran = false;  // started and ended by itself within the time
  int exitCode = -1;
  std::string error;  // why it did not run or end
};

// `argv[0]` is looked up in PATH. A program still running after `timeout` is killed.
ProgramResult RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds timeout);

// Whether `name` is an executable in PATH (or a path to one).
bool ProgramExists(const std::string& name);

}  // namespace qm
