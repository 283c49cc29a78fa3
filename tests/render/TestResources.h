#pragma once
// Test helpers of the render tests: SDL on the offscreen driver with a software renderer, the
// shipped fonts, and pictures read from a test folder.

#include "core/ResourceLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace wp::test {

// Reads pictures from one folder by relative path.
class FolderResources final : public ResourceLoader {
public:
    explicit FolderResources(std::filesystem::path root) : _root(std::move(root)) {}
    std::optional<std::string> LoadText(std::string_view path) const override {
        std::ifstream in(_root / std::filesystem::path(path), std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path _root;
};

}  // namespace wp::test
