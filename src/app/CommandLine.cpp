/*
 * Turns the arguments into LaunchOptions in one pass from left to right, stopping at the first
 * mistake. Parse cuts each argument into a name and perhaps a value, asks TakesValue whether the
 * name is known, fetches a missing value from the next argument and hands both to Apply, which
 * checks and stores it. A mistake comes back as a message beside default options, so the error has
 * to be looked at before the options are used.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace wp {
namespace {

constexpr int MAX_WINDOW_SIDE = LaunchOptions::MAX_WINDOW_SIDE;

// Accepts the text only when the whole of it is one number in Number's range. from_chars skips no
// spaces and takes no plus sign, and it stops at the first character that does not fit: "12px"
// leaves ptr short of end and is refused, as is a value too large for the type.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Splits "a<sep>b<sep>c" into its pieces.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        // After the last separator, at is npos and the length is still huge, so substr takes the
        // rest. Empty pieces are kept: "1,,2" gives three and an empty text gives one, which lets
        // callers check the exact count.
        pieces.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

// "540x960" gives 540 and 960. "540" and "540x960x2" fail on the number of pieces, "540x" on its
// empty second piece.
std::optional<PixelSize> ParseSize(std::string_view text) {
    const auto pieces = Split(text, 'x');
    if (pieces.size() != 2) return std::nullopt;
    const auto width = ParseNumber<int>(pieces[0]);
    const auto height = ParseNumber<int>(pieces[1]);
    if (!width || !height || *width < 1 || *height < 1 || *width > MAX_WINDOW_SIDE || *height > MAX_WINDOW_SIDE) {
        return std::nullopt;
    }
    return PixelSize{*width, *height};
}

// The four numbers are left, top, right and bottom, in that order. Unlike a window side, an inset
// may be 0.
std::optional<Insets> ParseInsets(std::string_view text) {
    const auto pieces = Split(text, ',');
    if (pieces.size() != 4) return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        const auto value = ParseNumber<int>(pieces[i]);
        if (!value || *value < 0 || *value > MAX_WINDOW_SIDE) return std::nullopt;
        values[i] = *value;
    }
    return Insets{values[0], values[1], values[2], values[3]};
}

// Applies one option with its value; returns the message for a bad value, or nothing.
std::optional<std::string> Apply(std::string_view name, std::string_view value, LaunchOptions& options) {
    // The form "--size=" arrives here with an empty value.
    if (value.empty()) return std::string(name) + " wants a value";
    if (name == "--data-dir") {
        options.dataDir = value;
    } else if (name == "--resources-dir") {
        options.resourcesDir = value;
    } else if (name == "--size") {
        const auto size = ParseSize(value);
        if (!size) {
            return "--size wants WIDTHxHEIGHT in pixels, 1 to " + std::to_string(MAX_WINDOW_SIDE) +
                   " each, such as 540x960";
        }
        options.windowSize = *size;
    } else if (name == "--safe-area") {
        const auto insets = ParseInsets(value);
        if (!insets) return "--safe-area wants LEFT,TOP,RIGHT,BOTTOM in pixels, such as 0,80,0,40";
        options.safeArea = *insets;
    } else if (name == "--lang") {
        if (value != "hy" && value != "en") return "--lang wants hy or en";
        options.language = value;
    } else if (name == "--script") {
        options.scriptFile = value;
    } else if (name == "--screenshot-dir") {
        options.screenshotDir = value;
    } else if (name == "--frames") {
        const auto frames = ParseNumber<int>(value);
        if (!frames || *frames < 1) return "--frames wants a whole number of frames above 0";
        options.frames = *frames;
    } else if (name == "--quit-after") {
        const auto seconds = ParseNumber<double>(value);
        // from_chars also reads "inf" and "nan". The finite check is needed for both, as nan would
        // pass the comparison with 0.
        if (!seconds || !std::isfinite(*seconds) || *seconds <= 0.0) return "--quit-after wants a number of seconds above 0";
        options.quitAfter = *seconds;
    }
    // A name without a branch above ends up here as a success. Parse lets through only names
    // listed in TakesValue, so a new option has to be added in both places: listed there alone it
    // would be accepted and ignored, handled here alone it would be reported as unknown.
    return std::nullopt;
}

bool TakesValue(std::string_view name) {
    for (std::string_view known : {"--data-dir", "--resources-dir", "--size", "--safe-area", "--lang", "--script",
                                   "--screenshot-dir", "--frames", "--quit-after"}) {
        if (name == known) return true;
    }
    return false;
}

}  // namespace

CommandLine::Result CommandLine::Parse(std::span<const std::string_view> args) {
    Result result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> value;
        // The cut is at the first equals sign, so "--data-dir=a=b" gives the value "a=b".
        // Arguments with a single dash are left whole, which makes "-h=1" an unknown option.
        if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        }
        if (name == "--help" || name == "-h") {
            if (value) return {{}, "--help takes no value"};
            // Parsing goes on after a request for help, so a mistake later in the line still gives
            // an error.
            result.options.showHelp = true;
            continue;
        }
        if (!TakesValue(name)) {
            if (!arg.starts_with("-")) return {{}, "unexpected argument '" + std::string(arg) + "'"};
            return {{}, "unknown option '" + std::string(name) + "'"};
        }
        if (!value) {
            // "--script --frames 5" forgot the file: the next option is not taken as the value.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return {{}, std::string(name) + " wants a value"};
            // Moving i on keeps the value from being read again as an argument. A value with one
            // dash is taken: "--frames -5" gets as far as Apply, which answers with the message
            // about its range.
            value = args[++i];
        }
        // An option given twice keeps its last value, as each call overwrites the field.
        if (auto error = Apply(name, *value, result.options)) return {{}, *error};
    }
    return result;
}

// The views point into argv, but the options store their own strings, so the result does not
// depend on argv afterwards.
CommandLine::Result CommandLine::Parse(int argc, char** argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

// The limits and defaults are written out by hand here, so a change to LaunchOptions, such as its
// window size or longest side, has to be repeated in this text.
std::string CommandLine::HelpText() {
    return R"(Usage: wordparty [OPTION]...
A party game for two to four teams around one screen.

Options:
  --data-dir DIR        keep the stored settings and the log in DIR
                        (default: the user's data folder)
  --resources-dir DIR   read the game's data from DIR (default: the resources
                        folder next to the executable's folder, or
                        share/wordparty beside it once installed)
  --size WxH            window size in pixels, at most 4096 a side
                        (default 540x960)
  --safe-area L,T,R,B   pixels kept clear at the left, top, right and bottom
                        edges, as a notch would (default 0,0,0,0)
  --lang hy|en          language of the game (default: the device's preferred
                        locale; Armenian for hy, English otherwise)
  --script FILE         play the timed input in FILE (format below)
  --screenshot-dir DIR  where the script's screenshots are written
  --frames N            quit after N frames
  --quit-after S        quit after S seconds
  -h, --help            show this text and quit

Without a screen, run with SDL_VIDEODRIVER=offscreen (and SDL_AUDIODRIVER=dummy
or disk); the game then steps a fixed 1/60 s per frame without waiting, so a
script gives the same frames on every run.

Script format: one step per line; blank lines and lines starting with # are
skipped. Each step starts with its time in seconds since the start (never
earlier than the step before it, and at most a day). Positions are window
pixels from the top-left corner.
  T tap X Y                  finger down at (X, Y) and up one frame later
  T down X Y                 finger down
  T move X Y                 finger moves (while down)
  T up X Y                   finger up
  T drag X1 Y1 X2 Y2 S       finger down at (X1, Y1), moves to (X2, Y2) over
                             S seconds, then up
  T type TEXT                types TEXT, the rest of the line (UTF-8)
  T key NAME                 presses and releases a key, by its SDL name:
                             Return, Backspace, Escape, Tab, Left, Right, ...
  T screenshot [NAME.png]    saves the next drawn frame into --screenshot-dir
                             (default name: screenshot-N.png)
  T quit                     ends the run
Example:
  0.5 tap 270 600
  1.0 type Արամ
  1.2 key Return
  2.0 screenshot teams.png
  2.1 quit

Exit status: 0 after a normal run, 1 when the game cannot start (no display),
2 for a bad option or script line.
)";
}

}  // namespace wp
