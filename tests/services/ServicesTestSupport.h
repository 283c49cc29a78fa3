#pragma once
// Helpers of the services tests: a log that records its lines, a temporary data folder and a
// frame pump that delivers the main-thread completions.

#include "core/Log.h"
#include "core/MainThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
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

// A fresh folder under the system's temporary folder, removed with its content.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wp-services-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs an action when the scope ends.
class AtExit {
public:
    explicit AtExit(std::function<void()> action) : action_(std::move(action)) {}
    ~AtExit() { action_(); }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    std::function<void()> action_;
};

// Runs frames (the main thread's pending tasks) until `condition` holds or ten seconds pass.
inline bool PumpUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        MainThread::RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace wp::test
