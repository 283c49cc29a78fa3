#pragma once
// The anonymous identity of one installation: 128 random bits as hex, made on first use and kept
// in the data folder. It carries nothing about the players.

#include <filesystem>
#include <string>
#include <string_view>

namespace wp {

class InstallId {
public:
    // The id kept in `file`; a missing or damaged file gets a new id, written so that a crash
    // never leaves half a file. When it cannot be stored the new id serves this run only.
    // An empty `file` keeps the id in memory.
    static std::string LoadOrCreate(const std::filesystem::path& file);

    // Whether `text` has the form of an id: 32 lower-case hex digits.
    static bool IsWellFormed(std::string_view text);
};

}  // namespace wp
