#include "app/FileLogSink.h"

#include <system_error>

namespace wp {

FileLogSink::FileLogSink(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::filesystem::rename(path, std::filesystem::path(path).concat(".1"), error);
    }
    _file = std::fopen(path.string().c_str(), "w");
}

FileLogSink::~FileLogSink() {
    if (_file) std::fclose(_file);
}

void FileLogSink::Write(LogLevel level, std::string_view line) {
    const char tag = level == LogLevel::Debug ? 'D' : level == LogLevel::Info ? 'I' : 'E';
    std::lock_guard lock(_mutex);
    std::fprintf(stderr, "%c %.*s\n", tag, static_cast<int>(line.size()), line.data());
    if (_file) {
        std::fprintf(_file, "%c %.*s\n", tag, static_cast<int>(line.size()), line.data());
        std::fflush(_file);
    }
}

}  // namespace wp
