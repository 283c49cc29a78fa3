#pragma once
// Test helper: collects every log line written while it is alive.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/Log.h"

namespace wp::test {

class LogRecorder final : public LogSink {
public:
    LogRecorder() { Log::SetSink(this); }
    ~LogRecorder() override { Log::SetSink(nullptr); }

    void Write(LogLevel level, std::string_view line) override {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(level, std::string(line));
    }
    // The lines written at `level`.
    std::vector<std::string> Lines(LogLevel level) {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& [l, text] : lines_) {
            if (l == level) out.push_back(text);
        }
        return out;
    }

private:
    std::mutex mutex_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace wp::test
