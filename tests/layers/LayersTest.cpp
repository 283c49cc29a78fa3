// The source tree keeps its layers: no folder includes a header of a library it does not
// depend on, and SDL stays inside src/platform/. A small planted tree shows that each kind of
// breach is caught.

#include "layers/LayerRules.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace wp {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(LayersTest, TheSourceTreeKeepsItsLayers) {
    const auto breaches = test::LayerBreaches(fs::path(WP_SOURCE_DIR) / "src");
    std::string all;
    for (const std::string& b : breaches) all += b + "\n";
    EXPECT_TRUE(breaches.empty()) << all;
}

TEST(LayersTest, PlantedBreachesAreNamed) {
    test::TempDir dir;
    const fs::path src = dir.Path() / "src";
    Write(src / "core/CMakeLists.txt", "wp_library(wp_core DEPS Threads::Threads)\n");
    Write(src / "core/Log.h", "#pragma once\n");
    Write(src / "model/CMakeLists.txt", "wp_library(wp_model DEPS wp_core)\n");
    Write(src / "model/Game.h", "#include \"core/Log.h\"\n#include \"round/Card.h\"\n");
    Write(src / "round/CMakeLists.txt", "wp_library(wp_round DEPS wp_model PkgConfig::SDL2)\n");
    Write(src / "round/Card.h", "#include \"model/Game.h\"\n#include \"core/Log.h\"\n#include <SDL.h>\n");
    Write(src / "platform/engine/CMakeLists.txt", "wp_library(wp_engine DEPS wp_core PkgConfig::SDL2)\n");
    Write(src / "platform/engine/Node.cpp", "#include <SDL.h>\n#include \"core/Log.h\"\n");

    const auto breaches = test::LayerBreaches(src);
    ASSERT_EQ(breaches.size(), 3u);
    std::string all;
    for (const std::string& b : breaches) all += b + "\n";
    EXPECT_NE(all.find("src/model/Game.h:2 includes round/Card.h of wp_round, which wp_model does not depend on"),
              std::string::npos) << all;
    EXPECT_NE(all.find("src/round/Card.h:3 includes SDL.h, which only src/platform/ may use"), std::string::npos) << all;
    EXPECT_NE(all.find("wp_round depends on PkgConfig::SDL2"), std::string::npos) << all;
}

}  // namespace
}  // namespace wp
