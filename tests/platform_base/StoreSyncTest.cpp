/*
 * Checks that store writes sync the write-ahead log before they return, by slipping a counting
 * layer between SQLite and the system's files. SQLite opens a file through the layer, which opens
 * the real file in the same allocation and notes whether it is a WAL. Later calls on that file go
 * through a shared method table to the real file, and a WAL sync raises the counter on the way.
 * The layer has to be registered before the store opens its database and has to outlive it.
 */
#include "BaseTestSupport.h"

#include "platform/base/SqliteKeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace wp::test {
namespace {

// Becomes SQLite's default file layer while it exists: passes every call to the real one and
// counts the syncs of WAL files, the calls that put a commit on the disk itself. A killed
// process cannot show a missing sync (the system still writes its cache out); only a power cut
// does, so the syncs are counted instead.
class SyncCountingVfs {
public:
    // Starts from a copy of the default layer, so calls not replaced here, such as deleting a file
    // or reading the time, keep the real functions. The 1 in the register call makes this copy the
    // default, which a store that names no layer picks up.
    SyncCountingVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "sync-counting";
        // SQLite allocates szOsFile bytes for a file it opens, so the size must cover both our
        // record and the real one behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        Forward();
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Registering the real layer again with 1 makes it the default once more for later tests.
    // Files opened through this object must be closed by now, as their method table lies inside
    // it.
    ~SyncCountingVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    // SQLite holds the address of vfs_, and pAppData points back to this object; a copy would
    // still count into the original.
    SyncCountingVfs(const SyncCountingVfs&) = delete;
    SyncCountingVfs& operator=(const SyncCountingVfs&) = delete;

    // Syncs of WAL files so far.
    int WalSyncs() const { return walSyncs_; }

private:
    // Our file record, followed in the same allocation by the real layer's record.
    struct File {
        // Must stay the first member: SQLite passes a sqlite3_file pointer, and Of casts that same
        // address to File.
        sqlite3_file base;
        SyncCountingVfs* owner;
        bool isWal;
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
    static sqlite3_file* Real(sqlite3_file* file) { return Of(file)->Real(); }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto* self = static_cast<SyncCountingVfs*>(vfs->pAppData);
        File* ours = Of(file);
        // SQLite calls xClose on a file whose pMethods is set, even after a failed open. Null
        // here, and set below only if the real layer set its own, keeps Close from forwarding to a
        // real file that has no methods.
        ours->base.pMethods = nullptr;
        ours->owner = self;
        ours->isWal = (flags & SQLITE_OPEN_WAL) != 0;
        const int code = self->real_->xOpen(self->real_, name, ours->Real(), flags, outFlags);
        if (const sqlite3_io_methods* real = ours->Real()->pMethods) {
            self->methods_.iVersion = real->iVersion;  // offer no call the real file lacks
            ours->base.pMethods = &self->methods_;
        }
        return code;
    }
    static int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
    static int Sync(sqlite3_file* file, int flags) {
        // Counted before the real call, so the number is of syncs asked for, whatever code they
        // return. Syncs of the main database file are passed on uncounted.
        if (Of(file)->isWal) ++Of(file)->owner->walSyncs_;
        return Real(file)->pMethods->xSync(Real(file), flags);
    }

    // Every call but the sync goes straight to the real file.
    void Forward() {
        methods_ = {};
        methods_.xClose = &Close;
        methods_.xSync = &Sync;
        // The lambdas capture nothing, since SQLite takes plain function pointers; what they need
        // is reached through the file record.
        methods_.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
        };
        methods_.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
        };
        methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return Real(f)->pMethods->xTruncate(Real(f), size);
        };
        methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Real(f)->pMethods->xFileSize(Real(f), size);
        };
        methods_.xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); };
        methods_.xUnlock = [](sqlite3_file* f, int level) {
            return Real(f)->pMethods->xUnlock(Real(f), level);
        };
        methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        };
        methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Real(f)->pMethods->xFileControl(Real(f), op, arg);
        };
        methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        // WAL mode keeps its index in shared memory, so without these four calls SQLite could not
        // use that journal in its normal locking mode.
        methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        };
        methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        };
        methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        methods_.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
            return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
        };
        methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
        };
        methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
        };
    }

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    sqlite3_io_methods methods_;
    int walSyncs_ = 0;
};

TEST(StoreSyncTest, EveryWriteReachesTheDiskBeforeItReturns) {
    TempDir dir;
    // Declared before the store, so it is the default when the store opens and is destroyed after
    // the store has closed its files.
    SyncCountingVfs vfs;
    SqliteKeyValueStore store(dir / SqliteKeyValueStore::FILE_NAME);
    ASSERT_TRUE(store.IsPersistent());

    const std::function<void()> writes[] = {
        [&] { store.SetInt("com.quorvan.quorvan.SCORE_PREF", 50); },
        [&] { store.SetInt("com.quorvan.quorvan.SCORE_PREF", 75); },
        [&] {
            store.SetInts(std::vector<std::pair<std::string, int>>{
                {"com.quorvan.quorvan.REACHED_INDEX_PREFLAW", 3},
                {"com.quorvan.quorvan.REACHED_INDEX_PREFMED", 3}});
        },
    };
    for (std::size_t i = 0; i < std::size(writes); ++i) {
        SCOPED_TRACE("write " + std::to_string(i));
        // Taken anew for each write, so syncs from opening the store or from an earlier write
        // cannot make up for a missing one.
        const int before = vfs.WalSyncs();
        writes[i]();
        EXPECT_GT(vfs.WalSyncs(), before);
    }
    EXPECT_EQ(store.GetInt("com.quorvan.quorvan.SCORE_PREF", 0), 75);
    EXPECT_EQ(store.GetInt("com.quorvan.quorvan.REACHED_INDEX_PREFMED", 0), 3);
}

}  // namespace
}  // namespace wp::test
