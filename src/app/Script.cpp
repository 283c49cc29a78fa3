/*
 * Turns a text script into a list of timed input steps, or into one message about the first bad
 * line. The text is cut into lines, each line is read word by word from the front, and the step's
 * kind decides which arguments follow. Whatever is left on the line afterwards is an error. Rules
 * that span lines, such as rising times and unique screenshot names, are checked in the outer
 * loop, because the line reader sees one step at a time.
 */
#include "app/Script.h"

#include "app/LaunchOptions.h"

#include "platform/render/SdlKeyNames.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace wp {
namespace {

// The carriage return counts as space so that files with Windows line endings parse the same. A
// newline never gets this far, as the lines are already split at it.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Takes the next space-separated word off the front of `text`.
std::string_view NextWord(std::string_view& text) {
    // The separator after the word stays in `text`: "0.5 tap 100 200" gives "0.5" and leaves " tap
    // 100 200". The "type" step relies on this. With nothing left the word is empty, which the
    // number readers refuse.
    text = Trim(text);
    std::size_t end = 0;
    while (end < text.size() && !IsSpace(text[end])) ++end;
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

// The longest time a script may name, in seconds: a day. A step due later would keep the game
// waiting at full speed without end.
constexpr double MAX_SECONDS = 24 * 60 * 60;

std::optional<double> ParseNumber(std::string_view word) {
    double value = 0.0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The whole word must be a number, so "12px" fails because reading stops before its end. The
    // finite test is needed since from_chars also accepts "inf" and "nan".
    if (word.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0) return std::nullopt;
    return value;
}

std::optional<double> ParseSeconds(std::string_view word) {
    const auto value = ParseNumber(word);
    if (!value || *value > MAX_SECONDS) return std::nullopt;
    return value;
}

// Reads `count` coordinates (0 to the longest window side) from `rest`; larger numbers would
// not fit the whole pixels of an input event.
bool ParseCoordinates(std::string_view& rest, int count, float* out) {
    for (int i = 0; i < count; ++i) {
        const auto value = ParseNumber(NextWord(rest));
        if (!value || *value > LaunchOptions::MAX_WINDOW_SIDE) return false;
        out[i] = static_cast<float>(*value);
    }
    return true;
}

// Whether `text` is well-formed UTF-8 (no stray continuation bytes, overlong forms or surrogates).
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;  // 0: a byte that cannot start a letter
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
        }
        if (length == 0 || i + length > text.size()) return false;
        // The mask drops the length bits of the lead byte. For C3 A9 the length is 2, 0x7F >> 2 is
        // 0x1F, and C3 leaves 3; the next byte adds 0x29, giving (3 << 6) | 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong two-byte forms need no test here, because the leads C0 and C1 were already
        // refused above. The upper limit still matters for lead F4: F4 90 80 80 would give
        // 0x110000.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// `coordinates` counts only the numbers that are pixels. A drag has four and then a duration,
// which is read separately because its limit is a day and not the window side. The count must not
// exceed the four slots in ParseStep.
struct Command {
    std::string_view name;
    ScriptStep::Kind kind;
    int coordinates;
};

constexpr Command COMMANDS[] = {
    {"tap", ScriptStep::Kind::Tap, 2},   {"down", ScriptStep::Kind::Down, 2}, {"move", ScriptStep::Kind::Move, 2},
    {"up", ScriptStep::Kind::Up, 2},     {"drag", ScriptStep::Kind::Drag, 4}, {"type", ScriptStep::Kind::Type, 0},
    {"key", ScriptStep::Kind::Key, 0},   {"screenshot", ScriptStep::Kind::Screenshot, 0},
    {"quit", ScriptStep::Kind::Quit, 0},
};

// Reads one step; returns the message for a bad line, or an empty string.
std::string ParseStep(std::string_view line, ScriptStep& step) {
    std::string_view rest = line;
    const auto at = ParseSeconds(NextWord(rest));
    if (!at) return "a step starts with its time in seconds (at most a day), such as '0.5 tap 100 200'";
    step.at = *at;

    const std::string_view name = NextWord(rest);
    const Command* command = nullptr;
    for (const Command& c : COMMANDS) {
        if (c.name == name) command = &c;
    }
    if (!command) return "unknown step '" + std::string(name) + "' (tap, down, move, up, drag, type, key, screenshot, quit)";
    step.kind = command->kind;

    if (command->coordinates > 0) {
        float values[4] = {};
        if (!ParseCoordinates(rest, command->coordinates, values)) {
            return std::string(name) + (command->coordinates == 2 ? " wants X Y" : " wants X1 Y1 X2 Y2 SECONDS") +
                   " (pixels, 0 to " + std::to_string(LaunchOptions::MAX_WINDOW_SIDE) + ")";
        }
        // Steps with two coordinates leave the target at 0, 0, from the zeroed array.
        step.x = values[0];
        step.y = values[1];
        step.toX = values[2];
        step.toY = values[3];
    }
    switch (step.kind) {
        case ScriptStep::Kind::Drag: {
            const auto duration = ParseSeconds(NextWord(rest));
            if (!duration) return "drag wants X1 Y1 X2 Y2 SECONDS (at most a day)";
            step.duration = *duration;
            break;
        }
        case ScriptStep::Kind::Type:
            // The text is the rest of the line after the single space that ends the word "type".
            step.text = std::string(rest.empty() ? rest : rest.substr(1));
            // Further spaces before the text are kept: "1 type  hi" types " hi". Spaces at the end
            // of the line are gone, since Parse trims the line first.
            if (step.text.empty()) return "type wants the text to type";
            if (!IsUtf8(step.text)) return "type wants its text in UTF-8";
            rest = {};
            break;
        case ScriptStep::Kind::Key: {
            // The name is the whole rest of the line and not one word, so key names with a space,
            // such as "Left Shift", work.
            const std::string keyName(Trim(rest));
            step.key = SdlKeyNames::KeyFromName(keyName);
            if (keyName.empty() || step.key == 0) {
                return "unknown key '" + keyName + "' (SDL key names: Return, Backspace, Escape, Tab, Left, ...)";
            }
            rest = {};
            break;
        }
        case ScriptStep::Kind::Screenshot:
            step.text = std::string(NextWord(rest));
            // An empty name is allowed; Parse picks a free one, as only it knows the names in use.
            if (!step.text.empty() && !Script::IsScreenshotName(step.text)) {
                return "screenshot wants a plain file name ending in .png, such as menu.png";
            }
            break;
        default:
            break;
    }
    // Type and Key have emptied `rest` themselves, so this catches extra words after the other
    // steps, such as "3 quit now".
    if (!Trim(rest).empty()) return "unexpected '" + std::string(Trim(rest)) + "' at the end of the line";
    return {};
}

}  // namespace

