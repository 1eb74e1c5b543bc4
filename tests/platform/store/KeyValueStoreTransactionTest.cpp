// Transactions on the store: writes that belong together land together or not at all,
// through a failure inside, an exception and a kill.
#include "platform/TempFolder.h"
#include "platform/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "platform/base/Log.h"

namespace qm {
namespace {
namespace fs = std::filesystem;
using ::qm::testing::TempFolder;

// A second connection that reads the file the way another process would.
class Outside {
 public:
  // Without SQLITE_OPEN_CREATE a missing file is not created, so a store has to have opened `file`
  // first.
  explicit Outside(const fs::path& file) { sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr); }
  ~Outside() { sqlite3_close_v2(db_); }
  Outside(const Outside&) = delete;
  Outside& operator=(const Outside&) = delete;

  void Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << sql << ": " << error;
    // SQLite allocates the message only on failure. sqlite3_free accepts null, so success takes
    // the same path.
    sqlite3_free(error);
  }
  // The stored text of `key`, or "absent".
  std::string Value(const std::string& key) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string value = "absent";
    // The text belongs to the statement and dies with it, so it is copied into a std::string
    // before the finalize.
    if (sqlite3_step(statement) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // This also ends the read, so the next call sees what has been committed since and not an old
    // snapshot.
    sqlite3_finalize(statement);
    return value;
  }

 private:
  sqlite3* db_ = nullptr;
};

class KeyValueStoreTransaction : public ::testing::Test {
 protected:
  KeyValueStoreTransaction() { Log::SetQuiet(true); }
  ~KeyValueStoreTransaction() override { Log::SetQuiet(false); }

  TempFolder folder;
  // Built from `folder`, so it must stay declared after it: members are initialised in order of
  // declaration.
  fs::path file = folder / "prefs.sqlite";
};

TEST_F(KeyValueStoreTransaction, WritesLandTogetherWhenTheOutermostEnds) {
  auto store = KeyValueStore::Open(file);
  store->SetInt("coins", 10);
  Outside other(file);
  {
    KeyValueStore::Transaction outer(*store);
    store->SetInt("coins", 20);
    {
      // The end of this nested transaction must not commit. The outside connection still reads 10
      // afterwards, and the new values show only once `outer` has ended.
      KeyValueStore::Transaction inner(*store);
      store->SetString("head", "Robot");
      EXPECT_TRUE(store->InTransaction());
    }
    EXPECT_EQ(store->GetString("head"), "Robot");  // the store reads its own writes
    EXPECT_EQ(other.Value("coins"), "10");         // nobody else sees them yet
    EXPECT_EQ(other.Value("head"), "absent");
  }
  EXPECT_FALSE(store->InTransaction());
  EXPECT_EQ(other.Value("coins"), "20");
  EXPECT_EQ(other.Value("head"), "Robot");
}

TEST_F(KeyValueStoreTransaction, AFailedStepInsideKeepsNoneOfIt) {
  {
    // This store creates the prefs table that the trigger attaches to, and lands the 10 that the
    // rollback must bring back.
    auto store = KeyValueStore::Open(file);
    store->SetInt("coins", 10);
  }
  // A write the file refuses, as a full disk would refuse it.
  Outside(file).Exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'reward_day' "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  auto store = KeyValueStore::Open(file);
  // If the store had opened some other file, the trigger would not be in it and the checks below
  // would prove nothing.
  ASSERT_EQ(store->file(), file);
  {
    // Two writes succeed, the third is refused and a fourth follows the failure. RAISE(ABORT)
    // undoes only its own statement and leaves the SQL transaction open, so dropping the other
    // three is up to the store.
    KeyValueStore::Transaction together(*store);
    store->SetInt("coins", 5010);
    store->SetInt("is_first_session", 1);
    store->SetInt("reward_day", 0);
    store->SetInt("last_level_reached", 0);
  }
  EXPECT_EQ(store->GetInt("coins"), 10);
  EXPECT_FALSE(store->HasKey("is_first_session"));
  EXPECT_FALSE(store->HasKey("last_level_reached"));
  // The store goes on working after the rollback.
  store->SetInt("coins", 11);
  // Read through a new connection, so the 11 has really been committed and is not just visible to
  // the store itself.
  EXPECT_EQ(Outside(file).Value("coins"), "11");
}

TEST_F(KeyValueStoreTransaction, AnExceptionUnwindingThroughItKeepsNoneOfIt) {
  auto store = KeyValueStore::Open(file);
  store->SetInt("coins", 10);
  try {
    // Its destructor runs during unwinding, before the handler is entered, so the transaction is
    // already over when the checks run.
    KeyValueStore::Transaction together(*store);
    store->SetInt("coins", 99);
    throw std::runtime_error("interrupted");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(store->GetInt("coins"), 10);
  EXPECT_FALSE(store->InTransaction());
}

TEST_F(KeyValueStoreTransaction, WorksTheSameInMemory) {
  auto store = KeyValueStore::OpenInMemory();
  {
    KeyValueStore::Transaction together(*store);
    store->SetInt("a", 1);
    // The order inside a transaction counts: the wipe takes "a", written before it, and spares
    // "b", written after it.
    store->DeleteAll();
    store->SetInt("b", 2);
  }
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("b"), 2);
}

TEST_F(KeyValueStoreTransaction, AKillBeforeTheEndLeavesTheSaveAsItWas) {
  {
    // The scope closes this store before the fork, because an SQLite connection must not be
    // carried into a child process.
    auto store = KeyValueStore::Open(file);
    store->SetInt("coins", 10);
  }
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    Log::SetQuiet(true);
    auto store = KeyValueStore::Open(file);
    KeyValueStore::Transaction together(*store);
    for (int i = 0; i < 500; ++i) store->SetInt("key" + std::to_string(i), i);
    store->SetInt("coins", 5010);
    char byte = 1;
    // The byte goes out only after all 501 writes, so the parent's kill lands while the
    // transaction is open. _exit skips the destructors and the test runner's own shutdown, which
    // belong to the parent.
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  // With the parent's copy of the write end closed, a child that dies early makes the read return
  // 0 instead of blocking for ever.
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  // Once the child is reaped its file locks are gone, so the store can be opened again without
  // competing with it.
  ASSERT_EQ(waitpid(child, &status, 0), child);

  auto store = KeyValueStore::Open(file);
  ASSERT_EQ(store->file(), file);
  EXPECT_EQ(store->GetInt("coins"), 10);
  EXPECT_FALSE(store->HasKey("key0"));
  EXPECT_FALSE(store->HasKey("key499"));
}

}  // namespace
}  // namespace qm
