#pragma once
// UTF-8 helpers of the content check: validation and a case fold for comparing words.

#include <string>
#include <string_view>

namespace wp::content {

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The code points of `text`; empty when it is not well-formed UTF-8.
std::u32string CodePoints(std::string_view text);
// The UTF-8 bytes of one code point.
std::string ToUtf8(char32_t cp);

// `text` trimmed of spaces and folded to lower case for Latin, Armenian and Cyrillic letters,
// so that "Ձուկ" and "ձուկ" count as the same word. Expects valid UTF-8.
std::string FoldWord(std::string_view text);

// The first piece of `text` (split at spaces and hyphens) that mixes letters of two scripts
// (Latin, Armenian, Cyrillic), such as an Armenian word typed with a Latin "o"; empty when none.
std::string MixedScriptPiece(std::string_view text);

}  // namespace wp::content
