#include "platform/base/SqliteKeyValueStore.h"

#include "core/Log.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

namespace wp {
namespace {

namespace fs = std::filesystem;

constexpr int BUSY_TIMEOUT_MS = 5000;

// "20261223-115430": when the damaged file was put aside.
std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name beside `file` that is not taken: "store.db.corrupt-20261223-115430" (then "-2", "-3").
fs::path AsideName(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + Timestamp();
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 2; fs::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Renames `file` and its journal files to `aside`; a journal that cannot be moved is deleted so
// that it is never replayed into the fresh store. False when the file itself stays in place.
bool MoveAside(const fs::path& file, const fs::path& aside) {
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        Log::Error("Store: cannot move " + file.string() + " aside: " + ec.message());
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path journal = file.string() + suffix;
        if (!fs::exists(journal, ec)) continue;
        fs::rename(journal, aside.string() + suffix, ec);
        if (ec) fs::remove(journal, ec);
    }
    return true;
}

// Only a file that SQLite itself reports as damaged is moved aside: it is not a database, or a
// check that read its pages found them broken. A full or failing disk, a folder or file that
// takes no writes, a lock held by another process or a lack of memory say nothing against the
// content, and such a file stays where it is.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Failures of writing that will not pass by waiting: the file, its folder or its disk takes no
// writes. A lock held by another process is not one of them.
bool TakesNoWrites(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_IOERR || primary == SQLITE_FULL ||
           primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// `file` as an SQLite URI with `query`: every byte that is not plainly part of a path is
// percent-encoded, so a '?' or '#' in a folder name stays part of the name.
std::string FileUri(const fs::path& file, const char* query) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri.push_back(static_cast<char>(c));
        } else {
            uri.push_back('%');
            uri.push_back(HEX[c >> 4]);
            uri.push_back(HEX[c & 0xF]);
        }
    }
    return uri + "?" + query;
}

// `text` on one log line: line feeds become "; ", and a long report is cut short.
std::string OneLine(std::string text) {
    constexpr std::size_t MAX_LENGTH = 160;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, "; ");
    if (text.size() > MAX_LENGTH) text = text.substr(0, MAX_LENGTH) + "...";
    return text;
}

// The first column of the first row of `sql`; `code` is SQLITE_ROW when there was one.
std::string QueryText(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    std::string text;
    if (code == SQLITE_ROW) {
        const unsigned char* column = sqlite3_column_text(statement, 0);
        if (column) text = reinterpret_cast<const char*>(column);
    }
    sqlite3_finalize(statement);
    return text;
}

// Binds `key` to the first parameter of `statement`, which the last call left reset. Any binding
// left from that call is cleared first, so a failed bind never runs the statement on the old key.
int BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_clear_bindings(statement);
    if (key.size() > static_cast<std::size_t>(INT_MAX)) return SQLITE_TOOBIG;
    return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// "key = 1; other = 2": the pairs of one write, for the log.
std::string Describe(std::span<const std::pair<std::string, int>> values) {
    std::string text;
    for (const auto& [key, value] : values) {
        if (!text.empty()) text += "; ";
        text += key + " = " + std::to_string(value);
    }
    return text;
}

// Every pair of the prefs table of `db`, as far as it can be read.
std::vector<std::pair<std::string, int>> ReadPrefs(sqlite3* db) {
    std::vector<std::pair<std::string, int>> values;
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &all, nullptr) == SQLITE_OK) {
        while (sqlite3_step(all) == SQLITE_ROW) {
            const unsigned char* key = sqlite3_column_text(all, 0);
            values.emplace_back(key ? reinterpret_cast<const char*>(key) : "", sqlite3_column_int(all, 1));
        }
    }
    sqlite3_finalize(all);
    return values;
}

