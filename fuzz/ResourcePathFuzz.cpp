// Resource paths named by the content (pictures, icons): a path taken as safe never climbs out.

#include "FuzzSupport.h"
#include "platform/base/FileResourceLoader.h"

#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view path = wp::fuzz::Text(data, size);
    if (!wp::FileResourceLoader::IsSafePath(path)) return 0;
    const std::filesystem::path joined = (std::filesystem::path("/root-of/resources") / std::string(path)).lexically_normal();
    const std::string text = joined.string();
    if (text.rfind("/root-of/resources", 0) != 0) std::abort();
    return 0;
}
