// Fuzz target for the notification schedule's reader: a save whose schedule table holds any
// values of any kind (as a damaged or hand-edited save might) must be read row by row, with
// each unreadable row reported, and never crash. The bytes give the rows: for each of the
// eight columns a kind (nothing, whole number, real number, text, binary) and its value.
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "platform/notifications/NotificationSchedule.h"

namespace {

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  uint8_t Byte() { return empty() ? 0 : data_[at_++]; }
  std::string Take(size_t count) {
    count = std::min(count, size_ - std::min(at_, size_));
    std::string out(reinterpret_cast<const char*>(data_ + at_), count);
    at_ += count;
    return out;
  }
  int64_t Integer() {
    int64_t value = 0;
    const std::string raw = Take(sizeof value);
    std::memcpy(&value, raw.data(), raw.size());
    return value;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

void Bind(sqlite3_stmt* insert, int column, Bytes& bytes) {
  switch (bytes.Byte() % 5) {
    case 0: sqlite3_bind_null(insert, column); break;
    case 1: sqlite3_bind_int64(insert, column, bytes.Integer()); break;
    case 2: {
      double value = 0;
      const std::string raw = bytes.Take(sizeof value);
      std::memcpy(&value, raw.data(), raw.size());
      sqlite3_bind_double(insert, column, value);
      break;
    }
    case 3: {
      const std::string text = bytes.Take(bytes.Byte());
      sqlite3_bind_text(insert, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    default: {
      const std::string blob = bytes.Take(bytes.Byte());
      sqlite3_bind_blob(insert, column, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const qm::fuzz::FuzzFolder folder("notifications");
  const std::filesystem::path file = folder.path / "prefs.sqlite";
  Bytes bytes(data, size);
  {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) std::abort();
    // A table without the game's checks, as an older or edited save might have it.
    sqlite3_exec(db,
                 "CREATE TABLE notification_schedule(id, channel, title, body, fire_at, repeat_seconds, large_icon, "
                 "small_icon)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO notification_schedule VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)", -1, &insert,
                       nullptr);
    for (int row = 0; row < 64 && !bytes.empty(); ++row) {
      for (int column = 1; column <= 8; ++column) Bind(insert, column, bytes);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
  }
  {
    auto schedule = qm::NotificationSchedule::Open(file);
    std::vector<std::string> problems;
    const std::vector<qm::LocalNotification> all = schedule->All(&problems);
    for (const qm::LocalNotification& n : all) {
      if (n.fireAt < 0 || n.fireAt > qm::kLastFireSecond || n.repeatSeconds < 0) std::abort();
      // What was read is what a later look by id reads back (where the id is not repeated).
      const auto same = [&n](const qm::LocalNotification& other) { return other.id == n.id; };
      if (std::count_if(all.begin(), all.end(), same) != 1) continue;
      const auto again = schedule->Find(n.id);
      if (again && !(*again == n)) std::abort();
    }
    schedule->Find(1001);
    if (!all.empty()) schedule->Claim(all.front().id, all.front().fireAt, std::nullopt);
  }
  folder.Empty();
  return 0;
}
