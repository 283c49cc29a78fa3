/*
 * Finds one font size for a group of labels and decides which of them wrap. OnLayout compares each
 * label's text and width with those of the last fitting and calls Fit when something differs. Fit
 * first takes every label's one-line share of the full size; if the smallest is readable the whole
 * group uses it, otherwise short labels stay on one line and long ones are tried on two. All
 * measuring goes through Width and LineHeight, which fall back to estimates without a measurer.
 */
#include "ui/TextGroupFitter.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Text.h"
#include "platform/engine/TextMeasurer.h"
#include "platform/engine/Utf8.h"

#include <algorithm>
#include <cmath>

namespace wp {
namespace {

// Fonts come in whole pixel sizes, so a fitted size is checked and nudged down a few times.
constexpr int NUDGES = 6;
constexpr float NUDGE = 0.97f;
// The renderer breaks lines by pixels; a little room keeps a fitted label off the edge.
constexpr float ROOM = 0.98f;

}  // namespace

void TextGroupFitter::RemapReferences(const CloneMap& map) {
    for (Text*& text : _texts) map.Remap(text);
}

float TextGroupFitter::Width(const Text& text, std::string_view utf8, float size) const {
    if (const TextMeasurer* measurer = HasNode() ? GetScene().GetTextMeasurer() : nullptr)
        return measurer->Width(utf8, size, text.IsBold());
    // Ten characters at size 40 are taken as 220 units wide.
    return 0.55f * size * static_cast<float>(Utf8::CountCodePoints(utf8));  // as Text estimates
}

float TextGroupFitter::LineHeight(const Text& text, float size) const {
    if (const TextMeasurer* measurer = HasNode() ? GetScene().GetTextMeasurer() : nullptr)
        return measurer->LineHeight(size, text.IsBold());
    return 1.2f * size;
}

float TextGroupFitter::OneLineScale(const Text& text, float width) const {
    const float needed = Width(text, text.GetText(), _fontSize);
    if (needed <= width) return 1.0f;
    float scale = width / needed;
    // Width need not shrink in exact proportion to the size, so the computed share is measured
    // again and lowered at most NUDGES times.
    for (int i = 0; i < NUDGES && Width(text, text.GetText(), _fontSize * scale) > width; ++i) scale *= NUDGE;
    return scale;
}

bool TextGroupFitter::Breakable(const Text& text) const {
    const std::string_view all = text.GetText();
    int words = 0;
    for (std::size_t at = 0; at < all.size();) {
        // After the last word `find` returns npos; the clamp to the text's size then lets `at`
        // step past the end and finish the loop.
        const std::size_t end = std::min(all.find(' ', at), all.size());
        // Two spaces in a row leave an empty stretch between them, which adds no word.
        words += end > at;
        at = end + 1;
    }
    return words >= _wrapFromWords;
}

int TextGroupFitter::LinesAt(const Text& text, float size, float width) const {
    // Greedy breaking between words; a word wider than the line is broken inside and fills
    // whole lines.
    const std::string_view all = text.GetText();
    const float space = Width(text, " ", size);
    int lines = 1;
    float line = 0.0f;
    std::size_t at = 0;
    while (at <= all.size()) {
        const std::size_t end = std::min(all.find(' ', at), all.size());
        const std::string_view word = all.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;
        const float w = Width(text, word, size);
        const float joined = line > 0.0f ? line + space + w : w;
        if (joined <= width) {
            line = joined;
        } else if (w <= width) {
            ++lines;
            line = w;
        } else {
            if (line > 0.0f) ++lines;
            // At width 100, a word 250 wide starting on an empty line fills two lines and leaves
            // 50 on a third, where the next word may join it.
            const float full = std::floor(w / width);
            lines += static_cast<int>(full);
            line = w - full * width;
            if (line <= 0.0f) --lines;
        }
    }
    return lines;
}

void TextGroupFitter::OnLayout() {
    bool changed = _fittedTexts.size() != _texts.size();
    for (std::size_t i = 0; !changed && i < _texts.size(); ++i) {
        const Text* text = _texts[i];
        changed = !text || text->GetText() != _fittedTexts[i] || text->GetNode().Size().x != _fittedWidths[i];
    }
    if (changed) Fit();
}

void TextGroupFitter::Fit() {
    struct Label {
        Text* text;
        float width;
        float height;
        float oneLine;
    };
    std::vector<Label> labels;
    _fittedTexts.assign(_texts.size(), {});
    _fittedWidths.assign(_texts.size(), -1.0f);
    for (std::size_t i = 0; i < _texts.size(); ++i) {
        Text* text = _texts[i];
        if (!text) continue;
        // The text and width are noted even for a label skipped below, so an empty one does not
        // cause a refit in every layout pass.
        _fittedTexts[i] = text->GetText();
        const Vec2 size = text->GetNode().Size();
        _fittedWidths[i] = size.x;
        // A label with no text or no width has nothing to measure and must not pull the group's
        // size down.
        if (text->GetText().empty() || size.x <= 0.0f) continue;
        labels.push_back({text, size.x * ROOM, size.y, 0.0f});
    }
    for (Label& label : labels) label.oneLine = OneLineScale(*label.text, label.width);

    float scale = 1.0f;
    for (const Label& label : labels) scale = std::min(scale, label.oneLine);
    if (scale < MIN_SCALE) {
        // Those that would need less than the readable size wrap, the others keep to one line;
        // the group takes the largest size at which that holds, below the readable size only
        // for a label that two lines cannot hold.
        scale = 1.0f;
        // One-line shares of 0.9, 0.8 and 0.5 start the search at 0.8: the first two still fit on
        // one line there, and the third has to pass as a wrapped label.
        for (const Label& label : labels)
            if (label.oneLine >= MIN_SCALE) scale = std::min(scale, label.oneLine);
        const auto fits = [&](const Label& label, float s) {
            const float size = _fontSize * s;
            // A label passes on one line, or wrapped if it is too long for the readable size, has
            // enough words, takes no more than MAX_LINES and has the height for them.
            return label.oneLine >= s ||
                   (label.oneLine < MIN_SCALE && Breakable(*label.text) &&
                    LinesAt(*label.text, size, label.width) <= MAX_LINES &&
                    LineHeight(*label.text, size) * MAX_LINES <= label.height);
        };
        // The scale only goes down, so a label that kept to one line at an earlier size still does
        // at a later one.
        for (const Label& label : labels) {
            while (scale > FLOOR_SCALE && !fits(label, scale)) scale = std::max(FLOOR_SCALE, scale * NUDGE);
        }
    }
    for (const Label& label : labels) {
        label.text->SetFontSize(_fontSize * scale);
        // A label wraps only if the group's size is above its own one-line share; once the search
        // has sunk to that share, it stays on one line.
        label.text->SetWrap(label.oneLine < scale);
    }
    // Empty labels took no part in the fitting but still follow the group's size.
    for (Text* text : _texts) {
        if (text && text->GetText().empty()) {
            text->SetFontSize(_fontSize * scale);
            text->SetWrap(false);
        }
    }
}

}  // namespace wp
