#pragma once
// Test helper: collects every log line written while it is alive.

#include "core/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace wp::test {

class LogRecorder final : public LogSink {
public:
    LogRecorder() { Log::SetSink(this); }
    ~LogRecorder() override { Log::SetSink(nullptr); }

    void Write(LogLevel level, std::string_view line) override {
        std::lock_guard lock(_mutex);
        _lines.emplace_back(level, std::string(line));
    }
    // The lines written at `level`.
    std::vector<std::string> Lines(LogLevel level) {
        std::lock_guard lock(_mutex);
        std::vector<std::string> out;
        for (const auto& [l, text] : _lines) {
            if (l == level) out.push_back(text);
        }
        return out;
    }
    // How many lines at `level` contain `part`.
    int Count(LogLevel level, std::string_view part) {
        const auto lines = Lines(level);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

private:
    std::mutex _mutex;
    std::vector<std::pair<LogLevel, std::string>> _lines;
};

}  // namespace wp::test
