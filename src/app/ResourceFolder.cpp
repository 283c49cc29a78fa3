/*
 * Checks a path by its form alone, then reads the whole file below the root as raw bytes. Refused
 * and missing paths both give nothing, while an empty file gives an empty string.
 */
#include "app/ResourceFolder.h"

#include "core/Log.h"

#include <fstream>
#include <iterator>

namespace wp {

ResourceFolder::ResourceFolder(std::filesystem::path root) : _root(std::move(root)) {}

std::optional<std::string> ResourceFolder::LoadText(std::string_view path) const {
    const std::filesystem::path relative(path);
    bool climbs = false;
    // Whole parts are compared, so "a..b" passes, while "pictures/../logo.svg" is refused though
    // it stays inside.
    for (const auto& part : relative) climbs = climbs || part == "..";
    if (path.empty() || relative.is_absolute() || relative.has_root_name() || climbs) {
        Log::Error("RESOURCE__ refused path = " + std::string(path));
        return std::nullopt;
    }
    std::ifstream in(_root / relative, std::ios::binary);
    if (!in) {
        Log::Error("RESOURCE__ missing = " + std::string(path));
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace wp
