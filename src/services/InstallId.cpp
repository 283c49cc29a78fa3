/*
 * Takes an id from a file or, when none in good form is there, draws a random one and stores it.
 * LoadOrCreate directs the work: ReadId fetches the text, IsWellFormed judges it, and NewId and
 * WriteWhole make and keep a replacement. A failed store is logged and the new id is returned all
 * the same.
 */
#include "services/InstallId.h"

#include "core/Log.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

namespace wp {
namespace {

// Four draws of eight zero-padded digits give the 32 that IsWellFormed demands: a draw of 0x1f
// becomes "0000001f". The ninth char of `part` holds the terminator.
std::string NewId() {
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        std::array<char, 9> part{};
        std::snprintf(part.data(), part.size(), "%08x", static_cast<unsigned>(device()));
        id += part.data();
    }
    return id;
}

// Reading a line drops the newline LoadOrCreate appends. An unreadable file gives empty text,
// which then counts as damaged.
std::string ReadId(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    return text;
}

// Writes `text` to a temporary file beside `file` and renames it over `file`: readers see no file
// or the whole id, never a part. (A file emptied by a crash only means a new id.)
bool WriteWhole(const std::filesystem::path& file, const std::string& text, std::string& why) {
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // A buffered write may fail only on reaching the file, so the flush comes before the test.
        out.flush();
        if (!out) {
            why = "cannot write " + temp.filename().string();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, file, error);
    if (!error) return true;
    // The reason is taken first because remove overwrites `error`.
    why = error.message();
    std::filesystem::remove(temp, error);
    return false;
}

}  // namespace

bool InstallId::IsWellFormed(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string InstallId::LoadOrCreate(const std::filesystem::path& file) {
    if (file.empty()) return NewId();
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::string id = ReadId(file);
        if (IsWellFormed(id)) return id;
        Log::Info("InstallId_ " + file.string() + " is damaged; a new id replaces it");
    }
    std::string id = NewId();
    std::string why;
    if (!WriteWhole(file, id + "\n", why))
        Log::Error("InstallId_ cannot store " + file.string() + " (" + why + "); the id serves this run only");
    return id;
}

}  // namespace wp
