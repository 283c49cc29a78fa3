#pragma once
// Test helper: resources held in memory by path, for files a test writes itself.

#include "core/ResourceLoader.h"

#include <map>
#include <string>

namespace wp::test {

class MemoryResources final : public ResourceLoader {
public:
    std::map<std::string, std::string, std::less<>> files;

    std::optional<std::string> LoadText(std::string_view path) const override {
        const auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace wp::test
