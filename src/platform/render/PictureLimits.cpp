#include "platform/render/PictureLimits.h"

#include <cstdint>

namespace wp {
namespace {

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

std::string PictureLimits::Check(std::string_view bytes) {
    if (bytes.size() > MAX_BYTES) {
        return "the file takes " + std::to_string(bytes.size()) + " bytes, more than the " +
               std::to_string(MAX_BYTES) + " a picture may";
    }
    // A PNG declares its size in its first chunk (IHDR), right after the signature.
    constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
    if (bytes.starts_with(PNG_SIGNATURE)) {
        if (bytes.size() < 24) return "the PNG header is cut short";
        const std::uint32_t width = BigEndian32(bytes, 16);
        const std::uint32_t height = BigEndian32(bytes, 20);
        if (width > MAX_SIDE || height > MAX_SIDE) {
            return "the PNG is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
                   std::to_string(MAX_SIDE) + " on a side";
        }
    }
    return {};
}

}  // namespace wp
