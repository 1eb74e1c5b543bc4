// GameRun: one run of the game from start-up to exit, headless for now.
#pragma once

#include "quillmere/Options.h"

namespace qm {

// Returns the process exit code.
int RunGame(const Options& options);

}  // namespace qm
