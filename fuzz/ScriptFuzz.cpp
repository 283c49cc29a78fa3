// The --script format: any text is steps in time order within their bounds, or one error.

#include "FuzzSupport.h"
#include "app/LaunchOptions.h"
#include "app/Script.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const wp::Script::Result result = wp::Script::Parse(wp::fuzz::Text(data, size));
    if (!result.error.empty() && !result.steps.empty()) std::abort();
    double last = 0.0;
    for (const wp::ScriptStep& step : result.steps) {
        if (step.at < last || step.at > 86400.0 || step.duration > 86400.0) std::abort();
        if (step.x > wp::LaunchOptions::MAX_WINDOW_SIDE || step.toY > wp::LaunchOptions::MAX_WINDOW_SIDE) std::abort();
        last = step.at;
    }
    return 0;
}
