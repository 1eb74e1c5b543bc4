// A save on a failing disk: only a file SQLite calls corrupt or not a database is moved
// aside; a read error or a full disk leaves a good save where it is, and the game runs on
// without saving. A second store on the same save is told it is in use.
#include "platform/TempFolder.h"
#include "platform/store/FaultyDisk.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/KeyValueStoreAside.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace qm {
namespace {
namespace fs = std::filesystem;
using ::qm::testing::FaultyDisk;
using ::qm::testing::TempFolder;

// The raw contents, so a test can show that a save was not changed by a single byte.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Collects error lines while the log is quiet, and gives each test a save path in its own folder.
class KeyValueStoreDisk : public ::testing::Test {
 protected:
  KeyValueStoreDisk() {
    previous_ = Log::SetListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Log::SetQuiet(true);
  }
  ~KeyValueStoreDisk() override {
    // The listener captures this, so it is taken out before errors is destroyed.
    Log::SetListener(std::move(previous_));
    Log::SetQuiet(false);
  }

  // A good save holding 5000 coins, closed, so everything is in the database file.
  void WriteGoodSave() {
    auto store = KeyValueStore::Open(file);
    store->SetInt("currency_BrindleCoin_balance", 5000);
    store->SetString("selected", "Robot");
  }
  bool AnythingMovedAside() const { return !KeyValueStoreAside::List(file).empty(); }
  bool ErrorSays(const std::string& text) const {
    for (const std::string& line : errors)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
  std::vector<std::string> errors;

 private:
  Log::Listener previous_;
};

TEST_F(KeyValueStoreDisk, AReadErrorAtOpenLeavesAGoodSaveWhereItIs) {
  WriteGoodSave();
  const std::string before = Bytes(file);
  {
    // Declared before the store, so the store closes its file while this disk is still there. The
    // end of the block brings the real disk back for the checks that follow.
    FaultyDisk disk;
    disk.failReads = true;
    auto store = KeyValueStore::Open(file);
    // An empty file() marks a store that is not saving to disk; the tests below rely on the same
    // sign.
    EXPECT_TRUE(store->file().empty()) << "a store that cannot read its file must not write to it";
    // Must stay in memory: the byte comparison and the 5000 read at the end would both show it if
    // it reached the save.
    store->SetInt("currency_BrindleCoin_balance", 0);
  }
  EXPECT_FALSE(AnythingMovedAside());
  EXPECT_TRUE(ErrorSays("it is left as it is")) << (errors.empty() ? "" : errors.front());
  EXPECT_EQ(Bytes(file), before);
  auto healthy = KeyValueStore::Open(file);
  EXPECT_EQ(healthy->file(), file);
  EXPECT_EQ(healthy->GetInt("currency_BrindleCoin_balance"), 5000);
}

TEST_F(KeyValueStoreDisk, AFullDiskKeepsTheSaveAndItsValuesWhileNothingIsSaved) {
  WriteGoodSave();
  {
    FaultyDisk disk;
    disk.failWrites = true;
    auto store = KeyValueStore::Open(file);
    // Reading still works on a full disk, so the player's values are there.
    EXPECT_EQ(store->GetInt("currency_BrindleCoin_balance"), 5000);
    {
      // Both changes are written together when the transaction ends. That write fails, so neither
      // may remain: a character without its price paid, or the reverse, would be half a purchase.
      KeyValueStore::Transaction purchase(*store);
      store->SetInt("currency_BrindleCoin_balance", 1000);
      store->SetInt("character_Alien_purchased", 1);
    }
    EXPECT_FALSE(store->HasKey("character_Alien_purchased")) << "half a purchase on a full disk";
  }
  EXPECT_FALSE(AnythingMovedAside());
  auto healthy = KeyValueStore::Open(file);
  EXPECT_EQ(healthy->GetInt("currency_BrindleCoin_balance"), 5000);
  EXPECT_EQ(healthy->GetString("selected"), "Robot");
}

TEST_F(KeyValueStoreDisk, AFreshSaveOnAFullDiskIsATemporaryStore) {
  // No save exists yet, and creating one needs writes, so Open falls back to a store that lasts as
  // long as the object.
  FaultyDisk disk;
  disk.failWrites = true;
  auto store = KeyValueStore::Open(file);
  EXPECT_TRUE(store->file().empty());
  store->SetInt("coins", 3);
  EXPECT_EQ(store->GetInt("coins"), 3);
  EXPECT_FALSE(AnythingMovedAside());
}

TEST_F(KeyValueStoreDisk, ASecondStoreOnTheSaveReadsItButWritesNothing) {
  WriteGoodSave();
  auto first = KeyValueStore::Open(file);
  first->SetInt("rounds_played", 3);
  // Opened while first still holds the save, which makes this one a reader with changes of its own
  // that go nowhere.
  auto second = KeyValueStore::Open(file);
  EXPECT_TRUE(second->file().empty());
  EXPECT_TRUE(ErrorSays("is in use by another program (process "));
  // The 3 was set just before the second store opened, so first's changes reach the file without
  // waiting for it to close.
  EXPECT_EQ(second->GetInt("rounds_played"), 3);
  second->SetInt("rounds_played", second->GetInt("rounds_played") + 1);
  first->SetInt("rounds_played", first->GetInt("rounds_played") + 1);
  second.reset();
  first.reset();
  // 3 + 1 from first alone; a 5 would mean second's increment had also reached the save.
  EXPECT_EQ(KeyValueStore::Open(file)->GetInt("rounds_played"), 4);
  EXPECT_FALSE(AnythingMovedAside());
}

TEST_F(KeyValueStoreDisk, RestoringPutsASoundSaveBackAndKeepsTheOneItReplaces) {
  const fs::path aside = folder / "prefs.sqlite.corrupt-20260101-000000";
  // The store is destroyed at the end of the statement, so each save is closed before Restore
  // works on it.
  KeyValueStore::Open(aside)->SetInt("coins", 77);
  KeyValueStore::Open(file)->SetInt("coins", 1);
  std::optional<fs::path> replacedBy;
  {
    auto running = KeyValueStore::Open(file);
    // Restore returns an empty optional on success, so any value here is a refusal, because the
    // save is open.
    EXPECT_NE(KeyValueStoreAside::Restore(file, aside, replacedBy), std::nullopt) << "restored under a running game";
  }
  EXPECT_EQ(KeyValueStoreAside::Restore(file, aside, replacedBy), std::nullopt);
  ASSERT_TRUE(replacedBy);
  // The two saves have changed places: 77 is now live, and the 1 it replaced sits under the path
  // given back in replacedBy.
  EXPECT_EQ(KeyValueStore::Open(file)->GetInt("coins"), 77);
  EXPECT_EQ(KeyValueStore::Open(*replacedBy)->GetInt("coins"), 1);
  const auto listed = KeyValueStoreAside::List(file);
  // A single entry, the replaced save: the restored file was moved back, not copied, so it is no
  // longer listed.
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].file, *replacedBy);
  EXPECT_TRUE(listed[0].check.sound);
}

}  // namespace
}  // namespace qm
