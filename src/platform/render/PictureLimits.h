#pragma once
// The largest picture the game decodes: the bytes of its file and, for a raster picture, the
// pixels its header declares. Checked before SDL_image sees the file, so a huge or hostile
// picture costs a log line instead of minutes of parsing or gigabytes of pixels.

#include <cstddef>
#include <string>
#include <string_view>

namespace wp {

class PictureLimits {
public:
    // The largest picture file; the shipped pictures take a few kilobytes.
    static constexpr std::size_t MAX_BYTES = 512 * 1024;
    // The longest side of a raster picture, in pixels: the longest window side.
    static constexpr int MAX_SIDE = 4096;

    // Why the picture file `bytes` is refused; empty when it may be decoded.
    static std::string Check(std::string_view bytes);
};

}  // namespace wp
