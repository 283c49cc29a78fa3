#pragma once
// The folder that holds the running executable.

#include <filesystem>

namespace wp {

// The executable's folder, without a trailing separator; empty when the system cannot tell.
std::filesystem::path ExecutableDir();

}  // namespace wp
