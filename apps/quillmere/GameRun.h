// GameRun: one run of the game from start-up to exit, in a window or headless.
#pragma once

#include "quillmere/Options.h"

namespace qm {

// Returns the process exit code.
int RunGame(const Options& options);

}  // namespace qm
