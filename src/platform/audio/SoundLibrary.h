// SoundLibrary: the game's sounds by name. Each name is a recipe file in the sounds folder
// ("coin" is sounds/coin.json), rendered to a clip the first time it is asked for and kept.
// A missing or broken recipe is reported once in the log and plays as silence.
//
// With a cache folder, rendered sounds are kept on disk (SoundCache) and a later run reads
// them instead of synthesising again. RenderRestInBackground renders, on a thread of its
// own, the recipes nobody has asked for yet (those of later scenes), so the first scene does
// not wait for them; asking for one still being rendered waits for it, asking for one not
// yet begun renders it at once.
#pragma once

#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundCache.h"

namespace qm {

class SoundLibrary {
 public:
  explicit SoundLibrary(std::filesystem::path folder, SoundCache cache = {});
  SoundLibrary(const SoundLibrary&) = delete;
  SoundLibrary& operator=(const SoundLibrary&) = delete;
  ~SoundLibrary();

  const std::filesystem::path& folder() const { return folder_; }
  // Points at another folder; clips already handed out keep playing.
  void SetFolder(std::filesystem::path folder);
  void SetCache(SoundCache cache);
  const SoundCache& cache() const { return cache_; }

  ClipPtr Get(std::string_view name);
  // The recipe names present in the folder, sorted.
  std::vector<std::string> Names() const;
  // Renders every recipe now, so no frame waits for one later.
  void LoadAll();
  // Starts rendering every recipe not asked for yet on another thread.
  void RenderRestInBackground();

 private:
  // A recipe read and rendered (or found in the cache), and what was wrong with it.
  struct Rendered {
    std::optional<std::vector<float>> samples;
    std::vector<std::string> problems;  // logged by the main thread when the clip is taken
  };
  struct Pending {
    std::string name;
    std::once_flag once;
    Rendered result;
  };
  void Render(Pending& pending) const;
  ClipPtr RenderOnThisThread(std::string_view name);
  void StopBackground();

  std::filesystem::path folder_;
  SoundCache cache_;
  std::map<std::string, ClipPtr, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<Pending>, std::less<>> pending_;
  std::thread worker_;
  std::vector<std::future<void>> stores_;  // cache entries being written
  std::atomic<bool> stopping_{false};
};

// One recipe file to a clip named `name`; problems are logged with the file's path and the
// result is a silent clip. With a cache, a kept rendering is used and a new one kept.
ClipPtr LoadSoundRecipeFile(const std::filesystem::path& file, std::string name, const SoundCache& cache = {});

}  // namespace qm