bool Script::IsScreenshotName(std::string_view name) {
    // Five characters is the shortest possible name, one before ".png". Slashes fail the character
    // test below, so a name cannot lead into another folder.
    if (name.size() < 5 || name.size() > 100 || !name.ends_with(".png") || name.front() == '.') return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

Script::Result Script::Parse(std::string_view text) {
    Result result;
    int lineNumber = 0;
    std::map<std::string, int, std::less<>> screenshotLines;  // each name once, with its line
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Blank lines and "#" lines are counted too, so the number in a message matches the one an
        // editor shows.
        ++lineNumber;

        const std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        ScriptStep step;
        step.line = lineNumber;
        std::string error = ParseStep(trimmed, step);
        // Equal times are allowed, and such steps keep their order in the script.
        if (error.empty() && !result.steps.empty() && step.at < result.steps.back().at) {
            error = "this step's time comes before the step above it";
        }
        if (error.empty() && step.kind == ScriptStep::Kind::Screenshot) {
            // A second picture of the same name would silently replace the first.
            for (int n = 1; step.text.empty(); ++n) {
                const std::string name = "screenshot-" + std::to_string(n) + ".png";
                if (!screenshotLines.contains(name)) step.text = name;
            }
            if (const auto taken = screenshotLines.find(step.text); taken != screenshotLines.end()) {
                error = "the screenshot " + step.text + " is already taken on line " + std::to_string(taken->second);
            }
            screenshotLines.emplace(step.text, lineNumber);
        }
        // Steps already read are dropped, so a script with an error yields no steps.
        if (!error.empty()) return {{}, "line " + std::to_string(lineNumber) + ": " + error};
        result.steps.push_back(std::move(step));
    }
    return result;
}

}  // namespace wp
