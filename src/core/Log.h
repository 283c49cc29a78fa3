#pragma once
// The process-wide diagnostic log: free-text lines at three levels, sent to one replaceable sink.

#include <string_view>

namespace wp {

enum class LogLevel { Debug, Info, Error };

// Receives every line written to the log; implementations must accept calls from any thread.
class LogSink {
public:
    virtual ~LogSink() = default;
    // Writes one line (without a line feed) at the given level.
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

namespace Log {
// Routes all later lines to `sink`; nullptr restores the standard-error sink.
void SetSink(LogSink* sink);
// The sink in use (never null).
LogSink& Sink();
// Diagnostic lines of the game's own ("PATH__ = Cards/law/17").
void Debug(std::string_view line);
// Notable events of the platform (a store moved aside, running without sound).
void Info(std::string_view line);
// Errors, outside services' failures among them.
void Error(std::string_view line);
}  // namespace Log

}  // namespace wp
