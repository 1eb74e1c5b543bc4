// Localization: the current interface language and the translation of phrase names
// ("Item Selection/Flip to select") into it, from one file per language in
// assets/translations/. A phrase the language lacks shows its English text; one that no file
// has shows the phrase name itself, so a gap is visible but never blank. Each gap is logged
// once per phrase and language. Changing the language tells every listener, so labels can
// fetch their text again.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/EngineSystem.h"
#include "platform/localisation/Languages.h"

namespace qm {

class Localization : public EngineSystem {
 public:
  using Listener = std::function<void(const std::string& language)>;

  // Starts in English, reading assets/translations/.
  explicit Localization(Engine& engine);

  // Reads translations from another folder from now on (files are read when first needed).
  void SetFolder(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return folder_; }

  const std::string& currentLanguage() const { return current_; }
  // One of the language names; anything else is refused (and logged) and changes nothing.
  bool SetCurrentLanguage(std::string_view language);

  std::string Translate(std::string_view phrase);
  // The text of a phrase in one language's own file, without fallbacks.
  std::optional<std::string> Lookup(std::string_view phrase, std::string_view language);

  int AddLanguageListener(Listener listener);
  void RemoveLanguageListener(int id);
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // What Translate has handed out, by language: the texts (placeholders still in them) and
  // the phrases that fell back to English or to their name. Checks use these to tell a
  // translated label from one written into the code.
  const std::set<std::string, std::less<>>& HandedOut(std::string_view language) const;
  const std::set<std::pair<std::string, std::string>, std::less<>>& gaps() const { return reported_; }

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  const Table& TableOf(const Language& language);
  void ReportGap(std::string_view phrase, const std::string& message);

  std::filesystem::path folder_;
  std::string current_{kDefaultLanguage};
  std::map<std::string, Table, std::less<>> tables_;  // by language name, read on first use
  std::set<std::pair<std::string, std::string>, std::less<>> reported_;  // (language, phrase)
  std::map<int, Listener> listeners_;
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> handedOut_;
  int nextListener_ = 1;
};

// One translation file to its phrases; problems are logged with the file and line.
std::map<std::string, std::string, std::less<>> LoadTranslationFile(const std::filesystem::path& file);

}  // namespace qm
