// KeyValueStoreMemory: the in-memory stores the game falls back on when its save cannot be
// used: a fresh one, or a copy of a sound save that cannot be written.
#pragma once

#include <filesystem>

struct sqlite3;

namespace qm::kvstore {

// The connection of a fresh in-memory store, or null if even that fails.
sqlite3* OpenMemoryDatabase();
// A fresh in-memory database holding a copy of `source`, or null.
sqlite3* CopyIntoMemory(sqlite3* source);
// Reads a store that cannot be opened the usual way (in a read-only folder a WAL database
// cannot make its -shm file) as an unchanging file, and copies it into memory when sound.
sqlite3* ReadOnlyCopy(const std::filesystem::path& file);
// Reads a save another game has open (its latest writes included) and copies it into
// memory when sound; null otherwise.
sqlite3* CopyOfSaveInUse(const std::filesystem::path& file);

}  // namespace qm::kvstore
