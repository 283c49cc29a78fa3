#pragma once
// Gives a group of labels one font size, so that a card's words look even: the largest size at
// which every label fits its rectangle on one line, as long as that size stays readable. A
// label that would need a smaller size wraps onto two lines instead, and the group keeps the
// largest size at which the others stay on one line and the wrapped ones fit; only a label
// that cannot wrap so (too few words, or too long for two lines) brings it below the readable
// size.

#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace wp {

class Text;

class TextGroupFitter : public Component {
public:
    // The smallest share of the full size the group shrinks to before a label wraps.
    static constexpr float MIN_SCALE = 0.7f;
    // The smallest share at all, for a label too long for two lines at MIN_SCALE.
    static constexpr float FLOOR_SCALE = 0.45f;
    // Lines a wrapped label may take.
    static constexpr int MAX_LINES = 2;

    // Fits `texts` (labels of the same full size `fontSize`, in their own rectangles); a label
    // wraps only when it has `wrapFromWords` words or more (3 for "2. word", whose number
    // would stand alone on a line).
    TextGroupFitter(float fontSize, std::vector<Text*> texts, int wrapFromWords = 2)
        : _fontSize(fontSize), _texts(std::move(texts)), _wrapFromWords(wrapFromWords) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TextGroupFitter>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // The full font size.
    float FullFontSize() const { return _fontSize; }
    // The labels of the group.
    const std::vector<Text*>& Texts() const { return _texts; }

protected:
    // Refits in the layout pass whenever a label's text or width changed.
    void OnLayout() override;

private:
    float Width(const Text& text, std::string_view utf8, float size) const;
    float LineHeight(const Text& text, float size) const;
    // The largest share of the full size at which `text` fits `width` on one line.
    float OneLineScale(const Text& text, float width) const;
    // Whether `text` has enough words to wrap.
    bool Breakable(const Text& text) const;
    // The lines `text` takes at `size` wrapped at `width`, as the renderer breaks them.
    int LinesAt(const Text& text, float size, float width) const;
    void Fit();

    float _fontSize;
    std::vector<Text*> _texts;
    int _wrapFromWords;
    std::vector<std::string> _fittedTexts;
    std::vector<float> _fittedWidths;
};

}  // namespace wp
