#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace wp {
namespace {

// The number of bytes taken by the first `codePoints` code points of UTF-8 `text`.
std::size_t BytesOfCodePoints(std::string_view text, int codePoints) {
    std::size_t at = 0;
    while (at < text.size() && codePoints > 0) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
        --codePoints;
    }
    return at;
}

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
    : _font(font), _wrapWidth(wrapWidth), _lineSkip(TTF_FontLineSkip(font)) {
    while (true) {
        const std::size_t feed = text.find('\n');
        AddParagraph(text.substr(0, feed));
        if (feed == std::string_view::npos) break;
        text.remove_prefix(feed + 1);
    }
}

void TextLayout::AddParagraph(std::string_view paragraph) {
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (_wrapWidth <= 0 || Measure(_font, paragraph) <= _wrapWidth) {
        Push(std::string(paragraph));
        return;
    }
    std::string line;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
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
    const std::string copy(word);
    std::string_view rest = copy;
    while (!rest.empty()) {
        int extent = 0;
        int count = 0;
        const std::string piece(rest);
        TTF_MeasureUTF8(_font, piece.c_str(), _wrapWidth, &extent, &count);
        // At least one code point per line, however narrow the width.
        const std::size_t bytes = BytesOfCodePoints(rest, std::max(count, 1));
        if (bytes >= rest.size()) {
            line = std::string(rest);
            return;
        }
        Push(std::string(rest.substr(0, bytes)));
        rest.remove_prefix(bytes);
    }
}

void TextLayout::Push(std::string line) {
    const int width = Measure(_font, line);
    _width = std::max(_width, width);
    _lines.push_back({std::move(line), width});
}

}  // namespace wp
