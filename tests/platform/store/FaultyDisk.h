// FaultyDisk: while alive, every SQLite file is reached through a disk that can be told to
// fail its reads (an I/O error) or its writes (a full disk), the way a real one does.
#pragma once

#include <sqlite3.h>

#include <cstring>

namespace qm::testing {

// Wraps SQLite's default disk and takes its place as the default, so databases opened without
// naming a disk come through here. SQLite keeps the address of vfs_, and each open file points
// back to this object, so it can't be copied and must outlive the databases opened through it.
class FaultyDisk {
 public:
  FaultyDisk() {
    real_ = sqlite3_vfs_find(nullptr);
    // Starts from a copy of the real disk's table, so whatever is not replaced below, such as
    // deleting files or making paths absolute, still runs the real code.
    vfs_ = *real_;
    vfs_.zName = "faulty-disk";
    // SQLite allocates this many bytes for each open file: our File first, the real disk's own
    // file object right behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &Open;
    vfs_.pAppData = this;
    // The 1 makes it the default.
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultyDisk() {
    sqlite3_vfs_unregister(&vfs_);
    // Registering the real disk again with 1 makes it the default once more.
    sqlite3_vfs_register(real_, 1);
  }
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  bool failReads = false;   // SQLITE_IOERR_READ
  bool failWrites = false;  // SQLITE_FULL

 private:
  // SQLite hands over sqlite3_file pointers, and Of casts them to File. That works because base is
  // the first member, so both have the same address.
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
    FaultyDisk* disk;
  };

  static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
  static sqlite3_file* Real(sqlite3_file* file) { return Of(file)->real; }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* disk = static_cast<FaultyDisk*>(vfs->pAppData);
    File* f = Of(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->disk = disk;
    // Zeroed so that pMethods reads as null if the real open fails before setting it.
    std::memset(f->real, 0, static_cast<size_t>(disk->real_->szOsFile));
    // The real disk gets its own real_, not vfs: in our copy pAppData has been overwritten with
    // this object.
    const int rc = disk->real_->xOpen(disk->real_, name, f->real, flags, outFlags);
    // SQLite closes a file whenever pMethods is set, even after a failed open. Following the real
    // file's choice means xClose is forwarded exactly when there is something to close.
    f->base.pMethods = f->real->pMethods ? &Methods(f->real->pMethods) : nullptr;
    return rc;
  }

  // One table of forwarding methods, of the same version as the real disk's.
  static const sqlite3_io_methods& Methods(const sqlite3_io_methods* real) {
    // Built on the first open and shared from then on. Each lambda looks up the real methods
    // through the file it is given, so it doesn't depend on the table passed here.
    static sqlite3_io_methods methods = [real] {
      sqlite3_io_methods m = *real;
      m.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
      m.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        // The flag is checked at each call, so setting it also affects files already open.
        if (Of(f)->disk->failReads) return SQLITE_IOERR_READ;
        return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
      };
      m.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        if (Of(f)->disk->failWrites) return SQLITE_FULL;
        return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
      };
      // Truncating, syncing and locking go through even while failWrites is set; xWrite alone
      // reports the full disk.
      m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); };
      m.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
      m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); };
      m.xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); };
      m.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); };
      m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
      };
      m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
      };
      m.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
      m.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
      m.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
      };
      m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
      };
      m.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
      m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); };
      // No memory-mapped pages: every read goes through xRead, where the faults are.
      m.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** out) {
        *out = nullptr;
        // A null page with SQLITE_OK means "not mapped", and SQLite then falls back to xRead.
        return SQLITE_OK;
      };
      m.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
      return m;
    }();
    return methods;
  }

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
};

}  // namespace qm::testing
