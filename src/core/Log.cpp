#include "core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace wp {
namespace {

// Writes "D ...", "I ..." or "E ..." lines to standard error, one whole line per call.
class StderrSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override {
        static std::mutex mutex;
        const char tag = level == LogLevel::Debug ? 'D' : level == LogLevel::Info ? 'I' : 'E';
        std::lock_guard lock(mutex);
        std::fprintf(stderr, "%c %.*s\n", tag, static_cast<int>(line.size()), line.data());
    }
};

StderrSink gStderr;
std::atomic<LogSink*> gSink{&gStderr};

}  // namespace

namespace Log {
void SetSink(LogSink* sink) { gSink.store(sink ? sink : &gStderr); }
LogSink& Sink() { return *gSink.load(); }
void Debug(std::string_view line) { Sink().Write(LogLevel::Debug, line); }
void Info(std::string_view line) { Sink().Write(LogLevel::Info, line); }
void Error(std::string_view line) { Sink().Write(LogLevel::Error, line); }
}  // namespace Log

}  // namespace wp
