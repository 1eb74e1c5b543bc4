// SaveStatus: what opening the save found that the player has to be told on screen, not
// only in the log: that this session is not being saved, and why, and which earlier saves
// were moved aside as damaged although they are sound (so they can be restored). The store
// only records it; the main menu shows it once and marks it told.
#pragma once

#include <filesystem>
#include <vector>

namespace qm {

struct SaveStatus {
  enum class Saving {
    Yes,
    NotWhileInUse,  // another game holds the save: its values are read, nothing is written
    CannotWrite,    // a full disk, an I/O error, a read-only file or folder: nothing is written
    CannotRead,     // the save is there but cannot be read: an empty store, nothing is written
  };

  Saving saving = Saving::Yes;
  // Moved aside as damaged ("<save>.corrupt-<date>") yet passing the integrity check,
  // oldest first.
  std::vector<std::filesystem::path> soundSavesAside;

  // Set by whoever has shown the player each part, so a later visit does not repeat it.
  bool savingTold = false;
  bool asideTold = false;

  bool SavingUntold() const { return saving != Saving::Yes && !savingTold; }
  bool AsideUntold() const { return !soundSavesAside.empty() && !asideTold; }
};

}  // namespace qm
