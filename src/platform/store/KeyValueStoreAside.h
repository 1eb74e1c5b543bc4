// KeyValueStoreAside: the saves moved aside beside a save ("<save>.corrupt-<date>" when it
// was found damaged, "<save>.replaced-<date>" when a restore put it aside): listing them,
// checking each, and putting one back in place of the save. Nothing here deletes a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct SaveFileCheck {
  bool sound = false;  // passes the integrity check and holds a store of ours
  std::string problem;  // why not, when not sound
  long long keys = 0;   // how many keys a sound one holds
};

struct SavedAside {
  std::filesystem::path file;
  SaveFileCheck check;
};

class KeyValueStoreAside {
 public:
  // Checks any file as a save, reading only.
  static SaveFileCheck Check(const std::filesystem::path& file);
  // The files moved aside beside `saveFile`, oldest name first, each checked.
  static std::vector<SavedAside> List(const std::filesystem::path& saveFile);
  // The files moved aside as damaged that pass the check all the same, oldest first: the
  // player can have them back.
  static std::vector<std::filesystem::path> SoundOnesMovedAsDamaged(const std::filesystem::path& saveFile);
  // Puts `aside` back as `saveFile`. Refuses when `aside` is not sound or the save is in use
  // by a running game; the current save, if any, is itself moved aside ("replaced"), never
  // deleted. Returns nullopt on success, else why not; `replacedBy` names where the old save went.
  static std::optional<std::string> Restore(const std::filesystem::path& saveFile, const std::filesystem::path& aside,
                                            std::optional<std::filesystem::path>& replacedBy);
};

}  // namespace qm
