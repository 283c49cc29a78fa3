/*
 * Decodes, checks and folds UTF-8 text by code point. Decode is the single judge of what is well
 * formed, and the public functions that read text step through it with a shared index; Encode
 * writes code points back. Each reader has its own answer to malformed input: false, an empty
 * result or the text unfolded.
 */
#include "Utf8.h"

#include <cstdint>
#include <vector>

namespace wp::content {
namespace {

// Decodes one code point at `i`, advancing `i`; returns -1 on a malformed sequence.
int32_t Decode(std::string_view s, size_t& i) {
    // Needs i < s.size(). On failure i stays where it was, so a caller must stop there or it would
    // loop forever.
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = 0;
    int32_t cp = 0;
    if (b0 < 0x80) { ++i; return b0; }
    // The high bits of the first byte give the length, the rest the top bits of the value. Bytes
    // 0x80 to 0xBF cannot start a sequence and end in the last branch.
    if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; }
    else return -1;
    if (i + len > s.size()) return -1;
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return -1;
        // Each further byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest value allowed for each length. It rejects overlong forms: C0 AF would decode to
    // 0x2F, which is below 0x80 and belongs in one byte.
    static constexpr int32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    i += len;
    return cp;
}

// Expects a valid code point and checks nothing. 0x410 gives 0xC0 | 0x10 = D0 and 0x80 | 0x10 =
// 90.
void Encode(int32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int32_t Lower(int32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 32;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;  // Latin-1 capitals
    if (cp >= 0x531 && cp <= 0x556) return cp + 0x30;            // Armenian capitals
    if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;            // Cyrillic capitals
    if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
    return cp;
}

// 1 Latin, 2 Armenian, 3 Cyrillic, 0 anything else.
int ScriptOf(int32_t cp) {
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7)) return 1;
    if (cp >= 0x531 && cp <= 0x587) return 2;
    if (cp >= 0x400 && cp <= 0x4FF) return 3;
    return 0;
}

}  // namespace

std::string MixedScriptPiece(std::string_view text) {
    size_t i = 0;
    size_t start = 0;
    int script = 0;
    bool mixed = false;
    // Runs one step past the end, where a made-up space closes the last piece through the same
    // branch as the others.
    while (i <= text.size()) {
        const size_t at = i;
        const int32_t cp = i < text.size() ? Decode(text, i) : ' ';
        if (i == at) ++i;  // past the end
        if (cp < 0) return {};
        if (cp == ' ' || cp == '-' || cp == 0x2013) {
            if (mixed) return std::string(text.substr(start, at - start));
            start = i;
            script = 0;
            continue;
        }
        const int s = ScriptOf(cp);
        // Digits, apostrophes and other neutral characters leave script alone, so a Latin letter,
        // a digit and a Cyrillic letter in one piece still count as mixed.
        if (s != 0 && script != 0 && s != script) mixed = true;
        if (s != 0) script = s;
    }
    return {};
}

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        if (Decode(text, i) < 0) return false;
    }
    return true;
}

std::string FoldWord(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const int32_t cp = Decode(text, i);
        // Malformed input comes back trimmed but otherwise unchanged, not half folded.
        if (cp < 0) return std::string(text);
        Encode(Lower(cp), out);
    }
    return out;
}

std::string ToUtf8(char32_t cp) {
    std::string out;
    Encode(static_cast<int32_t>(cp), out);
    return out;
}

std::u32string CodePoints(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const int32_t cp = Decode(text, i);
        // An empty result can mean empty or malformed text; IsValidUtf8 tells the two apart.
        if (cp < 0) return {};
        out.push_back(static_cast<char32_t>(cp));
    }
    return out;
}

}  // namespace wp::content
