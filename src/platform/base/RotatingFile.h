// RotatingFile: a text file the game appends to run after run (the log, analytics events)
// that never grows without end. When it passes its size it becomes "<name>.1", the older
// ones move up ("<name>.2", ...), and the oldest beyond `keep` is dropped, so the last few
// runs stay readable. Each line is flushed as it is written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace qm {

class RotatingFile {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 4u << 20;  // 4 MiB
  static constexpr int kDefaultKeep = 3;

  // Opens `file` for appending (rotating first if it is already full). False if it cannot
  // be written.
  bool Open(const std::filesystem::path& file, std::uintmax_t maxBytes = kDefaultMaxBytes, int keep = kDefaultKeep);
  void Close();
  bool is_open() const { return out_.is_open(); }
  // Appends `text` (whole lines); false once writing fails.
  bool Append(std::string_view text);

 private:
  void Rotate();

  std::filesystem::path path_;
  std::ofstream out_;
  std::uintmax_t size_ = 0;
  std::uintmax_t maxBytes_ = kDefaultMaxBytes;
  int keep_ = kDefaultKeep;
};

}  // namespace qm
