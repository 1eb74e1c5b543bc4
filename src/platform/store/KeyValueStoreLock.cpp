#include "platform/store/KeyValueStoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace qm::kvstore {
namespace fs = std::filesystem;

namespace {

// The process id the holder wrote into the lock file, as text ("" if none).
std::string HolderOf(int fd) {
  char text[32] = {};
  const ssize_t length = pread(fd, text, sizeof text - 1, 0);
  std::string_view read(text, length > 0 ? static_cast<size_t>(length) : 0);
  while (!read.empty() && (read.back() == '\n' || read.back() == ' ')) read.remove_suffix(1);
  if (read.empty() || read.find_first_not_of("0123456789") != std::string_view::npos) return {};
  return std::string(read);
}

}  // namespace

fs::path SaveLock::LockFileOf(const fs::path& saveFile) {
  fs::path lock = saveFile;
  lock += ".lock";
  return lock;
}

SaveLock::Result SaveLock::Take(const fs::path& saveFile, std::unique_ptr<SaveLock>& lock, std::string& holder) {
  const int fd = open(LockFileOf(saveFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Result::Unavailable;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const std::string pid = HolderOf(fd);
    close(fd);
    if (error != EWOULDBLOCK) return Result::Unavailable;
    holder = pid.empty() ? "another program" : "another program (process " + pid + ")";
    return Result::Held;
  }
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The id is only for the message a second game shows; the lock holds without it.
  }
  lock.reset(new SaveLock(fd));
  return Result::Taken;
}

SaveLock::~SaveLock() { close(fd_); }

}  // namespace qm::kvstore
