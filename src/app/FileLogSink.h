#pragma once
// Writes the log both to standard error and to a file in the data folder. The file is bounded:
// a file that reaches its size limit moves to ".1" beside it (replacing the older one) and a
// fresh file goes on, and each run starts a fresh file the same way, so the log of a run that
// went wrong survives one restart and the two files never hold more than twice the limit.

#include "core/Log.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>

namespace wp {

class FileLogSink final : public LogSink {
public:
    // The size at which a log file is moved aside.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1024 * 1024;

    // Opens `path` for this run, moving an older file to `path`.1; the log still reaches
    // standard error when the file cannot be opened. Files move aside at `maxFileBytes`.
    explicit FileLogSink(const std::filesystem::path& path, std::uintmax_t maxFileBytes = MAX_FILE_BYTES);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

    // Writes one line to standard error and to the file, moving the file aside when it is full.
    void Write(LogLevel level, std::string_view line) override;
    // Whether the file is being written.
    bool IsOpen() const { return _file != nullptr; }

private:
    // Moves the current file (if any) to ".1" and opens a fresh one.
    void StartFile();

    std::mutex _mutex;
    std::filesystem::path _path;
    std::uintmax_t _maxFileBytes;
    std::uintmax_t _fileBytes = 0;
    std::FILE* _file = nullptr;
};

}  // namespace wp