// The settings of `file` read without writing anything beside it: first as a plain read-only
// connection, then, where even that needs a write (the shared-memory file of a WAL journal in
// a folder that takes no writes), as an immutable file. Nothing when neither passes the check.
std::optional<std::vector<std::pair<std::string, int>>> ReadOnly(const fs::path& file) {
    for (const char* query : {"mode=ro", "immutable=1"}) {
        sqlite3* db = nullptr;
        const std::string uri = FileUri(file, query);
        int code = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (code == SQLITE_OK) {
            sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
            if (QueryText(db, "PRAGMA quick_check", code) == "ok" && code == SQLITE_ROW) {
                auto values = ReadPrefs(db);
                sqlite3_close_v2(db);
                return values;
            }
        }
        sqlite3_close_v2(db);
    }
    return std::nullopt;
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(fs::path file) : file_(std::move(file)) {
    std::string error;
    int code = SQLITE_OK;
    bool opened = Open(file_, error, code);

    std::error_code ec;
    if (!opened && IsDamage(code) && fs::is_regular_file(file_, ec)) {
        const fs::path aside = AsideName(file_);
        if (MoveAside(file_, aside)) {
            movedAsideTo_ = aside;
            Log::Info("Store: " + file_.string() + " could not be read (" + error +
                      "); moved it aside to " + aside.string() + " and started a fresh store");
            opened = Open(file_, error, code);
        }
    }
    if (opened) {
        // A file that takes no writes still gives its settings, carried into memory with this
        // run's changes; so does one whose writes would fail (a broken shared-memory file).
        if (sqlite3_db_readonly(db_, "main") == 1) {
            FallBackToMemory(ReadAll(), "the file takes no writes");
        } else if (!CanWrite(error)) {
            FallBackToMemory(ReadAll(), "the file takes no writes: " + error);
        } else {
            persistent_ = true;
        }
        return;
    }
    // A file that is not damaged stays as it is; what can be read of it still holds.
    std::vector<std::pair<std::string, int>> carried;
    if (movedAsideTo_.empty() && !IsDamage(code) && fs::is_regular_file(file_, ec)) {
        if (auto values = ReadOnly(file_)) carried = std::move(*values);
    }
    FallBackToMemory(std::move(carried), error);
}

SqliteKeyValueStore::~SqliteKeyValueStore() { Close(); }

void SqliteKeyValueStore::FallBackToMemory(std::vector<std::pair<std::string, int>> carried,
                                           const std::string& why) {
    Close();
    persistent_ = false;
    Log::Error("Store: cannot keep settings in " + file_.string() + " (" + why +
               (carried.empty() ? std::string() : "; its settings are used") +
               "); settings of this run stay in memory and will not be kept");
    std::string error;
    int code = SQLITE_OK;
    if (!Open(":memory:", error, code)) {
        Log::Error("Store: cannot open even an in-memory store (" + error + ")");
        return;
    }
    if (carried.empty()) return;
    std::string ignored;
    WriteAll(carried, ignored);
}

bool SqliteKeyValueStore::CanWrite(std::string& error) {
    // Taking the write lock is where a file that cannot be written fails; nothing is written.
    const int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return true;
    }
    error = sqlite3_errmsg(db_);
    return !TakesNoWrites(code);
}

