#pragma once
// Checks a pack's rules.json: four to six pages, each with an existing picture and a text.

#include <filesystem>

namespace wp::content {

class PictureCheck;
class ProblemList;

class RulesCheck {
public:
    static void Run(const std::filesystem::path& file, PictureCheck& pictures, ProblemList& problems);
};

}  // namespace wp::content
