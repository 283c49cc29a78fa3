#pragma once
// What every fuzz target shares: the log goes nowhere (a target writes lines by the million),
// and the input is handed on as text.

#include "core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wp::fuzz {

class SilentLog final : public LogSink {
public:
    void Write(LogLevel, std::string_view) override {}
};

// Routes the log to a sink that drops every line, for the whole run.
inline void SilenceLog() {
    static SilentLog silent;
    Log::SetSink(&silent);
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace wp::fuzz
