// KeyValueStoreLock: an advisory lock (flock) on "<save>.lock" beside the save, held while
// a store has the save open, so a second game on the same folder learns that the save is
// in use instead of losing the first game's increments. The system releases it when the
// process ends, however it ends, so a crash never leaves the save locked.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace qm::kvstore {

class SaveLock {
 public:
  enum class Result {
    Taken,       // this process holds the lock
    Held,        // another process holds it; `holder` names it
    Unavailable  // no lock file can be made here (a read-only folder): nobody can write either
  };
  // Takes the lock of `saveFile` without waiting.
  static Result Take(const std::filesystem::path& saveFile, std::unique_ptr<SaveLock>& lock, std::string& holder);
  static std::filesystem::path LockFileOf(const std::filesystem::path& saveFile);

  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

 private:
  explicit SaveLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace qm::kvstore
