#pragma once
// Breaks UTF-8 text into the lines it takes in one font: at line feeds, between words where a
// line would grow wider than the wrap width, and inside a word longer than the whole width.
// No text takes more than the largest window could show: lines stop at MAX_SIDE pixels of
// width and of height, so a text of any length costs no more than a screenful to lay out and
// draw, and a long word is cut into lines in time linear in its length.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace wp {

class TextLayout {
public:
    struct Line {
        std::string text;
        int width = 0;  // pixels
    };

    // The widest and tallest a laid-out text may be, in pixels: the longest window side.
    static constexpr int MAX_SIDE = 4096;
    // The most bytes of a text that are laid out at all; what follows is dropped.
    static constexpr std::size_t MAX_BYTES = 256 * 1024;

    // Lays `text` out in `font`; `wrapWidth` <= 0 breaks only at line feeds.
    TextLayout(TTF_Font* font, std::string_view text, int wrapWidth);

    // The lines in order (at least one, possibly empty).
    const std::vector<Line>& Lines() const { return _lines; }
    // The widest line in pixels.
    int Width() const { return _width; }
    // The height of all lines in pixels.
    int Height() const { return _lineSkip * static_cast<int>(_lines.size()); }
    // The distance in pixels from one line's top to the next.
    int LineSkip() const { return _lineSkip; }
    // Whether part of the text was left out for being larger than MAX_SIDE or MAX_BYTES.
    bool IsCut() const { return _cut; }

    // The width of `text` on one line in `font`, in pixels.
    static int Measure(TTF_Font* font, std::string_view text);

private:
    void AddParagraph(std::string_view paragraph);
    void AddLongWord(std::string_view word, std::string& line);
    // The bytes of the longest start of `text` (one code point at least) within `width` pixels.
    std::size_t FittingBytes(std::string_view text, int width) const;
    void Push(std::string line);
    bool IsFull() const { return static_cast<int>(_lines.size()) >= _maxLines; }

    TTF_Font* _font;
    int _wrapWidth;
    int _lineSkip;
    int _maxLines;
    int _width = 0;
    bool _cut = false;
    std::vector<Line> _lines;
};

}  // namespace wp
