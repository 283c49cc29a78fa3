/*
 * Sends each line to standard error first and then, if a file is open, to that file, counting the
 * bytes to know when to start afresh. Write holds the mutex throughout, including any call to
 * StartFile, which takes no lock itself.
 */
#include "app/FileLogSink.h"

#include <system_error>

namespace wp {

FileLogSink::FileLogSink(const std::filesystem::path& path, std::uintmax_t maxFileBytes)
    : _path(path), _maxFileBytes(maxFileBytes) {
    StartFile();
}

FileLogSink::~FileLogSink() {
    if (_file) std::fclose(_file);
}

void FileLogSink::StartFile() {
    if (_file) std::fclose(_file);
    std::error_code error;
    if (std::filesystem::exists(_path, error)) {
        std::filesystem::rename(_path, std::filesystem::path(_path).concat(".1"), error);
    }
    _file = std::fopen(_path.string().c_str(), "w");
    _fileBytes = 0;
}

void FileLogSink::Write(LogLevel level, std::string_view line) {
    const char tag = level == LogLevel::Debug ? 'D' : level == LogLevel::Info ? 'I' : 'E';
    std::lock_guard lock(_mutex);
    std::fprintf(stderr, "%c %.*s\n", tag, static_cast<int>(line.size()), line.data());
    if (!_file) return;
    const std::uintmax_t bytes = line.size() + 3;  // tag, space and line feed
    // A line longer than the limit still goes into an empty file, rather than moving that aside
    // first.
    if (_fileBytes > 0 && _fileBytes + bytes > _maxFileBytes) StartFile();
    if (!_file) return;
    std::fprintf(_file, "%c %.*s\n", tag, static_cast<int>(line.size()), line.data());
    // Flushing each line hands it to the system before a possible crash.
    std::fflush(_file);
    _fileBytes += bytes;
}

}  // namespace wp
