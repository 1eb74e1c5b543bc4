/*
 * Appends text to a file and counts its bytes in size_, starting from the size found on opening,
 * to decide when to rotate. Both Open and Append rotate only while the stream is closed and open
 * the path again afterwards. File system errors land in error codes instead of being thrown.
 */
#include "platform/base/RotatingFile.h"

#include <string>
#include <system_error>

namespace qm {
namespace fs = std::filesystem;

namespace {

fs::path Numbered(const fs::path& file, int n) {
  fs::path numbered = file;
  numbered += "." + std::to_string(n);
  return numbered;
}

}  // namespace

bool RotatingFile::Open(const fs::path& file, std::uintmax_t maxBytes, int keep) {
  Close();
  path_ = file;
  maxBytes_ = maxBytes > 0 ? maxBytes : kDefaultMaxBytes;
  keep_ = keep > 0 ? keep : 1;
  std::error_code ec;
  size_ = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
  if (ec) size_ = 0;
  if (size_ >= maxBytes_) Rotate();
  out_.open(file, std::ios::binary | std::ios::app);
  return out_.is_open();
}

void RotatingFile::Close() {
  out_.close();
  out_.clear();
}

bool RotatingFile::Append(std::string_view text) {
  if (!out_.is_open()) return false;
  // An empty file takes a text of any length, so one longer than maxBytes_ is still written whole.
  if (size_ > 0 && size_ + text.size() > maxBytes_) {
    out_.close();
    Rotate();
    out_.clear();
    out_.open(path_, std::ios::binary | std::ios::app);
    if (!out_.is_open()) return false;
  }
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  out_.flush();
  size_ += text.size();
  return static_cast<bool>(out_);
}

void RotatingFile::Rotate() {
  std::error_code ec;
  fs::remove(Numbered(path_, keep_), ec);
  // Goes from the highest number down so that no file is overwritten before it has moved: with
  // keep_ 3, .2 becomes .3, then .1 becomes .2.
  for (int n = keep_ - 1; n >= 1; --n) fs::rename(Numbered(path_, n), Numbered(path_, n + 1), ec);
  fs::rename(path_, Numbered(path_, 1), ec);
  size_ = 0;
}

}  // namespace qm
