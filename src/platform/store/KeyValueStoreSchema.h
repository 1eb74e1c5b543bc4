// KeyValueStoreSchema: the store's one table. Makes a connection ready for it, and checks,
// reading only, that an existing file holds a sound store.
#pragma once

#include <string>

struct sqlite3;

namespace qm::kvstore {

enum class Verdict { Good, Unreadable, InUse };

// Locked by someone else or out of memory: the file may be fine, so it stays where it is.
bool IsTransient(int rc);

// Checks that an open connection holds a sound store, reading only; `reason` says what is wrong.
Verdict Check(sqlite3* db, std::string& reason);

// Makes an open connection ready for the store: WAL, FULL sync, the table.
bool Prepare(sqlite3* db, bool inMemory, std::string& error);

}  // namespace qm::kvstore
