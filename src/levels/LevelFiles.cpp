/*
 * Reads level files whole and replaces them by way of a temporary file, returning a message on
 * failure and no value on success. Reading checks the file's type and size before it allocates,
 * and hands over the bytes as its last step. Replacing writes the temporary file, closes it and
 * renames it over the target; a failed write or rename removes the temporary file again.
 */
#include "levels/LevelFiles.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

namespace qm {
namespace fs = std::filesystem;

namespace {

std::string Problem(const fs::path& file, const std::string& reason) { return file.string() + ": " + reason; }

// Staying in the target's folder keeps the later rename within one file system, where it can
// replace the file directly. The process id and a random number keep the names of simultaneous
// writers apart.
fs::path TemporaryBeside(const fs::path& file) {
  std::random_device random;
  return fs::path(file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
}

}  // namespace

std::optional<std::string> ReadLevelFile(const fs::path& file, std::vector<std::uint8_t>& out) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // Tested before ec, because a missing file can set ec as well and would then get the vaguer
  // message below.
  if (status.type() == fs::file_type::not_found) return Problem(file, "no such file");
  if (ec || !fs::is_regular_file(status)) return Problem(file, "not a readable file");
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return Problem(file, "cannot read its size: " + ec.message());
  // The limit itself is allowed: 64 << 20 is 67108864 bytes, and a file one byte larger is refused
  // before any buffer is made.
  if (size > kMaxLevelFileBytes)
    return Problem(file, "too large for a level file (" + std::to_string(size) + " bytes, at most " +
                             std::to_string(kMaxLevelFileBytes) + ")");
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // A file that shrank after its size was taken gives a short read and fails here. An empty file
  // asks for zero bytes and succeeds with an empty result.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    return Problem(file, std::string("cannot read it: ") + std::strerror(errno));
  out = std::move(bytes);
  return std::nullopt;
}

std::optional<std::string> ReplaceLevelFile(const fs::path& file, std::span<const std::uint8_t> bytes) {
  const fs::path temporary = TemporaryBeside(file);
  {
    // The enclosing block closes the stream before the rename, so the file is complete under its
    // temporary name first.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return Problem(file, std::string("cannot write beside it: ") + std::strerror(errno));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out now, so that a full disk shows up in the check below rather than
    // at closing, where it would go unnoticed.
    out.flush();
    if (!out) {
      // Saved first, since closing and removing may overwrite errno.
      const std::string reason = std::strerror(errno);
      out.close();
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return Problem(file, "cannot write it: " + reason);
    }
  }
  std::error_code ec;
  fs::rename(temporary, file, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return Problem(file, "cannot replace it: " + ec.message());
  }
  return std::nullopt;
}

std::optional<std::string> ReplaceLevelFile(const fs::path& file, const std::string& text) {
  // Views the text's own bytes without copying them; the terminating zero is not part of the size
  // and is not written.
  return ReplaceLevelFile(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace qm
