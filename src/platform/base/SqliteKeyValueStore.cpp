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

// Errors that say nothing against the file's content: another process holds it, memory ran out,
// or the file or its disk takes no writes. Such a file is never moved aside.
bool IsNotAboutTheContent(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
           primary == SQLITE_READONLY || primary == SQLITE_FULL;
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

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(fs::path file) : file_(std::move(file)) {
    std::string error;
    int code = SQLITE_OK;
    bool opened = Open(file_, error, code);

    std::error_code ec;
    if (!opened && !IsNotAboutTheContent(code) && fs::is_regular_file(file_, ec)) {
        const fs::path aside = AsideName(file_);
        if (MoveAside(file_, aside)) {
            movedAsideTo_ = aside;
            Log::Info("Store: " + file_.string() + " could not be read (" + error +
                      "); moved it aside to " + aside.string() + " and started a fresh store");
            opened = Open(file_, error, code);
        }
    }
    // A file that takes no writes still gives its settings, carried into memory with this run's
    // changes.
    std::vector<std::pair<std::string, int>> carried;
    if (opened && sqlite3_db_readonly(db_, "main") == 1) {
        carried = ReadAll();
        Close();
        opened = false;
        error = "the file takes no writes; its settings are used";
    }
    persistent_ = opened;
    if (persistent_) return;

    Log::Error("Store: cannot keep settings in " + file_.string() + " (" + error +
               "); settings of this run stay in memory and will not be kept");
    if (Open(":memory:", error, code))
        SetInts(carried);
    else
        Log::Error("Store: cannot open even an in-memory store (" + error + ")");
}

SqliteKeyValueStore::~SqliteKeyValueStore() { Close(); }

bool SqliteKeyValueStore::Open(const fs::path& target, std::string& error, int& code) {
    code = sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
    // A store that did not open holds no connection.
    auto failed = [&](const char* what) {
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

bool SqliteKeyValueStore::Exec(const char* sql) const {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Log::Error(std::string("Store: ") + sql + " failed: " + sqlite3_errmsg(db_));
    return false;
}

bool SqliteKeyValueStore::Write(std::string_view key, int value) {
    int code = BindKey(set_, key);
    if (code == SQLITE_OK) code = sqlite3_bind_int(set_, 2, value);
    if (code == SQLITE_OK) code = sqlite3_step(set_);
    if (code != SQLITE_DONE)
        Log::Error("Store: cannot write " + std::string(key) + ": " + sqlite3_errmsg(db_));
    sqlite3_reset(set_);
    return code == SQLITE_DONE;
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

std::vector<std::pair<std::string, int>> SqliteKeyValueStore::ReadAll() const {
    std::vector<std::pair<std::string, int>> values;
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &all, nullptr) == SQLITE_OK) {
        while (sqlite3_step(all) == SQLITE_ROW) {
            const unsigned char* key = sqlite3_column_text(all, 0);
            values.emplace_back(key ? reinterpret_cast<const char*>(key) : "", sqlite3_column_int(all, 1));
        }
    }
    sqlite3_finalize(all);
    return values;
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    return Read(key).value_or(defaultValue);
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return Read(key).has_value();
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(mutex_);
    if (set_) Write(key, value);
}

void SqliteKeyValueStore::SetInts(std::span<const std::pair<std::string, int>> values) {
    std::lock_guard lock(mutex_);
    if (!set_ || values.empty()) return;
    if (!Exec("BEGIN IMMEDIATE")) return;
    for (const auto& [key, value] : values) {
        if (!Write(key, value)) {
            Exec("ROLLBACK");
            return;
        }
    }
    // A failed COMMIT may have ended the transaction itself; roll back only one still open.
    if (!Exec("COMMIT") && !sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
}

}  // namespace wp
