// ShareService: the desktop's stand-in for a phone's share sheet. Sharing a picture saves
// it as a 24-bit RGB PNG in the game's cache folder ($XDG_CACHE_HOME/quillmere/, else
// ~/.cache/quillmere/), replacing an earlier file of the same name, says in the log where
// it is and with what subject and text, and puts the file's path on the clipboard while a
// window is open, ready to paste into a mail or a chat.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/EngineSystem.h"
#include "platform/draw/Image.h"

namespace qm {

class ShareService : public EngineSystem {
 public:
  using EngineSystem::EngineSystem;

  struct Shared {
    std::filesystem::path file;
    std::string subject;
    std::string text;
    bool onClipboard = false;
  };

  // The folder shared files go to (not created here).
  static std::filesystem::path CacheFolder();

  // Saves `image` as `fileName` (a plain file name) in the cache folder and shares it.
  // None, with the reason in the log, when the name is not a plain name or the file
  // cannot be written.
  std::optional<Shared> ShareImage(const RgbImage& image, std::string_view fileName, std::string_view subject,
                                   std::string_view text);
  // Shares the screen as the current frame shows it (call it at the end of the frame).
  // None without a screen to capture (a headless run without a renderer).
  std::optional<Shared> ShareScreen(std::string_view fileName, std::string_view subject, std::string_view text);

  const std::optional<Shared>& lastShared() const { return last_; }

 private:
  std::optional<Shared> last_;
};

}  // namespace qm
