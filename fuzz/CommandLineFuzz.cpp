// The command line: the input is the arguments, separated by NUL bytes.

#include "FuzzSupport.h"
#include "app/CommandLine.h"

#include <cstdlib>
#include <vector>

// Splits the input into arguments, parses them, and aborts when a parse that reports no error
// yields a window side outside 1 to MAX_WINDOW_SIDE.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest = wp::fuzz::Text(data, size);
    std::vector<std::string_view> args;
    while (!rest.empty()) {
        // The bytes a, NUL, NUL, b give "a", "" and "b"; a NUL at the very end adds no empty
        // argument.
        const std::size_t end = rest.find('\0');
        args.push_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    const wp::CommandLine::Result result = wp::CommandLine::Parse(args);
    if (result.error.empty()) {
        const wp::PixelSize size = result.options.windowSize;
        if (size.width < 1 || size.height < 1 || size.width > wp::LaunchOptions::MAX_WINDOW_SIDE ||
            size.height > wp::LaunchOptions::MAX_WINDOW_SIDE)
            std::abort();
    }
    return 0;
}
