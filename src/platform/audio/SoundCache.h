// SoundCache: rendered sounds kept on disk between runs, so a start does not synthesise
// again what an earlier run already did. An entry is named by a hash of the recipe's text,
// the sample rate and the synthesiser's version (kSynthVersion); it carries a checksum of
// its samples. An entry that is short, damaged or of another version is not trusted: the
// sound is rendered again and the entry rewritten. Safe to use from any thread; entries
// are written to a temporary file and renamed, so a reader never sees half of one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class SoundCache {
 public:
  SoundCache() = default;  // no folder: nothing is kept
  explicit SoundCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // $XDG_CACHE_HOME/quillmere/sounds, or ~/.cache/quillmere/sounds; empty without either.
  static std::filesystem::path DefaultFolder();

  const std::filesystem::path& folder() const { return folder_; }
  bool enabled() const { return !folder_.empty(); }

  // The file an entry for this recipe lives in.
  std::filesystem::path EntryFile(std::string_view recipeText, int sampleRate) const;
  // The samples kept for this recipe, or none (no entry, or one not to be trusted).
  std::optional<std::vector<float>> Load(std::string_view recipeText, int sampleRate) const;
  // Keeps the samples; false (and nothing half-written) when the folder cannot be written.
  bool Store(std::string_view recipeText, int sampleRate, const std::vector<float>& samples) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace qm
