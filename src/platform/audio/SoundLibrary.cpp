/*
 * Get answers from clips_, then from pending_, and otherwise renders on the calling thread; what
 * it finds is put in clips_. ReadAndRender does the work for both threads and gathers problems as
 * text, which ClipFrom logs later on the thread that takes the clip. clips_ and pending_ have no
 * lock because the worker never touches the maps: it works through its own list of Pending
 * objects, and the once flag in each decides who renders it. The worker does read folder_ and
 * cache_, so both may change only after StopBackground.
 */
#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <sstream>

#include "platform/audio/synth/SoundSynth.h"
#include "platform/base/Log.h"

namespace qm {
namespace {

constexpr std::uintmax_t kMaxRecipeBytes = 1 << 20;

// The name is joined to the folder and given .json, so a separator in it would point to a file in
// some other directory.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name != "." && name != "..";
}

// No logging here: this may run on the background thread. A new rendering is kept in the
// cache by `keep` (the caller chooses on which thread the file is written).
template <typename Keep>
std::optional<std::vector<float>> ReadAndRender(const std::filesystem::path& file, const SoundCache& cache,
                                                std::vector<std::string>& problems, const Keep& keep) {
  const std::string where = "sound " + file.string() + ": ";
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) {
    problems.push_back(where + "cannot be read (" + error.message() + "); it plays as silence");
    return std::nullopt;
  }
  if (size > kMaxRecipeBytes) {
    problems.push_back(where + std::to_string(size) + " bytes is too large for a recipe; it plays as silence");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string recipeText = text.str();
  // The cache is keyed by the whole text, so it can be asked before parsing, and a hit skips both
  // parsing and rendering. Any edit to the recipe, even a space, leads to another key.
  if (auto kept = cache.Load(recipeText, kOutputSampleRate)) return kept;
  const RecipeParseResult parsed = ParseSoundRecipe(recipeText);
  if (!parsed.recipe) {
    for (const std::string& problem : parsed.errors) problems.push_back(where + problem);
    problems.push_back(where + "not usable; it plays as silence");
    return std::nullopt;
  }
  std::vector<float> samples = RenderRecipe(*parsed.recipe);
  keep(recipeText, samples);
  return samples;
}

// Takes the samples by value and moves them into the clip. Without samples the clip is silent, so
// callers get a clip in either case.
ClipPtr ClipFrom(std::optional<std::vector<float>> samples, const std::vector<std::string>& problems, std::string name) {
  for (const std::string& problem : problems) Log::Error(problem);
  return samples ? MakeClip(std::move(name), std::move(*samples)) : MakeSilentClip(std::move(name));
}

// A cache that cannot be written only costs time.
auto KeepNow(const SoundCache& cache) {
  // Holds the cache by reference, so the returned function must not outlive it; it is used only
  // within a single ReadAndRender call.
  return [&cache](const std::string& recipeText, const std::vector<float>& samples) {
    cache.Store(recipeText, kOutputSampleRate, samples);
  };
}

}  // namespace

ClipPtr LoadSoundRecipeFile(const std::filesystem::path& file, std::string name, const SoundCache& cache) {
  std::vector<std::string> problems;
  std::optional<std::vector<float>> samples = ReadAndRender(file, cache, problems, KeepNow(cache));
  return ClipFrom(std::move(samples), problems, std::move(name));
}

ClipPtr SoundLibrary::RenderOnThisThread(std::string_view name) {
  std::vector<std::string> problems;
  std::optional<std::string> toKeep;
  // Runs only after a new rendering. On a cache hit or a broken recipe toKeep stays empty and
  // nothing is written.
  auto remember = [&](const std::string& recipeText, const std::vector<float>&) { toKeep = recipeText; };
  std::optional<std::vector<float>> samples =
      ReadAndRender(folder_ / (std::string(name) + ".json"), cache_, problems, remember);
  ClipPtr clip = ClipFrom(std::move(samples), problems, std::string(name));
  // Writing the entry is left to another thread: the start does not wait for the disk.
  if (toKeep && cache_.enabled())
    stores_.push_back(std::async(std::launch::async, [cache = cache_, text = std::move(*toKeep), clip] {
      // The task has its own copies of the cache, the text and the clip pointer, so it needs
      // nothing from the library while it writes. The samples are read from the clip, which avoids
      // copying them.
      cache.Store(text, kOutputSampleRate, clip->samples);
    }));
  return clip;
}

