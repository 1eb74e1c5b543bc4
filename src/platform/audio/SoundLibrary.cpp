#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/audio/SoundSynth.h"

namespace qm {
namespace {

constexpr std::uintmax_t kMaxRecipeBytes = 1 << 20;

bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name != "." && name != "..";
}

}  // namespace

ClipPtr LoadSoundRecipeFile(const std::filesystem::path& file, std::string name) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) {
    Log::Error("sound ", file.string(), ": cannot be read (", error.message(), "); it plays as silence");
    return MakeSilentClip(std::move(name));
  }
  if (size > kMaxRecipeBytes) {
    Log::Error("sound ", file.string(), ": ", size, " bytes is too large for a recipe; it plays as silence");
    return MakeSilentClip(std::move(name));
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const RecipeParseResult parsed = ParseSoundRecipe(text.str());
  if (!parsed.recipe) {
    for (const std::string& problem : parsed.errors) Log::Error("sound ", file.string(), ": ", problem);
    Log::Error("sound ", file.string(), ": not usable; it plays as silence");
    return MakeSilentClip(std::move(name));
  }
  return MakeClip(std::move(name), RenderRecipe(*parsed.recipe));
}

SoundLibrary::SoundLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

void SoundLibrary::SetFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
  clips_.clear();
}

ClipPtr SoundLibrary::Get(std::string_view name) {
  if (const auto found = clips_.find(name); found != clips_.end()) return found->second;
  ClipPtr clip;
  if (IsPlainName(name)) {
    clip = LoadSoundRecipeFile(folder_ / (std::string(name) + ".json"), std::string(name));
  } else {
    Log::Error("sound \"", name, "\": not a recipe name (a file name in ", folder_.string(),
               " without .json); it plays as silence");
    clip = MakeSilentClip(std::string(name));
  }
  clips_.emplace(std::string(name), clip);
  return clip;
}

std::vector<std::string> SoundLibrary::Names() const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error))
    if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

void SoundLibrary::LoadAll() {
  for (const std::string& name : Names()) Get(name);
}

}  // namespace qm
