#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace wp {
namespace {

// The number of bytes taken by the first `codePoints` code points of UTF-8 `text`.
std::size_t BytesOfCodePoints(std::string_view text, std::size_t codePoints) {
    std::size_t at = 0;
    while (at < text.size() && codePoints > 0) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
        --codePoints;
    }
    return at;
}

// Code points measured at once when breaking a long word; doubled while a whole window fits.
constexpr std::size_t FIRST_WINDOW = 64;

}  // namespace

int TextLayout::Measure(TTF_Font* font, std::string_view text) {
    if (text.empty()) return 0;
    int width = 0;
    int height = 0;
    const std::string copy(text);
    TTF_SizeUTF8(font, copy.c_str(), &width, &height);
    return width;
}

TextLayout::TextLayout(TTF_Font* font, std::string_view text, int wrapWidth)
    : _font(font),
      _wrapWidth(wrapWidth > 0 ? std::min(wrapWidth, MAX_SIDE) : 0),
      _lineSkip(std::max(1, TTF_FontLineSkip(font))),
      _maxLines(std::max(1, MAX_SIDE / _lineSkip)) {
    if (text.size() > MAX_BYTES) {
        // Cut before the code point that the limit falls into.
        std::size_t end = MAX_BYTES;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text = text.substr(0, end);
        _cut = true;
    }
    while (!IsFull()) {
        const std::size_t feed = text.find('\n');
        AddParagraph(text.substr(0, feed));
        if (feed == std::string_view::npos) return;
        text.remove_prefix(feed + 1);
    }
    _cut = true;
}

std::size_t TextLayout::FittingBytes(std::string_view text, int width) const {
    // Only a window of the text is measured, doubled while all of it fits, so each call costs
    // about as much as the line it finds rather than the whole rest of the text.
    for (std::size_t window = FIRST_WINDOW;; window *= 2) {
        const std::size_t windowBytes = BytesOfCodePoints(text, window);
        const std::string piece(text.substr(0, windowBytes));
        int extent = 0;
        int count = 0;
        TTF_MeasureUTF8(_font, piece.c_str(), width, &extent, &count);
        if (static_cast<std::size_t>(count) < window || windowBytes == text.size()) {
            // At least one code point per line, however narrow the width.
            return BytesOfCodePoints(text, static_cast<std::size_t>(std::max(count, 1)));
        }
    }
}

void TextLayout::AddParagraph(std::string_view paragraph) {
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    const int width = Measure(_font, paragraph);
    if (_wrapWidth <= 0 && width > MAX_SIDE) {
        // An unwrapped line is cut where it leaves the widest block.
        _cut = true;
        Push(std::string(paragraph.substr(0, FittingBytes(paragraph, MAX_SIDE))));
        return;
    }
    if (_wrapWidth <= 0 || width <= _wrapWidth) {
        Push(std::string(paragraph));
        return;
    }
    std::string line;
    std::size_t start = 0;
    while (start <= paragraph.size() && !IsFull()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        const std::string_view word = paragraph.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;

        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (Measure(_font, candidate) <= _wrapWidth) {
            line = std::move(candidate);
        } else if (Measure(_font, word) <= _wrapWidth) {
            Push(std::move(line));
            line = std::string(word);
        } else {
            if (!line.empty()) Push(std::move(line));
            line.clear();
            AddLongWord(word, line);
        }
    }
    Push(std::move(line));
}

void TextLayout::AddLongWord(std::string_view word, std::string& line) {
    while (!word.empty() && !IsFull()) {
        const std::size_t bytes = FittingBytes(word, _wrapWidth);
        if (bytes >= word.size()) {
            line = std::string(word);
            return;
        }
        Push(std::string(word.substr(0, bytes)));
        word.remove_prefix(bytes);
    }
}

void TextLayout::Push(std::string line) {
    if (IsFull()) {
        _cut = true;
        return;
    }
    const int width = Measure(_font, line);
    _width = std::max(_width, width);
    _lines.push_back({std::move(line), width});
}

}  // namespace wp
