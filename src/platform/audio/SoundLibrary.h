// SoundLibrary: the game's sounds by name. Each name is a recipe file in the sounds folder
// ("coin" is sounds/coin.json), rendered to a clip the first time it is asked for and kept.
// A missing or broken recipe is reported once in the log and plays as silence.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace qm {

class SoundLibrary {
 public:
  explicit SoundLibrary(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }
  // Points at another folder; clips already handed out keep playing.
  void SetFolder(std::filesystem::path folder);

  ClipPtr Get(std::string_view name);
  // The recipe names present in the folder, sorted.
  std::vector<std::string> Names() const;
  // Renders every recipe now, so no frame waits for one later.
  void LoadAll();

 private:
  std::filesystem::path folder_;
  std::map<std::string, ClipPtr, std::less<>> clips_;
};

// One recipe file to a clip named `name`; problems are logged with the file's path and the
// result is a silent clip.
ClipPtr LoadSoundRecipeFile(const std::filesystem::path& file, std::string name);

}  // namespace qm
