/*
 * Starts a child process with posix_spawnp, then polls it until it ends or a deadline passes, and
 * reports the outcome in one result struct. The exit code is filled in only when the child ended
 * by itself; the other paths leave `ran` false and put a sentence in `error`. A separate lookup
 * walks PATH, so that a caller can test for a program before running it.
 */
#include "platform/notifications/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

extern char** environ;

namespace qm {

ProgramResult RunProgram(const std::vector<std::string>& args, std::chrono::milliseconds timeout) {
  ProgramResult result;
  if (args.empty()) {
    result.error = "no program";
    return result;
  }
  // posix_spawnp wants writable char pointers. `copy` must not change after they are taken, or
  // they would dangle.
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  for (std::string& arg : copy) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // The error number is the return value, so strerror gets `error` and not errno.
  const int error = posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) {
    result.error = "cannot run " + args[0] + " (" + std::strerror(error) + ")";
    return result;
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  for (;;) {
    // WNOHANG gives 0 while the child still runs. Asking before looking at the clock lets a child
    // that has already ended count even at a timeout of zero.
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0 && errno != EINTR) {
      result.error = std::string("lost ") + args[0] + " (" + std::strerror(errno) + ")";
      return result;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      // The blocking wait reaps the killed child, which would otherwise stay a zombie; a signal
      // that interrupts it only repeats it.
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      result.error = args[0] + " did not finish in time";
      return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!WIFEXITED(status)) {
    result.error = args[0] + " was stopped by a signal";
    return result;
  }
  result.ran = true;
  result.exitCode = WEXITSTATUS(status);
  return result;
}

bool ProgramExists(const std::string& name) {
  if (name.empty()) return false;
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':'))
    if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0) return true;
  return false;
}

}  // namespace qm
