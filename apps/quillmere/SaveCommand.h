// SaveCommand: `quillmere save list|check|restore`, for a player whose save was moved aside.
#pragma once

#include "platform/store/SaveStatus.h"
#include "quillmere/Options.h"

namespace qm {

// Runs the command and returns the exit status: 0 done, 1 refused or damaged, 2 no data folder.
int RunSaveCommand(const Options& options);

// Logs each save moved aside beside `saveFile` that is still sound, with the command that
// puts it back, and records them in `status` for the main menu: none is left behind silently.
void TellOfSoundSavesMovedAside(const std::filesystem::path& saveFile, SaveStatus& status);

}  // namespace qm
