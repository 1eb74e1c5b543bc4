/*
 * Saves a picture as a PNG in the cache folder, tries to put its path on the clipboard, logs the
 * result and remembers it. ShareScreen only captures the frame and hands it to ShareImage, which
 * checks the name, makes the folder, writes the file and then sets the clipboard. A failure up to
 * the write returns no value and leaves last_ as it was; a refused clipboard only leaves
 * onClipboard false.
 */
#include "platform/app/ShareService.h"

#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/app/Clipboard.h"
#include "platform/draw/Png.h"
#include "platform/render/ScreenOutput.h"

namespace qm {
namespace fs = std::filesystem;
namespace {

// A slash or ".." would let the joined path leave the cache folder, and a leading slash would
// replace the folder outright; a NUL would cut the name short in C calls.
bool PlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

fs::path ShareService::CacheFolder() {
  // An empty variable counts as unset; otherwise the folder would become relative to the working
  // directory.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return fs::path(xdg) / "quillmere";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "quillmere";
  return fs::temp_directory_path() / "quillmere";
}

std::optional<ShareService::Shared> ShareService::ShareImage(const RgbImage& image, std::string_view fileName,
                                                             std::string_view subject, std::string_view text) {
  if (!PlainFileName(fileName)) {
    Log::Error("share: \"", fileName, "\" is not a plain file name; nothing shared");
    return std::nullopt;
  }
  const fs::path folder = CacheFolder();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    Log::Error("share: cannot make the cache folder ", folder.string(), " (", error.message(), "); nothing shared");
    return std::nullopt;
  }
  Shared shared{folder / fs::path(std::string(fileName)), std::string(subject), std::string(text), false};
  if (!WritePng(shared.file, image)) return std::nullopt;
  shared.onClipboard = Clipboard::SetText(shared.file.string());
  Log::Info("share: \"", shared.subject, "\": ", shared.text, " - the picture is ", shared.file.string(),
            shared.onClipboard ? " (its path is on the clipboard)" : "");
  last_ = shared;
  return shared;
}

std::optional<ShareService::Shared> ShareService::ShareScreen(std::string_view fileName, std::string_view subject,
                                                              std::string_view text) {
  const std::optional<RgbImage> picture = engine().System<ScreenOutput>().CaptureScreen();
  if (!picture) {
    Log::Warning("share: no picture of the screen; nothing shared (\"", subject, "\": ", text, ")");
    return std::nullopt;
  }
  return ShareImage(*picture, fileName, subject, text);
}

}  // namespace qm
