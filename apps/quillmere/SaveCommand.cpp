/*
 * Carries out the save subcommands on the prefs.sqlite of the resolved data folder, and reports
 * sound saves that were moved aside. RunSaveCommand finds the folder first, then hands over to
 * List, Check or Restore, whose return value becomes the exit status. The file work itself is left
 * to KeyValueStoreAside; the code here picks the paths and words the messages.
 */
#include "quillmere/SaveCommand.h"

#include <iostream>

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStoreAside.h"

namespace qm {
namespace fs = std::filesystem;

namespace {

std::string Describe(const SaveFileCheck& check) {
  if (check.sound) return "sound, " + std::to_string(check.keys) + (check.keys == 1 ? " key" : " keys");
  return "damaged: " + check.problem;
}

// Returns 0 even when entries are damaged: listing them is the whole job, and only sound ones get
// a restore hint.
int List(const fs::path& save) {
  const std::vector<SavedAside> aside = KeyValueStoreAside::List(save);
  if (aside.empty()) {
    std::cout << "No saves moved aside beside " << save.string() << ".\n";
    return 0;
  }
  std::cout << "Saves moved aside beside " << save.string() << ":\n";
  for (const SavedAside& entry : aside) {
    std::cout << "  " << entry.file.string() << "  " << Describe(entry.check) << "\n";
    if (entry.check.sound) std::cout << "    put it back with: quillmere save restore \"" << entry.file.string() << "\"\n";
  }
  return 0;
}

int Check(const fs::path& file) {
  const SaveFileCheck check = KeyValueStoreAside::Check(file);
  std::cout << file.string() << ": " << Describe(check) << "\n";
  return check.sound ? 0 : 1;
}

int Restore(const fs::path& save, const fs::path& aside) {
  std::optional<fs::path> replacedBy;
  // The result is the problem, so an empty optional means success. replacedBy is filled in by the
  // call and stays empty when there is no replaced save to report.
  if (const std::optional<std::string> problem = KeyValueStoreAside::Restore(save, aside, replacedBy)) {
    std::cerr << "quillmere: " << *problem << "\n";
    return 1;
  }
  std::cout << "Restored " << aside.string() << " as " << save.string() << ".\n";
  if (replacedBy) std::cout << "The save it replaced is kept as " << replacedBy->string() << ".\n";
  return 0;
}

}  // namespace

int RunSaveCommand(const Options& options) {
  std::string error;
  const std::optional<fs::path> folder = DataFolder::Resolve(options.dataDir, error);
  if (!folder) {
    std::cerr << "quillmere: " << error << "\n";
    return 2;
  }
  const fs::path save = *folder / "prefs.sqlite";
  // Needs options.save to be set, which main tests before calling.
  const Options::SaveCommand& command = *options.save;
  if (command.action == "list") return List(save);
  // Without a FILE, check looks at the current save.
  if (command.action == "check") return Check(command.file.value_or(save));
  // Any action other than list or check ends up here, and file must be set by then because it is
  // dereferenced untested.
  return Restore(save, *command.file);
}

void TellOfSoundSavesMovedAside(const fs::path& saveFile, SaveStatus& status) {
  status.soundSavesAside = KeyValueStoreAside::SoundOnesMovedAsDamaged(saveFile);
  for (const fs::path& file : status.soundSavesAside)
    Log::Warning("prefs: ", file.string(), " was moved aside as damaged but is a sound save; \"quillmere save restore ",
                 file.string(), "\" puts it back (the current save is kept aside)");
}

}  // namespace qm
