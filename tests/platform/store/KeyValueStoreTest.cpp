/*
 * Exercises a SQLite-backed key-value store from two sides: through its own calls, and through the
 * bytes and tables it leaves on disk. Most tests make a temporary folder, prepare or damage a
 * database file in it, open the store and then look at values, captured log lines and the names of
 * files moved aside. Shared case tables are written by one helper and read back by another, so
 * in-memory, on-disk and reopened stores face the same data. Tests that need lost privileges or a
 * sudden death fork a child and judge it from the parent. Scopes and resets matter throughout,
 * because closing a store or connection decides what is in the main file and what is still in the
 * WAL.
 */
#include "support/TempFolder.h"
#include "platform/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"

namespace qm {
namespace {
namespace fs = std::filesystem;

using ::qm::testing::TempFolder;

// Collects the log lines while alive.
class LogCapture {
 public:
  // Swaps in a listener that points at this object and keeps the one it replaced. Captures
  // therefore have to end in the reverse order of their creation, which scoped locals give;
  // copying is deleted because the lambda holds `this`.
  LogCapture() {
    previous_ = Log::SetListener([this](LogLevel level, std::string_view line) { lines_.emplace_back(level, line); });
  }
  ~LogCapture() { Log::SetListener(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Returns copies in order of arrival, so index 0 is the oldest line of that level and the result
  // stays valid while more lines come in.
  std::vector<std::string> At(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& [l, line] : lines_)
      if (l == level) out.push_back(line);
    return out;
  }
  size_t Count(LogLevel level) const { return At(level).size(); }

 private:
  std::vector<std::pair<LogLevel, std::string>> lines_;
  Log::Listener previous_;
};

// A file that cannot be opened reads as an empty string, so a missing file shows up as a content
// mismatch in the caller.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // next one already sees the bytes on disk.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Compares file contents without printing kilobytes of binary on a mismatch.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  // The four-iterator form stops at the end of the shorter string. When one is a prefix of the
  // other, the reported position is the shorter length: "abc" against "abcd" gives 3.
  size_t at = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first - actual.begin();
  return ::testing::AssertionFailure() << "contents differ: " << actual.size() << " bytes instead of "
                                     << expected.size() << ", first difference at byte " << at;
}

// The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on each
// run and a failure can be repeated. Each byte takes the low 8 bits of one draw.
std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// Files in `folder` whose name starts with `prefix`, sorted.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path());
  // Directory iteration has no defined order; sorting makes results comparable between calls.
  std::sort(out.begin(), out.end());
  return out;
}

// The moved-aside database files (not their -wal/-shm companions).
std::vector<fs::path> MovedAside(const fs::path& file) {
  std::vector<fs::path> out;
  for (const fs::path& p : FilesStartingWith(file.parent_path(), file.filename().string() + ".corrupt-")) {
    std::string name = p.filename().string();
    // A companion keeps the full name of its database and adds a suffix, so it matches the prefix
    // too and has to be dropped by its ending.
    bool side = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    if (!side) out.push_back(p);
  }
  return out;
}

// A direct connection, to look at and tamper with the file behind the store's back.
class RawDb {
 public:
  explicit RawDb(const fs::path& file) {
    // SQLite normally hands back a handle even when opening fails, which is what lets the message
    // be read from it and the destructor close it. The failure is non-fatal because a constructor
    // cannot use the ASSERT macros.
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
      ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db_);
  }
  // Closing the last connection to a WAL database normally checkpoints it and deletes the -wal
  // file, so the lifetime of a RawDb affects which files a test finds afterwards.
  ~RawDb() { sqlite3_close_v2(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  // Runs each statement in a semicolon-separated string, which callers use to set up several
  // things at once. SQLite allocates the error text, so it is released here; on success it is null
  // and freeing it does nothing.
  void Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << sql << ": " << error;
    sqlite3_free(error);
  }
  // Every row, every column as text ("NULL" for NULL).
  std::vector<std::vector<std::string>> Query(const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* statement = nullptr;
    // Compiles just the first statement in `sql`, since no tail pointer is passed; anything after
    // it would be ignored.
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
      return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
      auto& row = rows.emplace_back();
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        // The text pointer lasts until the next step, so it is copied into the row at once. The
        // copy ends at the first NUL byte, which makes this unsuitable for checking strings that
        // contain one.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
        row.emplace_back(text ? text : "NULL");
      }
    }
    sqlite3_finalize(statement);
    return rows;
  }
  // Lends the handle for calls that need the C API directly; ownership stays here, so callers must
  // not close it.
  sqlite3* get() { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// SQLite keeps the CREATE text in sqlite_master, and one test compares it with this string
// exactly, so even a change in spacing counts.
constexpr const char* kPrefsTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float','string')), "
    "value NOT NULL)";

// Compares floats by representation instead of value. 0.0f and -0.0f are equal under ==, but their
// bits are 0x00000000 and 0x80000000, so a lost sign is noticed.
uint32_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The position in this list becomes part of the key, as in "int0", so writer and checker have to
// walk the same list. The extremes and their neighbours catch narrowing and off-by-one range
// checks.
const std::vector<int>& IntCases() {
  static const std::vector<int> cases = {0, 1, -1, 7, -7, 123456789, -987654321, INT_MAX, INT_MIN, INT_MAX - 1,
                                         INT_MIN + 1};
  return cases;
}

// Values that suffer from a detour through decimal text or a wrong width. 16777216 is 2^24, above
// which floats are 2 apart, so 16777218 is the very next one; the denormals and infinities cover
// the ends of the range. NaN is absent because the store refuses it, which has its own test.
const std::vector<float>& FloatCases() {
  static const std::vector<float> cases = {0.0f,
                                           -0.0f,
                                           1.0f,
                                           -1.5f,
                                           0.1f,
                                           3.14159265f,
                                           1e-10f,
                                           16777216.0f,
                                           16777218.0f,
                                           std::nextafter(1.0f, 2.0f),
                                           FLT_MIN,
                                           -FLT_MIN,
                                           FLT_MAX,
                                           -FLT_MAX,
                                           std::numeric_limits<float>::denorm_min(),
                                           -std::numeric_limits<float>::denorm_min(),
                                           std::numeric_limits<float>::infinity(),
                                           -std::numeric_limits<float>::infinity()};
  return cases;
}

const std::vector<std::string>& StringCases() {
  // The string with a NUL inside is built with an explicit length of 10 (3 + 1 + 6), as a plain
  // literal would stop after "nul". The empty string has to read back as a stored value, not as
  // the default.
  static const std::vector<std::string> cases = {"",
                                                 "hello",
                                                 " leading and trailing ",
                                                 "Ünïcødé ✓ 日本語 한국어 فارسی 🎮",
                                                 "quotes ' and \" and `",
                                                 "'); DROP TABLE prefs; --",
                                                 "line\nbreak\ttab\r",
                                                 std::string("nul\0inside", 10),
                                                 std::string(100000, 'x')};
  return cases;
}

// Keys are outside input: each must name its own value and never be read as SQL.
const std::vector<std::string>& KeyCases() {
  // Several entries differ by one detail: a trailing space, the case of "Key" and "key", or what
  // follows a NUL. If keys were cut at the NUL, "a\0b" (index 11) and "a" (index 12) would share a
  // row, and reading index 11 would give "value of key 12".
  static const std::vector<std::string> cases = {"",
                                                 " ",
                                                 "key with spaces",
                                                 "key with spaces ",
                                                 "it's",
                                                 "say \"hi\"",
                                                 "'); DROP TABLE prefs; --",
                                                 "%_*?",
                                                 "Key",
                                                 "key",
                                                 "ключ 🎮",
                                                 std::string("a\0b", 3),
                                                 "a",
                                                 "levels/3/stars"};
  return cases;
}

// Puts all the cases in one store, so a key that clobbers another is noticed. This needs the
// generated names and the entries of KeyCases to stay distinct from one another.
void WriteAllCases(KeyValueStore& store) {
  for (size_t i = 0; i < IntCases().size(); ++i) store.SetInt("int" + std::to_string(i), IntCases()[i]);
  for (size_t i = 0; i < FloatCases().size(); ++i) store.SetFloat("float" + std::to_string(i), FloatCases()[i]);
  for (size_t i = 0; i < StringCases().size(); ++i) store.SetString("string" + std::to_string(i), StringCases()[i]);
  for (size_t i = 0; i < KeyCases().size(); ++i) store.SetString(KeyCases()[i], "value of key " + std::to_string(i));
}

// Counterpart of WriteAllCases. The defaults passed here (42, 42.0f and "default") are in none of
// the case lists, so a missing key cannot pass for a stored value.
void CheckAllCases(KeyValueStore& store) {
  for (size_t i = 0; i < IntCases().size(); ++i) {
    SCOPED_TRACE("int case " + std::to_string(i));
    EXPECT_EQ(store.GetInt("int" + std::to_string(i), 42), IntCases()[i]);
  }
  for (size_t i = 0; i < FloatCases().size(); ++i) {
    SCOPED_TRACE("float case " + std::to_string(i));
    // Bits are compared so that -0.0f must keep its sign, which EXPECT_EQ on the floats themselves
    // would not notice.
    EXPECT_EQ(Bits(store.GetFloat("float" + std::to_string(i), 42.0f)), Bits(FloatCases()[i]));
  }
  for (size_t i = 0; i < StringCases().size(); ++i) {
    SCOPED_TRACE("string case " + std::to_string(i));
    EXPECT_EQ(store.GetString("string" + std::to_string(i), "default"), StringCases()[i]);
  }
  for (size_t i = 0; i < KeyCases().size(); ++i) {
    SCOPED_TRACE("key case " + std::to_string(i));
    EXPECT_TRUE(store.HasKey(KeyCases()[i]));
    EXPECT_EQ(store.GetString(KeyCases()[i], "default"), "value of key " + std::to_string(i));
  }
}

TEST(KeyValueStore, DefaultsOnAnEmptyStore) {
  TempFolder folder;
  LogCapture log;
  // Both stores are opened before the first pass and live until the loop ends. The log capture
  // comes first, so messages from opening count as well.
  for (auto& store : {KeyValueStore::OpenInMemory(), KeyValueStore::Open(folder / "prefs.sqlite")}) {
    EXPECT_EQ(store->GetInt("coins"), 0);
    EXPECT_EQ(store->GetInt("coins", -5), -5);
    EXPECT_EQ(store->GetFloat("volume"), 0.0f);
    EXPECT_EQ(store->GetFloat("volume", 0.75f), 0.75f);
    EXPECT_EQ(store->GetString("name"), "");
    EXPECT_EQ(store->GetString("name", "Quill"), "Quill");
    EXPECT_FALSE(store->HasKey("coins"));
  }
  // Reading an absent key is ordinary use and must stay silent, unlike reading one of the wrong
  // type.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(KeyValueStore, EveryTypeRoundTripsInMemory) {
  auto store = KeyValueStore::OpenInMemory();
  EXPECT_TRUE(store->file().empty());
  WriteAllCases(*store);
  CheckAllCases(*store);
}

TEST(KeyValueStore, EveryTypeRoundTripsThroughTheFile) {
  TempFolder folder;
  LogCapture log;
  {
    // The inner scope closes the store before it is reopened. The check inside it covers
    // conversion, while the one after reopening covers what reached the disk.
    auto store = KeyValueStore::Open(folder / "prefs.sqlite");
    EXPECT_EQ(store->file(), folder / "prefs.sqlite");
    WriteAllCases(*store);
    CheckAllCases(*store);
  }
  auto reopened = KeyValueStore::Open(folder / "prefs.sqlite");
  CheckAllCases(*reopened);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(KeyValueStore, OpenCreatesTheParentFolders) {
  TempFolder folder;
  // None of the levels a, b and c is created here beforehand, so opening has to make the whole
  // chain.
  fs::path file = folder / "a/b/c/prefs.sqlite";
  auto store = KeyValueStore::Open(file);
  store->SetInt("x", 1);
  EXPECT_EQ(store->file(), file);
  EXPECT_TRUE(fs::is_regular_file(file));
}

TEST(KeyValueStore, WrongTypeReadsTheDefaultAndWarnsOncePerKey) {
  auto store = KeyValueStore::OpenInMemory();
  store->SetString("name", "Quill");
  store->SetInt("coins", 12);
  // Capturing begins after the writes, so the counts below belong to the reads alone.
  LogCapture log;
  EXPECT_EQ(store->GetInt("name", 5), 5);
  EXPECT_EQ(store->GetInt("name", 6), 6);
  // Asks for a third time, now as a float. The count stays at 1, so the warning is limited per key
  // and not per pair of key and requested type.
  EXPECT_EQ(store->GetFloat("name", 2.5f), 2.5f);
  ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
  std::string warning = log.At(LogLevel::Warning)[0];
  // The warning has to quote the key and name both the stored type and the requested one.
  EXPECT_NE(warning.find("\"name\""), std::string::npos) << warning;
  EXPECT_NE(warning.find("string"), std::string::npos) << warning;
  EXPECT_NE(warning.find("int"), std::string::npos) << warning;

  EXPECT_EQ(store->GetString("coins", "none"), "none");
  EXPECT_EQ(store->GetString("coins", "none"), "none");
  // A second key gets its own warning, which brings the total to 2; repeating the read adds none.
  ASSERT_EQ(log.Count(LogLevel::Warning), 2u);
  warning = log.At(LogLevel::Warning)[1];
  EXPECT_NE(warning.find("\"coins\""), std::string::npos) << warning;
  EXPECT_NE(warning.find("int"), std::string::npos) << warning;
  EXPECT_NE(warning.find("string"), std::string::npos) << warning;

  // The right type still reads.
  EXPECT_EQ(store->GetString("name"), "Quill");
  EXPECT_EQ(store->GetInt("coins"), 12);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(KeyValueStore, ASetReplacesTheValueAndItsType) {
  auto store = KeyValueStore::OpenInMemory();
  store->SetInt("k", 1);
  store->SetInt("k", 2);
  EXPECT_EQ(store->GetInt("k"), 2);
  store->SetString("k", "two");
  EXPECT_EQ(store->GetString("k"), "two");
  store->SetFloat("k", 2.5f);
  EXPECT_EQ(store->GetFloat("k"), 2.5f);
  // The earlier string "two" must not be reachable beside the float: setting a value replaces the
  // row, type included.
  EXPECT_EQ(store->GetString("k", "gone"), "gone");
}

TEST(KeyValueStore, NanIsRefusedAndLeavesTheKeyAlone) {
  auto store = KeyValueStore::OpenInMemory();
  store->SetFloat("speed", 1.25f);
  LogCapture log;
  // SQLite turns a NaN double into NULL, which the NOT NULL value column would reject. The store
  // is expected to refuse it first, with a warning that names the key, and to keep 1.25.
  store->SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(store->GetFloat("speed"), 1.25f);
  ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_NE(log.At(LogLevel::Warning)[0].find("\"speed\""), std::string::npos);
}

TEST(KeyValueStore, HasDeleteAndDeleteAll) {
  TempFolder folder;
  {
    auto store = KeyValueStore::Open(folder / "prefs.sqlite");
    store->SetInt("a", 1);
    store->SetFloat("b", 2.0f);
    store->SetString("c", "3");
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    EXPECT_TRUE(store->HasKey("c"));
    // Keys are case-sensitive, so "A" is not the stored "a".
    EXPECT_FALSE(store->HasKey("A"));

    store->DeleteKey("a");
    // Deleting an absent key has to be harmless and leave the other keys alone.
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", -1), -1);
    EXPECT_TRUE(store->HasKey("b"));
  }
  {
    // Reopening shows that the deletion reached the file and did not merely change the open store.
    auto store = KeyValueStore::Open(folder / "prefs.sqlite");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    // A write straight after DeleteAll proves that the table is still usable; the last reopening
    // checks that this value survives while the cleared ones stay gone.
    store->SetInt("after", 9);
    EXPECT_EQ(store->GetInt("after"), 9);
  }
  auto store = KeyValueStore::Open(folder / "prefs.sqlite");
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(store->GetInt("after"), 9);
}

TEST(KeyValueStore, TheFileIsASqliteDatabaseWithExactlyThePrefsTable) {
  TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
  {
    auto store = KeyValueStore::Open(file);
    store->SetInt("coins", -3);
    store->SetFloat("volume", 1.1f);
    store->SetString("name", "Quill");
  }
  // The SQLite header is 15 characters plus a NUL, hence the explicit length of 16; without it the
  // expected string would be one byte short.
  EXPECT_EQ(ReadBytes(file).substr(0, 16), std::string("SQLite format 3\0", 16));
  RawDb db(file);
  using Rows = std::vector<std::vector<std::string>>;
  // Indexes are left out of the filter because SQLite adds an automatic one for the TEXT primary
  // key. Any further table, view or trigger would fail the comparison.
  EXPECT_EQ(db.Query("SELECT type, name, sql FROM sqlite_master WHERE type IN ('table', 'view', 'trigger')"),
            (Rows{{"table", "prefs", kPrefsTable}}));
  // WAL mode is recorded in the database file, so a fresh connection reports it without having set
  // it.
  EXPECT_EQ(db.Query("PRAGMA journal_mode"), (Rows{{"wal"}}));
  EXPECT_EQ(db.Query("SELECT key, type, typeof(value) FROM prefs ORDER BY key"),
            (Rows{{"coins", "int", "integer"}, {"name", "string", "text"}, {"volume", "float", "real"}}));
  // The REAL is the float's own double value, not the decimal 1.1.
  sqlite3_stmt* statement = nullptr;
  // Goes round Query because that reads text, where SQLite rounds a REAL. As a double, 1.1f is
  // about 1.1000000238, and the comparison needs that exact value.
  ASSERT_EQ(sqlite3_prepare_v2(db.get(), "SELECT value FROM prefs WHERE key = 'volume'", -1, &statement, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_double(statement, 0), static_cast<double>(1.1f));
  sqlite3_finalize(statement);
}

TEST(KeyValueStore, HandEditedValuesAreReadWhenTheyFitAndOtherwiseGiveTheDefault) {
  TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
  // Opening and closing at once leaves a database with an empty prefs table, ready for rows to be
  // inserted by hand.
  KeyValueStore::Open(file).reset();
  {
    RawDb db(file);
    // The value column has no declared type, so SQLite keeps each value in the form given, and the
    // CHECK looks at the type name alone. The rows therefore go in although three do not fit: text
    // under int, 10000000000 above INT_MAX (2147483647), and a blob under string.
    db.Exec("INSERT INTO prefs VALUES ('whole float', 'float', 3), ('text int', 'int', 'seven'),"
            " ('big int', 'int', 10000000000), ('blob string', 'string', x'00ff')");
  }
  auto store = KeyValueStore::Open(file);
  LogCapture log;
  EXPECT_EQ(store->GetFloat("whole float"), 3.0f);
  EXPECT_EQ(store->GetInt("text int", -1), -1);
  EXPECT_EQ(store->GetInt("big int", -1), -1);
  EXPECT_EQ(store->GetString("blob string", "d"), "d");
  // One warning for each of the three misfits; the integer 3 stored as a float converts exactly
  // and gives none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Opens `file`, expects it to have been moved aside with `bytes` intact and a working
// fresh store in its place; returns where it went.
fs::path ExpectMovedAsideAndFresh(const fs::path& file, const std::string& bytes) {
  // The capture spans both openings below, so the single expected error also proves that reopening
  // the fresh store is quiet.
  LogCapture log;
  // The new name contains a time stamp, so it is found by comparing the listings before and after.
  // This also works when earlier moved files are already in the folder.
  auto before = MovedAside(file);
  auto store = KeyValueStore::Open(file);
  auto after = MovedAside(file);
  EXPECT_EQ(after.size(), before.size() + 1);
  fs::path moved;
  for (const fs::path& p : after)
    if (std::find(before.begin(), before.end(), p) == before.end()) moved = p;
  EXPECT_FALSE(moved.empty());
  EXPECT_TRUE(SameBytes(ReadBytes(moved), bytes));

  EXPECT_EQ(store->file(), file);
  EXPECT_FALSE(store->HasKey("anything"));
  store->SetInt("fresh", 1);
  EXPECT_EQ(store->GetInt("fresh"), 1);
  // Closes the store so that the next line reads the value back from the file through a new one.
  store.reset();
  EXPECT_EQ(KeyValueStore::Open(file)->GetInt("fresh"), 1);

  // One error, telling the player where the old save went.
  auto errors = log.At(LogLevel::Error);
  EXPECT_EQ(errors.size(), 1u);
  if (!errors.empty()) {
    // The message must contain the full path, as that is how the old data can be found again.
    EXPECT_NE(errors[0].find(moved.string()), std::string::npos) << errors[0];
  }
  return moved;
}

TEST(KeyValueStoreCorrupt, RandomBytesAreMovedAsideWithTheirSideFiles) {
  TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
  // Different seeds and sizes for the two files, so that a mix-up between database and WAL would
  // be noticed.
  std::string bytes = RandomBytes(5000, 1);
  std::string walBytes = RandomBytes(3000, 2);
  WriteBytes(file, bytes);
  WriteBytes(folder / "prefs.sqlite-wal", walBytes);
  fs::path moved = ExpectMovedAsideAndFresh(file, bytes);
  // "prefs.sqlite" has 12 characters and ".corrupt-" has 9, which gives the 21 compared here.
  EXPECT_EQ(moved.filename().string().substr(0, 21), "prefs.sqlite.corrupt-");
  // SQLite finds a WAL by adding "-wal" to the database name, so the companion has to take the new
  // name with the suffix at the end.
  EXPECT_TRUE(SameBytes(ReadBytes(moved.string() + "-wal"), walBytes));
}

TEST(KeyValueStoreCorrupt, ASecondCorruptFileNeverOverwritesTheFirst) {
  TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
  // Taken names for this second and the next few, so the move has to count up.
  std::time_t now = std::time(nullptr);
  std::vector<fs::path> decoys;
  // Five decoys cover the current second and the four after it, so the first move must happen
  // within that time to meet one. The stamp must use the same format and local time as the store,
  // or the "-2" check below fails.
  for (int s = 0; s < 5; ++s) {
    std::time_t t = now + s;
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    decoys.push_back(folder / (std::string("prefs.sqlite.corrupt-") + stamp));
    WriteBytes(decoys.back(), "decoy " + std::to_string(s));
  }
  std::string first = RandomBytes(2000, 3);
  WriteBytes(file, first);
  fs::path movedFirst = ExpectMovedAsideAndFresh(file, first);
  // The plain name is taken by a decoy, and counting starts at 2.
  EXPECT_EQ(movedFirst.string().substr(movedFirst.string().size() - 2), "-2");

  std::string second = RandomBytes(2000, 4);
  WriteBytes(file, second);
  fs::path movedSecond = ExpectMovedAsideAndFresh(file, second);
  // Just a different name is required, not a particular number: the clock may have moved on to the
  // next decoy, whose own "-2" is still free.
  EXPECT_NE(movedFirst, movedSecond);
  EXPECT_TRUE(SameBytes(ReadBytes(movedFirst), first));
  for (int s = 0; s < 5; ++s) EXPECT_EQ(ReadBytes(decoys[s]), "decoy " + std::to_string(s));
}

TEST(KeyValueStoreCorrupt, AFileFailingTheIntegrityCheckIsMovedAside) {
  TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
  {
    auto store = KeyValueStore::Open(file);
    // 300 values of 40 characters, plus keys and their index, fill more than the three pages
    // demanded below, so page 2 holds real content.
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'x'));
  }
  ASSERT_FALSE(fs::exists(folder / "prefs.sqlite-wal"));  // checkpointed on close
  std::string bytes = ReadBytes(file);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // Damage the header and cell pointers of page 2 (a b-tree page: nothing was ever freed).
  std::fill(bytes.begin() + 4096, bytes.begin() + 4096 + 100, '\xff');
  WriteBytes(file, bytes);
  fs::path moved = ExpectMovedAsideAndFresh(file, bytes);
  // Only what was there moves: the check leaves no -wal/-shm of its own behind.
  EXPECT_FALSE(fs::exists(moved.string() + "-wal"));
  EXPECT_FALSE(fs::exists(moved.string() + "-shm"));
}

TEST(KeyValueStoreCorrupt, AnEmptyFileIsAFreshStore) {
  TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
  // SQLite treats a zero-byte file as a new, empty database, so nothing is corrupt and nothing may
  // be moved.
  WriteBytes(file, "");
  LogCapture log;
  auto store = KeyValueStore::Open(file);
  store->SetInt("x", 3);
  EXPECT_EQ(store->GetInt("x"), 3);
  EXPECT_TRUE(MovedAside(file).empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// One way the name prefs can be occupied or left free in an existing database. `accepted` says
// whether opening keeps the file in place; `name` becomes part of the test name, so it has to be
// unique and made of letters, digits and underscores.
struct ShapeCase {
  const char* name;
  const char* sql;  // creates the prefs table (or what stands in its place)
  bool accepted;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ShapeCase& shape, std::ostream* out) { *out << shape.name; }

class KeyValueStoreShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(KeyValueStoreShape, APrefsTableOfTheWrongShapeIsMovedAside) {
  TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
  {
    RawDb db(file);
    db.Exec(GetParam().sql);
    // An unrelated table goes into each database, so both outcomes can prove that the other
    // contents survive, in place or in the moved file.
    db.Exec("CREATE TABLE other(x); INSERT INTO other VALUES ('keep me')");
  }
  // Read after the raw connection has closed and before the store opens the file, so this is the
  // state a rejected file must keep.
  std::string bytes = ReadBytes(file);
  if (GetParam().accepted) {
    LogCapture log;
    auto store = KeyValueStore::Open(file);
    store->SetString("k", "v");
    EXPECT_EQ(store->GetString("k"), "v");
    EXPECT_TRUE(MovedAside(file).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // The store is closed first, so the raw connection looks at what was left on disk.
    store.reset();
    EXPECT_EQ(RawDb(file).Query("SELECT x FROM other"), (std::vector<std::vector<std::string>>{{"keep me"}}));
  } else {
    fs::path moved = ExpectMovedAsideAndFresh(file, bytes);
    EXPECT_EQ(RawDb(moved).Query("SELECT x FROM other"), (std::vector<std::vector<std::string>>{{"keep me"}}));
  }
}

// "written_differently" varies case, quoting and spacing, so the shape cannot be judged by
// comparing the CREATE text. "no_prefs_table_yet" runs a statement that creates nothing, leaving
// the store to add its table. Tables, views and indexes share one set of names in SQLite, so a
// view or index called prefs blocks the table; triggers are named separately, so the last case is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Shapes, KeyValueStoreShape,
    ::testing::Values(
        ShapeCase{"exact", kPrefsTable, true},
        ShapeCase{"no_prefs_table_yet", "SELECT 1", true},
        ShapeCase{"written_differently",
                  "create table \"prefs\" ( \"key\" text primary key , [type] text not null check ( type in "
                  "('int', 'float', 'string') ) , value not null )",
                  true},
        ShapeCase{"other_columns", "CREATE TABLE prefs(k INTEGER, v TEXT)", false},
        ShapeCase{"no_type_check", "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)",
                  false},
        ShapeCase{"extra_column",
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
                  "('int','float','string')), value NOT NULL, extra)",
                  false},
        ShapeCase{"key_not_primary",
                  "CREATE TABLE prefs(key TEXT, type TEXT NOT NULL CHECK (type IN ('int','float','string')), "
                  "value NOT NULL)",
                  false},
        ShapeCase{"value_nullable",
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
                  "('int','float','string')), value)",
                  false},
        ShapeCase{"typed_value",
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
                  "('int','float','string')), value TEXT NOT NULL)",
                  false},
        ShapeCase{"view", "CREATE VIEW prefs AS SELECT 'k' AS key, 'int' AS type, 1 AS value", false},
        ShapeCase{"index_named_prefs", "CREATE TABLE t(x); CREATE INDEX prefs ON t(x)", false},
        ShapeCase{"trigger_named_prefs",
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
                  "('int','float','string')), value NOT NULL); CREATE TABLE t(x); "
                  "CREATE TRIGGER prefs AFTER INSERT ON t BEGIN SELECT 1; END",
                  true}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(KeyValueStoreCorrupt, AWrongShapeDatabaseMovesWithItsWal) {
  TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
  {
    RawDb db(file);
    db.Exec("PRAGMA journal_mode=WAL; CREATE TABLE prefs(k, v); INSERT INTO prefs VALUES ('only in the wal', 1)");
    // The last connection to close would normally copy the WAL into the main file and delete it.
    // With this option set the -wal file stays behind, and the inserted row exists nowhere else.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  ASSERT_TRUE(fs::exists(folder / "prefs.sqlite-wal"));
  std::string bytes = ReadBytes(file);
  std::string walBytes = ReadBytes(folder / "prefs.sqlite-wal");
  fs::path moved = ExpectMovedAsideAndFresh(file, bytes);
  EXPECT_TRUE(SameBytes(ReadBytes(moved.string() + "-wal"), walBytes));
  // The row can be read only if both files moved under matching names. This comes after the byte
  // comparison because the connection may itself checkpoint and remove the WAL when it closes.
  EXPECT_EQ(RawDb(moved).Query("SELECT k FROM prefs"), (std::vector<std::vector<std::string>>{{"only in the wal"}}));
}

TEST(KeyValueStoreFallback, AnUnwritablePlaceGivesAWorkingInMemoryStore) {
  TempFolder folder;
  // A regular file stands where a folder is needed, so neither the folder nor the database can be
  // created below it.
  WriteBytes(folder / "blocker", "not a folder");  // works even for root, unlike chmod
  fs::path file = folder / "blocker/prefs.sqlite";
  LogCapture log;
  auto store = KeyValueStore::Open(file);
  ASSERT_NE(store, nullptr);
  // An empty path is how a store shows that it lives in memory; the other fallback tests rely on
  // the same sign.
  EXPECT_TRUE(store->file().empty());
  store->SetInt("coins", 4);
  EXPECT_EQ(store->GetInt("coins"), 4);
  auto errors = log.At(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("not be saved"), std::string::npos) << errors[0];
  EXPECT_EQ(ReadBytes(folder / "blocker"), "not a folder");
}

// Runs `body` in a child process without root's right to write anywhere, and returns what
// it wrote to its pipe (chmod alone does not stop root).
template <typename Body>
std::string RunUnprivileged(Body body) {
  int pipeEnds[2];
  // Problems come back as text, so the caller's comparison with the expected report fails and
  // shows them.
  if (pipe(pipeEnds) != 0) return "pipe failed";
  pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    Log::SetQuiet(true);
    // The group has to change first: once the process has given up user 0 it no longer has the
    // right to change its group.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    std::string report = body();
    if (write(pipeEnds[1], report.data(), report.size()) < 0) _exit(3);
    // _exit skips the destructors and exit handlers inherited from the parent, so the child
    // neither cleans up the parent's objects nor repeats its buffered output.
    _exit(0);
  }
  // The parent must drop its own write end, or the read loop below would never see the end of the
  // pipe and would hang.
  close(pipeEnds[1]);
  std::string report;
  char buffer[256];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  // Waiting comes after the pipe is drained, so a child with a long report cannot block on a full
  // pipe while the parent waits for it.
  waitpid(child, &status, 0);
  // Adds the raw wait status, not the exit code: on Linux, exit code 2 appears as 512.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " [child status " + std::to_string(status) + "]";
  return report;
}

TEST(KeyValueStoreFallback, ASoundStoreThatCannotBeWrittenIsPlayedFromACopy) {
  for (bool folderWritable : {false, true}) {
    SCOPED_TRACE(folderWritable ? "read-only file in a writable folder" : "read-only file and folder");
    TempFolder folder;
    fs::path file = folder / "prefs.sqlite";
    {
      auto store = KeyValueStore::Open(file);
      store->SetInt("coins", 5);
      store->SetString("name", "Quill");
    }
    // Taken before the permissions change, as the reference for showing that the original is never
    // altered.
    std::string bytes = ReadBytes(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // When the child has dropped root, the bits for others apply to it: they include writing in
    // the first form, but just reading and entering in the second.
    fs::permissions(folder.path(), folderWritable ? fs::perms::all
                                                  : fs::perms::owner_all | fs::perms::group_read |
                                                        fs::perms::group_exec | fs::perms::others_read |
                                                        fs::perms::others_exec);
    // Runs in the child, on a copy of this test's memory. A failed expectation there would not
    // reach the parent, so all the findings are packed into one string.
    std::string report = RunUnprivileged([&] {
      std::vector<std::string> errors;
      // Replaces the listener in the child alone; the parent's logging is unaffected because the
      // processes share no memory after the fork.
      Log::SetListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
      });
      auto store = KeyValueStore::Open(file);
      std::string out = "memory=" + std::to_string(store->file().empty()) + " coins=" +
                        std::to_string(store->GetInt("coins")) + " name=" + store->GetString("name");
      store->SetInt("coins", 6);  // works on the copy
      out += " after=" + std::to_string(store->GetInt("coins")) + " errors=" + std::to_string(errors.size());
      if (!errors.empty() && errors[0].find("not be saved") != std::string::npos) out += " says-not-saved";
      return out;
    });
    // coins=5 and the name prove that the old data was loaded, after=6 that the copy accepts
    // writes, and memory=1 that the copy is not tied to the file.
    EXPECT_EQ(report, "memory=1 coins=5 name=Quill after=6 errors=1 says-not-saved");
    EXPECT_TRUE(SameBytes(ReadBytes(file), bytes));
    EXPECT_TRUE(MovedAside(file).empty());
  }
}

TEST(KeyValueStoreFallback, AReadOnlyFolderGivesAnInMemoryStore) {
  TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
  std::string report = RunUnprivileged([&] {
    int errors = 0;
    // The comparison adds 1 for an error and 0 for any other level.
    Log::SetListener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    auto store = KeyValueStore::Open(file);
    store->SetInt("coins", 6);
    return "memory=" + std::to_string(store->file().empty()) + " coins=" + std::to_string(store->GetInt("coins")) +
           " errors=" + std::to_string(errors);
  });
  EXPECT_EQ(report, "memory=1 coins=6 errors=1");
  // No half-made database may be left behind by the failed opening.
  EXPECT_FALSE(fs::exists(file));
}

TEST(KeyValueStoreFallback, AStoreLockedByAnotherProgramIsLeftInPlace) {
  TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
  RawDb other(file);
  other.Exec(kPrefsTable);
  other.Exec("INSERT INTO prefs VALUES ('coins', 'int', 5)");
  // A new database uses a rollback journal, where an exclusive transaction shuts out readers as
  // well as writers. The store therefore cannot even inspect the file, and must not take that for
  // corruption.
  other.Exec("BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('pending', 'int', 6)");
  LogCapture log;
  auto store = KeyValueStore::Open(file);
  EXPECT_TRUE(store->file().empty());
  EXPECT_TRUE(MovedAside(file).empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  // The commit and the count of 2 ("coins" and "pending") show that the other connection's file
  // was neither moved nor replaced during its transaction.
  other.Exec("COMMIT");
  EXPECT_EQ(other.Query("SELECT count(*) FROM prefs"), (std::vector<std::vector<std::string>>{{"2"}}));
}

TEST(KeyValueStoreFallback, RunTimeFailuresAreLoggedAndReadAsDefaults) {
  TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
  auto store = KeyValueStore::Open(file);
  store->SetInt("coins", 5);
  // The temporary connection drops the table and closes within this statement, while the store
  // stays open and still expects the table to exist.
  RawDb(file).Exec("DROP TABLE prefs");
  LogCapture log;
  EXPECT_EQ(store->GetInt("coins", -1), -1);
  EXPECT_FALSE(store->HasKey("coins"));
  store->SetInt("coins", 6);
  store->DeleteKey("coins");
  store->DeleteAll();
  auto errors = log.At(LogLevel::Error);
  // Five calls, five errors: GetInt, HasKey, SetInt, DeleteKey and DeleteAll each report their own
  // failure, with no once-per-key limit like that of the type warnings.
  ASSERT_EQ(errors.size(), 5u);
  for (const std::string& error : errors) EXPECT_NE(error.find("no such table: prefs"), std::string::npos) << error;
}

// The child writes; the parent sees every write the child finished before it died.
void ExpectWritesSurviveTheChildDying(bool kill) {
  TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
  constexpr int kWrites = 60;
  // The fork comes before any store is opened, because a SQLite connection must not be carried
  // across a fork.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log::SetQuiet(true);
    auto store = KeyValueStore::Open(file);
    for (int i = 0; i < kWrites; ++i) {
      // This key is overwritten on each pass and ends at 60, so the parent can tell whether the
      // last round arrived as well as the separate keys.
      store->SetInt("count", i + 1);
      store->SetString("key" + std::to_string(i), "value " + std::to_string(i));
      store->SetFloat("f" + std::to_string(i), static_cast<float>(i) / 7.0f);
    }
    // SIGKILL cannot be caught, so the process ends here and the _exit below serves the other
    // variant.
    if (kill) raise(SIGKILL);
    _exit(0);  // no destructor, no close, no checkpoint
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  if (kill) {
    // Checks how the child ended, so that an early crash or failed exit is not mistaken for the
    // intended death.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  } else {
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  EXPECT_TRUE(fs::exists(folder / "prefs.sqlite-wal"));  // the writes are still only in the WAL

  LogCapture log;
  auto store = KeyValueStore::Open(file);
  EXPECT_EQ(store->file(), file);
  EXPECT_EQ(store->GetInt("count"), kWrites);
  for (int i = 0; i < kWrites; ++i) {
    EXPECT_EQ(store->GetString("key" + std::to_string(i)), "value " + std::to_string(i));
    // Exact comparison is right here: both processes compute the same quotient, and a float
    // widened to a double and narrowed again is unchanged.
    EXPECT_EQ(store->GetFloat("f" + std::to_string(i)), static_cast<float>(i) / 7.0f);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(KeyValueStoreCrash, WritesSurviveAKillWithoutClose) { ExpectWritesSurviveTheChildDying(true); }
TEST(KeyValueStoreCrash, WritesSurviveAnExitWithoutClose) { ExpectWritesSurviveTheChildDying(false); }

TEST(KeyValueStoreCrash, EveryAcknowledgedWriteSurvivesAKillFromOutside) {
  TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    Log::SetQuiet(true);
    auto store = KeyValueStore::Open(file);
    // Has no end of its own; the loop stops when the parent kills the child or when the pipe write
    // fails.
    for (int i = 0;; ++i) {
      store->SetInt("key" + std::to_string(i), i);
      // The number is sent only after SetInt has returned, so whatever the parent reads stands for
      // a finished write.
      if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(1);  // "key i is committed"
    }
  }
  // Without this the parent would hold a write end itself, and the draining loop after the kill
  // would wait forever instead of reaching the end.
  close(pipeEnds[1]);
  int acknowledged = -1;
  int value = 0;
  while (acknowledged < 100 && read(pipeEnds[0], &value, sizeof value) == sizeof value) acknowledged = value;
  // Lands at an arbitrary point in the child's loop, possibly in the middle of a write.
  kill(child, SIGKILL);
  int status = 0;
  // Once the child is gone nothing more can enter the pipe, so the loop that follows collects the
  // acknowledgements still waiting in it and then meets the end.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  while (read(pipeEnds[0], &value, sizeof value) == sizeof value) acknowledged = value;
  close(pipeEnds[0]);
  ASSERT_GE(acknowledged, 100);

  auto store = KeyValueStore::Open(file);
  // Includes the last acknowledged key. The one after it may or may not have been committed when
  // the kill came, so nothing is claimed about it. The default of -1 matches no index.
  for (int i = 0; i <= acknowledged; ++i) EXPECT_EQ(store->GetInt("key" + std::to_string(i), -1), i) << i;
}

TEST(Prefs, StoreIsTheInstalledOneOrAnInMemoryOne) {
  // Clears whatever was installed, so the test does not depend on earlier ones.
  Prefs::Install(nullptr);
  KeyValueStore& fallback = Prefs::Store();
  EXPECT_TRUE(fallback.file().empty());
  fallback.SetInt("x", 1);
  // Repeated calls must return the same fallback object, or values set through one call would be
  // lost to the next.
  EXPECT_EQ(&Prefs::Store(), &fallback);
  EXPECT_EQ(Prefs::Store().GetInt("x"), 1);

  TempFolder folder;
  auto store = KeyValueStore::Open(folder / "prefs.sqlite");
  // The address is taken before the move, which hands ownership over and leaves `store` empty.
  KeyValueStore* installed = store.get();
  Prefs::Install(std::move(store));
  EXPECT_EQ(&Prefs::Store(), installed);
  Prefs::Store().SetString("name", "Quill");
  EXPECT_EQ(installed->GetString("name"), "Quill");
  Prefs::Install(nullptr);  // closes the file before the folder goes
}

}  // namespace
}  // namespace qm
