#pragma once
// The rules of the source tree's layers, read from the tree itself: every folder of src/ with a
// CMakeLists.txt is one library, which names the libraries it depends on; a file may include
// headers of its own library and of the libraries it reaches through those dependencies, and
// SDL's headers (and SDL as a dependency) belong to the folders under src/platform/ alone.

#include <filesystem>
#include <string>
#include <vector>

namespace wp::test {

// Every breach of the rules under `srcDir`, one line each ("src/round/Card.cpp:4 includes
// services/FirebaseManager.h of wp_services, which wp_round does not depend on").
std::vector<std::string> LayerBreaches(const std::filesystem::path& srcDir);

}  // namespace wp::test
