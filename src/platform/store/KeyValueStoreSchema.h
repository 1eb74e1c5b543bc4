// KeyValueStoreSchema: the store's one table. Makes a connection ready for it, and checks,
// reading only, that an existing file holds a sound store.
#pragma once

#include <string>

struct sqlite3;

namespace qm::kvstore {

// Good: a sound store. Damaged: SQLite calls the file corrupt or not a database, or it
// holds no store of ours; only such a file is moved aside. Unusable: anything else (locked,
// out of memory, a full disk, an I/O error): the file may be fine, so it stays where it is.
enum class Verdict { Good, Damaged, Unusable };

// Whether a result code says the file itself is damaged, rather than the way to it.
bool IsDamage(int rc);

// Checks that an open connection holds a sound store, reading only; `reason` says what is wrong.
Verdict Check(sqlite3* db, std::string& reason);

// Makes an open connection ready for the store: WAL, FULL sync, the table.
bool Prepare(sqlite3* db, bool inMemory, std::string& error);

}  // namespace qm::kvstore
