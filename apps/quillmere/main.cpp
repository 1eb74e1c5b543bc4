// quillmere: the game. `quillmere --help` lists the options.
#include "quillmere/GameRun.h"
#include "quillmere/NotificationCommand.h"
#include "quillmere/Options.h"
#include "quillmere/SaveCommand.h"

int main(int argc, char** argv) {
  int exitCode = 0;
  const auto options = qm::ParseOptions(argc, argv, exitCode);
  if (!options) return exitCode;
  // Both subcommands return before RunGame, so no game starts. This test also guards
  // RunSaveCommand, which dereferences options->save without checking it.
  if (options->save) return qm::RunSaveCommand(*options);
  if (options->notifications) return qm::RunNotificationsCommand(*options);
  return qm::RunGame(*options);
}
