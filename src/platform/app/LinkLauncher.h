// LinkLauncher: hands a web address to whatever opens links on this system. The system one
// runs the desktop's opener (xdg-open) directly, without a shell, the address as a single
// argument, so nothing in an address is ever interpreted as a command. Headless runs use the
// one that only writes the address to the log.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace qm {

class LinkLauncher {
 public:
  virtual ~LinkLauncher() = default;
  // False when the link could not be handed on.
  virtual bool Launch(const std::string& url) = 0;
};

class SystemLinkLauncher : public LinkLauncher {
 public:
  // The command to run; the address is appended as its last argument.
  explicit SystemLinkLauncher(std::vector<std::string> command = {"xdg-open"});
  ~SystemLinkLauncher() override;

  bool Launch(const std::string& url) override;
  // Waits for every started opener to exit (tests); true when all exited with status 0.
  bool WaitForAll();

 private:
  void ReapFinished();

  std::vector<std::string> command_;
  std::vector<pid_t> children_;
};

class LogOnlyLinkLauncher : public LinkLauncher {
 public:
  bool Launch(const std::string& url) override;
};

}  // namespace qm
