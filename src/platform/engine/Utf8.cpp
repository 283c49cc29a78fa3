/*
 * Decodes UTF-8 by hand to count, cut, clean and check text. Each public function walks from the
 * start of the text and steps by what SequenceLength returns; a 0 marks a bad byte, which counting
 * and cutting pass over as one unit, Sanitize replaces and IsValid rejects.
 */
#include "platform/engine/Utf8.h"

namespace wp::Utf8 {

namespace {

// The length of the valid sequence at `i`, or 0 when the bytes there are not valid UTF-8.
size_t SequenceLength(std::string_view s, size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        return 1;
    }
    size_t len = 0;
    unsigned cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size()) {
        return 0;
    }
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest value each length may encode, indexed by `len`, which catches overlong forms:
    // C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    static constexpr unsigned kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return len;
}

}  // namespace

int CountCodePoints(std::string_view text) {
    int n = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t len = SequenceLength(text, i);
        // Stepping one byte over bad input keeps the loop advancing.
        i += len ? len : 1;
        ++n;
    }
    return n;
}

size_t ByteOffset(std::string_view text, int index) {
    size_t i = 0;
    for (int n = 0; n < index && i < text.size(); ++n) {
        const size_t len = SequenceLength(text, i);
        i += len ? len : 1;
    }
    return i;
}

std::string Truncate(std::string_view text, int count) {
    // ByteOffset stops between sequences or at the end, so a valid character is never split.
    return std::string(text.substr(0, ByteOffset(text, count < 0 ? 0 : count)));
}

std::string Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t len = SequenceLength(text, i);
        if (len) {
            out.append(text.substr(i, len));
            i += len;
        } else {
            // One U+FFFD per bad byte: a text ending in a cut-off E2 82 gets two.
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

bool IsValid(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t len = SequenceLength(text, i);
        if (!len) {
            return false;
        }
        i += len;
    }
    return true;
}

}  // namespace wp::Utf8
