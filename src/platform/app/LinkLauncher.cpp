/*
 * Starts one opener process per link and keeps its process id until the child is collected, either
 * without blocking, on the next Launch and in the destructor, or by WaitForAll, which blocks.
 */
#include "platform/app/LinkLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/base/Log.h"

extern char** environ;

namespace qm {

SystemLinkLauncher::SystemLinkLauncher(std::vector<std::string> command) : command_(std::move(command)) {}

SystemLinkLauncher::~SystemLinkLauncher() { ReapFinished(); }

bool SystemLinkLauncher::Launch(const std::string& url) {
  ReapFinished();
  if (command_.empty()) return false;
  std::vector<std::string> args = command_;
  args.push_back(url);
  std::vector<char*> argv;
  // argv only points into the strings of args, so args must stay unchanged until the spawn; the
  // closing null ends the list.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    Log::Error("open link: cannot run ", command_[0], " (", std::strerror(error), ")");
    return false;
  }
  children_.push_back(child);
  return true;
}

// Openers exit at once after handing the link on; collect them so they leave no zombies.
void SystemLinkLauncher::ReapFinished() {
  std::erase_if(children_, [](pid_t child) {
    int status = 0;
    // Zero means the child still runs and stays listed; its process id, or -1 when it cannot be
    // waited for, drops the entry.
    return waitpid(child, &status, WNOHANG) != 0;
  });
}

bool SystemLinkLauncher::WaitForAll() {
  bool allSucceeded = true;
  for (pid_t child : children_) {
    int status = 0;
    pid_t done = 0;
    do {
      done = waitpid(child, &status, 0);
    } while (done < 0 && errno == EINTR);
    allSucceeded = allSucceeded && done == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  children_.clear();
  return allSucceeded;
}

bool LogOnlyLinkLauncher::Launch(const std::string& url) {
  Log::Info("open link: ", url, " (no desktop to open it on)");
  return true;
}

}  // namespace qm