SoundLibrary::SoundLibrary(std::filesystem::path folder, SoundCache cache)
    : folder_(std::move(folder)), cache_(std::move(cache)) {}

// Destroying a std::thread that is still joinable ends the program, and the worker uses members of
// this object.
SoundLibrary::~SoundLibrary() { StopBackground(); }

// The worker looks at stopping_ between recipes, so the join waits for the one in progress but not
// for the rest. Those stay in pending_, where Get can still render them. The flag is lowered only
// after the join, ready for the next worker.
void SoundLibrary::StopBackground() {
  stopping_ = true;
  if (worker_.joinable()) worker_.join();
  stopping_ = false;
  stores_.clear();  // each waits for its entry to be written
}

// The pending entries go too: they carry only names, and would otherwise be rendered from the new
// folder under the old list.
void SoundLibrary::SetFolder(std::filesystem::path folder) {
  StopBackground();
  folder_ = std::move(folder);
  clips_.clear();
  pending_.clear();
}

void SoundLibrary::SetCache(SoundCache cache) {
  StopBackground();
  cache_ = std::move(cache);
}

// Called only through the once flag, by the worker or by Get. The cache entry is written inside
// the same call, so a waiting Get waits for that as well.
void SoundLibrary::Render(Pending& pending) const {
  pending.result.samples =
      ReadAndRender(folder_ / (pending.name + ".json"), cache_, pending.result.problems, KeepNow(cache_));
}

ClipPtr SoundLibrary::Get(std::string_view name) {
  if (const auto found = clips_.find(name); found != clips_.end()) return found->second;
  ClipPtr clip;
  if (const auto waiting = pending_.find(name); waiting != pending_.end()) {
    const std::shared_ptr<Pending> pending = waiting->second;
    pending_.erase(waiting);
    // If nobody has begun, this thread renders; if the worker is busy with it, this waits; if it
    // is done, this returns at once. In each case the result is then complete and may be moved
    // out.
    std::call_once(pending->once, [&] { Render(*pending); });  // waits if the worker has it
    clip = ClipFrom(std::move(pending->result.samples), pending->result.problems, pending->name);
  } else if (IsPlainName(name)) {
    clip = RenderOnThisThread(name);
  } else {
    Log::Error("sound \"", name, "\": not a recipe name (a file name in ", folder_.string(),
               " without .json); it plays as silence");
    clip = MakeSilentClip(std::string(name));
  }
  // Silent clips are kept as well, so a broken name is neither read nor logged again on the next
  // request.
  clips_.emplace(std::string(name), clip);
  return clip;
}

std::vector<std::string> SoundLibrary::Names() const {
  std::vector<std::string> names;
  std::error_code error;
  // With the error argument, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error))
    if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

void SoundLibrary::LoadAll() {
  for (const std::string& name : Names()) Get(name);
}

void SoundLibrary::RenderRestInBackground() {
  // Assigning to worker_ while it is joinable would end the program, so an earlier worker is
  // joined first.
  StopBackground();
  std::vector<std::shared_ptr<Pending>> work;
  for (const std::string& name : Names()) {
    if (clips_.count(name) || pending_.count(name)) continue;
    auto pending = std::make_shared<Pending>();
    pending->name = name;
    pending_.emplace(name, pending);
    work.push_back(std::move(pending));
  }
  if (work.empty()) return;
  // The worker holds its own references: a sound taken (or the library cleared) meanwhile
  // stays alive until the worker is done with it.
  worker_ = std::thread([this, work = std::move(work)] {
    for (const std::shared_ptr<Pending>& pending : work) {
      if (stopping_) return;
      std::call_once(pending->once, [&] { Render(*pending); });
    }
  });
}

}  // namespace qm
