#pragma once
// Writes the log both to standard error and to a file in the data folder; the previous run's
// file is kept beside it with ".1" appended, so the log of a run that went wrong survives one restart.

#include "core/Log.h"

#include <cstdio>
#include <filesystem>
#include <mutex>

namespace wp {

class FileLogSink final : public LogSink {
public:
    // Opens `path` for this run, moving an older file to `path`.1; the log still reaches
    // standard error when the file cannot be opened.
    explicit FileLogSink(const std::filesystem::path& path);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

    void Write(LogLevel level, std::string_view line) override;
    // Whether the file is being written.
    bool IsOpen() const { return _file != nullptr; }

private:
    std::mutex _mutex;
    std::FILE* _file = nullptr;
};

}  // namespace wp
