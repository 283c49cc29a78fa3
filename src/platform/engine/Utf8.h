#pragma once
// UTF-8 helpers for text fields and labels: counting, cutting and cleaning by code points.

#include <string>
#include <string_view>

namespace wp::Utf8 {

// The number of code points in valid UTF-8 `text`.
int CountCodePoints(std::string_view text);
// The byte offset of code point `index` (the length when past the end).
size_t ByteOffset(std::string_view text, int index);
// The first `count` code points of `text`.
std::string Truncate(std::string_view text, int count);
// `text` with every invalid byte sequence replaced by U+FFFD (overlong forms, surrogates and
// values above U+10FFFF are invalid).
std::string Sanitize(std::string_view text);
// Whether `text` is valid UTF-8.
bool IsValid(std::string_view text);

}  // namespace wp::Utf8
