// The defaults the assets' READMEs document are the ones the game's readers use: each
// documented file is read as `{}` through its reader, and every documented key must come back
// with its documented default. A README row for a file or a key no reader reports fails,
// so no documented default goes unchecked; a key a reader reads that no row documents fails
// too, so no tunable goes undocumented.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <unistd.h>

#include "assets/AssetReaders.h"
#include "assets/ReadmeDefaults.h"
#include "platform/base/Log.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = QM_SOURCE_ASSETS;

class DocumentedDefaults : public ::testing::Test {
 protected:
  DocumentedDefaults() {
    Log::SetQuiet(true);
    previous_ = Log::SetListener([](LogLevel, std::string_view) {});
    std::ofstream(empty_) << "{}";
  }
  ~DocumentedDefaults() override {
    fs::remove(empty_);
    Log::SetListener(previous_);
    Log::SetQuiet(false);
  }

  // What a file's reader makes of `{}`, read once per file.
  const nlohmann::json* ValuesOf(const std::string& file) {
    if (auto found = values_.find(file); found != values_.end()) return &found->second;
    const auto reader = AssetReaders().find(file);
    if (reader == AssetReaders().end()) return nullptr;
    return &values_.emplace(file, reader->second(empty_)).first->second;
  }

 private:
  fs::path empty_ = fs::temp_directory_path() / ("qm-empty-" + std::to_string(::getpid()) + ".json");
  std::map<std::string, nlohmann::json> values_;
  Log::Listener previous_;
};

// "camera.fieldOfView" for every value below the objects of `values`; a list is one value.
void LeafKeys(const nlohmann::json& values, const std::string& prefix, std::vector<std::string>& keys) {
  if (!values.is_object()) {
    keys.push_back(prefix);
    return;
  }
  for (const auto& [key, value] : values.items()) LeafKeys(value, prefix.empty() ? key : prefix + "." + key, keys);
}

TEST_F(DocumentedDefaults, EveryDocumentedDefaultIsTheOneItsReaderUses) {
  std::vector<std::string> problems;
  const std::vector<DocumentedDefault> rows = ReadAllDocumentedDefaults(kAssets, problems);
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
  ASSERT_FALSE(rows.empty()) << "no README under " << kAssets << " documents a default";

  std::set<std::string> documented;
  std::set<std::pair<std::string, std::string>> documentedKeys;
  for (const DocumentedDefault& row : rows) {
    documented.insert(row.file);
    documentedKeys.emplace(row.file, row.key);
    const nlohmann::json* values = ValuesOf(row.file);
    if (!values) {
      ADD_FAILURE() << row.where << ": " << row.file
                    << " has no reader in the defaults test's table (tests/assets/AssetReaders.cpp)";
      continue;
    }
    const nlohmann::json* value = FindKey(*values, row.key);
    if (!value) {
      ADD_FAILURE() << row.where << ": the reader of " << row.file << " has no key \"" << row.key
                    << "\"; it reports " << values->dump();
      continue;
    }
    EXPECT_TRUE(SameValue(row.value, *value)) << row.where << ": " << row.file << " \"" << row.key
                                              << "\": the README says " << row.value.dump()
                                              << ", the reader uses " << value->dump();
  }
  // An entry no README row names is a stale or misspelt one.
  // Kinds that share one reader (every ground soldier reads the robot's missile keys, both trees
  // the same radii) are documented once among them: a key counts as documented when a row names
  // it for any file whose reader reports the same keys.
  std::map<std::string, std::vector<std::string>> keysOf;
  for (const auto& [file, reader] : AssetReaders()) {
    EXPECT_TRUE(documented.count(file)) << file << " has a reader in the table but no README documents its defaults";
    LeafKeys(*ValuesOf(file), "", keysOf[file]);
  }
  for (const auto& [file, keys] : keysOf)
    for (const std::string& key : keys) {
      bool found = false;
      for (const auto& [other, otherKeys] : keysOf) found = found || (otherKeys == keys && documentedKeys.count({other, key}));
      EXPECT_TRUE(found) << file << " \"" << key << "\" is read but no README row documents it";
    }
}

}  // namespace
}  // namespace qm::test
