#pragma once
// Breaks UTF-8 text into the lines it takes in one font: at line feeds, between words where a
// line would grow wider than the wrap width, and inside a word longer than the whole width.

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

    // The width of `text` on one line in `font`, in pixels.
    static int Measure(TTF_Font* font, std::string_view text);

private:
    void AddParagraph(std::string_view paragraph);
    void AddLongWord(std::string_view word, std::string& line);
    void Push(std::string line);

    TTF_Font* _font;
    int _wrapWidth;
    int _lineSkip;
    int _width = 0;
    std::vector<Line> _lines;
};

}  // namespace wp
