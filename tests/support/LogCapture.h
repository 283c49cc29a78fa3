#pragma once
// Test helper shared by the test folders: a log sink that records every line while it exists,
// then gives the log back to the sink before it.

#include "core/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wp::test {

// Records every log line while it exists, then gives the log back to the sink before it.
// Whatever may still write from other threads must end before it does.
class LogCapture final : public LogSink {
public:
    LogCapture() : previous_(&Log::Sink()) { Log::SetSink(this); }
    ~LogCapture() override { Log::SetSink(previous_); }

    void Write(LogLevel level, std::string_view line) override {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(level, std::string(line));
    }
    // The lines written at `level`, in order.
    std::vector<std::string> Lines(LogLevel level) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> matching;
        for (const auto& [lineLevel, line] : lines_)
            if (lineLevel == level) matching.push_back(line);
        return matching;
    }
    // How many lines at `level` contain `text`.
    int Count(LogLevel level, std::string_view text) const {
        int count = 0;
        for (const auto& line : Lines(level)) count += line.find(text) != std::string::npos;
        return count;
    }
    // Whether a line at `level` contains `text`.
    bool Has(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    // Whether any line at any level contains `text`.
    bool Mentions(std::string_view text) const {
        std::lock_guard lock(mutex_);
        for (const auto& [level, line] : lines_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // Every line, for the report of a failed test.
    std::string Text() const {
        std::lock_guard lock(mutex_);
        std::string text;
        for (const auto& [level, line] : lines_)
            text += (level == LogLevel::Debug ? "D " : level == LogLevel::Info ? "I " : "E ") + line + "\n";
        return text;
    }

private:
    LogSink* previous_;
    mutable std::mutex mutex_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace wp::test
