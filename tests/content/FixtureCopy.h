#pragma once
// A scratch copy of the good fixture, with the files of one broken case laid over it, so that each
// broken case differs from a passing pack by exactly its fault.

#include <filesystem>
#include <string>

namespace wp::content::test {

class FixtureCopy {
public:
    // Copies data/good to a fresh folder of its own; `name` keeps parallel tests apart.
    explicit FixtureCopy(const std::string& name);
    ~FixtureCopy();
    FixtureCopy(const FixtureCopy&) = delete;
    FixtureCopy& operator=(const FixtureCopy&) = delete;

    // Lays the files of `caseDir` over the copy and deletes the paths its REMOVE file lists.
    void Apply(const std::filesystem::path& caseDir);

    const std::filesystem::path& Root() const { return _root; }
    std::filesystem::path Pack() const { return _root / "hy"; }

private:
    std::filesystem::path _root;
};

// The folder of the fixtures.
std::filesystem::path DataDir();

}  // namespace wp::content::test