bool SqliteKeyValueStore::Open(const fs::path& target, std::string& error, int& code) {
    code = sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
    // A store that did not open holds no connection.
    auto failed = [&](const char* what) {
        if (db_) code = sqlite3_extended_errcode(db_);
        error = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
        Close();
        return false;
    };
    if (code != SQLITE_OK) return failed("open");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);

    // The check only reads, so a damaged file is moved aside exactly as it was found. A file
    // that is not a database fails here, and a damaged page shows up here rather than in the
    // middle of a match.
    const std::string verdict = QueryText(db_, "PRAGMA quick_check", code);
    if (code != SQLITE_ROW) return failed("integrity check");
    if (verdict != "ok") {
        code = SQLITE_CORRUPT;
        error = "integrity check: " + OneLine(verdict);
        Close();
        return false;
    }

    // A file that takes no writes is only read, so its settings still hold for this run.
    if (sqlite3_db_readonly(db_, "main") != 1) {
        const std::string mode = QueryText(db_, "PRAGMA journal_mode=WAL", code);
        if (code != SQLITE_ROW) return failed("journal mode");
        if (mode != "wal" && target != ":memory:")
            Log::Info("Store: the file system of " + target.string() +
                      " keeps no WAL journal; using a rollback journal");

        code = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return failed("synchronous");

        code = sqlite3_exec(db_,
                            "CREATE TABLE IF NOT EXISTS prefs ("
                            " key TEXT PRIMARY KEY NOT NULL,"
                            " value INTEGER NOT NULL) WITHOUT ROWID",
                            nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return failed("create table");
    }

    code = sqlite3_prepare_v3(db_, "SELECT value FROM prefs WHERE key = ?1", -1,
                              SQLITE_PREPARE_PERSISTENT, &get_, nullptr);
    if (code != SQLITE_OK) return failed("prepare read");
    code = sqlite3_prepare_v3(db_,
                              "INSERT INTO prefs (key, value) VALUES (?1, ?2)"
                              " ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                              -1, SQLITE_PREPARE_PERSISTENT, &set_, nullptr);
    if (code != SQLITE_OK) return failed("prepare write");
    return true;
}

void SqliteKeyValueStore::Close() {
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    get_ = set_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

int SqliteKeyValueStore::Write(std::string_view key, int value) {
    int code = BindKey(set_, key);
    if (code == SQLITE_OK) code = sqlite3_bind_int(set_, 2, value);
    if (code == SQLITE_OK) code = sqlite3_step(set_);
    sqlite3_reset(set_);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::optional<int> SqliteKeyValueStore::Read(std::string_view key) const {
    if (!get_) return std::nullopt;
    int code = BindKey(get_, key);
    if (code == SQLITE_OK) code = sqlite3_step(get_);
    std::optional<int> value;
    if (code == SQLITE_ROW)
        value = sqlite3_column_int(get_, 0);
    else if (code != SQLITE_DONE)
        Log::Error("Store: cannot read " + std::string(key) + ": " + sqlite3_errmsg(db_));
    sqlite3_reset(get_);
    return value;
}

std::vector<std::pair<std::string, int>> SqliteKeyValueStore::ReadAll() const { return ReadPrefs(db_); }

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    return Read(key).value_or(defaultValue);
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return Read(key).has_value();
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    const std::pair<std::string, int> one{std::string(key), value};
    SetInts(std::span(&one, 1));
}

void SqliteKeyValueStore::SetInts(std::span<const std::pair<std::string, int>> values) {
    std::lock_guard lock(mutex_);
    if (!set_ || values.empty()) return;
    // Each write to the file is logged as it starts and once it is on disk, so a log that ends
    // in between tells which write a killed process left unfinished.
    const bool logged = persistent_;
    if (logged) Log::Debug("Store: writing " + Describe(values));
    std::string error;
    const int code = WriteAll(values, error);
    if (code == SQLITE_OK) {
        if (logged) Log::Debug("Store: wrote " + Describe(values));
        return;
    }
    if (persistent_ && TakesNoWrites(code)) {
        // The file stopped taking writes (its disk filled up, say): what it holds and this
        // write carry on in memory, so the run keeps what the players set.
        std::vector<std::pair<std::string, int>> carried = ReadAll();
        carried.insert(carried.end(), values.begin(), values.end());
        FallBackToMemory(std::move(carried), "a write failed: " + error);
        return;
    }
    Log::Error("Store: cannot write " + values.front().first + (values.size() > 1 ? " and the rest" : "") + ": " +
               error);
}

int SqliteKeyValueStore::WriteAll(std::span<const std::pair<std::string, int>> values, std::string& error) {
    // One pair needs no transaction of its own: its statement is one already.
    const bool many = values.size() > 1;
    int code = many ? sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) : SQLITE_OK;
    for (std::size_t i = 0; code == SQLITE_OK && i < values.size(); ++i) code = Write(values[i].first, values[i].second);
    if (code == SQLITE_OK && many) code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return code;
    error = sqlite3_errmsg(db_);
    // A failed COMMIT may have ended the transaction itself; roll back only one still open.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return code;
}

}  // namespace wp
