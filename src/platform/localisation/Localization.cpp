/*
 * Turns phrase names into text through per-language tables that are read from disk on first use
 * and then kept. Translate asks the current language's table, then the English one, then settles
 * for the phrase name. A language change stores the new name first and calls the listeners after,
 * so a listener that calls Translate already gets the new language.
 */
#include "platform/localisation/Localization.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/base/Log.h"
#include "platform/localisation/TranslationFile.h"

namespace qm {
namespace {

// 8 << 20 is 8,388,608 bytes (8 MiB); a file of exactly that size is still read.
constexpr std::uintmax_t kMaxTranslationBytes = 8 << 20;

}  // namespace

std::map<std::string, std::string, std::less<>> LoadTranslationFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) {
    Log::Error("translations ", file.string(), ": cannot be read (", error.message(), ")");
    return {};
  }
  if (size > kMaxTranslationBytes) {
    Log::Error("translations ", file.string(), ": ", size, " bytes is too large for a translation file");
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  TranslationFile parsed = ParseTranslations(text.str());
  // Problems are only logged, serious ones as errors; whatever phrases were parsed are still
  // returned.
  for (const TranslationProblem& problem : parsed.problems) {
    if (problem.serious) {
      Log::Error("translations ", file.string(), ": line ", problem.line, ": ", problem.message);
    } else {
      Log::Warning("translations ", file.string(), ": line ", problem.line, ": ", problem.message);
    }
  }
  // A member of a local is not moved implicitly, so without std::move the whole map would be
  // copied.
  return std::move(parsed.phrases);
}

Localization::Localization(Engine& engine) : EngineSystem(engine), folder_(QM_SOURCE_ASSETS "/translations") {}

void Localization::SetFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
  // Dropping the tables makes the next lookup read the new folder, and clearing the gaps lets them
  // be logged again. Listeners are not called here.
  tables_.clear();
  reported_.clear();
}

bool Localization::SetCurrentLanguage(std::string_view language) {
  const Language* found = FindLanguage(language);
  if (!found) {
    Log::Warning("localisation: \"", language, "\" is not one of the game's languages; staying in ", current_);
    return false;
  }
  // Choosing the current language again succeeds without calling any listener.
  if (current_ == found->name) return true;
  current_ = std::string(found->name);
  // A copy: a listener may add or remove listeners while we call them.
  std::vector<int> ids;
  for (const auto& [id, listener] : listeners_) ids.push_back(id);
  // Each id is looked up again because an earlier listener may have removed it; one added during
  // the loop is not called for this change.
  for (int id : ids)
    if (const auto listener = listeners_.find(id); listener != listeners_.end()) {
      // Called through a copy, so a listener that removes itself does not destroy the function
      // while it runs.
      const Listener call = listener->second;
      call(current_);
    }
  return true;
}

const Localization::Table& Localization::TableOf(const Language& language) {
  if (const auto found = tables_.find(language.name); found != tables_.end()) return found->second;
  Table table = LoadTranslationFile(folder_ / (std::string(language.code) + ".txt"));
  // A file that failed to load is kept as an empty table, so it is not read again until SetFolder.
  // Map nodes do not move, so the returned reference survives later insertions.
  return tables_.emplace(std::string(language.name), std::move(table)).first->second;
}

std::optional<std::string> Localization::Lookup(std::string_view phrase, std::string_view language) {
  const Language* found = FindLanguage(language);
  if (!found) return std::nullopt;
  const Table& table = TableOf(*found);
  const auto text = table.find(phrase);
  if (text == table.end()) return std::nullopt;
  return text->second;
}

void Localization::ReportGap(std::string_view phrase, const std::string& message) {
  if (reported_.emplace(current_, std::string(phrase)).second) Log::Warning("localisation: ", message);
}

const std::set<std::string, std::less<>>& Localization::HandedOut(std::string_view language) const {
  static const std::set<std::string, std::less<>> kNone;
  const auto found = handedOut_.find(language);
  return found == handedOut_.end() ? kNone : found->second;
}

std::string Localization::Translate(std::string_view phrase) {
  if (auto text = Lookup(phrase, current_)) {
    // Only text from the current language's own table is recorded: a German gap filled from
    // English goes to reported_ instead.
    handedOut_[current_].insert(*text);
    return *text;
  }
  if (current_ != kDefaultLanguage) {
    if (auto english = Lookup(phrase, kDefaultLanguage)) {
      ReportGap(phrase, "\"" + std::string(phrase) + "\" has no " + current_ + " text; showing the English one");
      return *english;
    }
  }
  ReportGap(phrase, "\"" + std::string(phrase) + "\" has no " + current_ +
                        " text and no English one; showing the phrase name");
  return std::string(phrase);
}

int Localization::AddLanguageListener(Listener listener) {
  // Ids start at 1, which leaves 0 free to mean "not registered" in LocalizedText.
  const int id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void Localization::RemoveLanguageListener(int id) { listeners_.erase(id); }

}  // namespace qm
