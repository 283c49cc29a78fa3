// The shipped effects are what the generator makes: a change to a sound in the generator that
// was not written out again (or a file edited by hand) fails here.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<char> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the generator into `folder` without a shell; its exit status.
int RunSfxgen(const fs::path& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(WP_SFXGEN, WP_SFXGEN, folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SfxGen, TheShippedEffectsAreTheGeneratorsOutput) {
    const fs::path made = fs::temp_directory_path() / ("wp_sfxgen_" + std::to_string(::getpid()));
    fs::create_directories(made);
    ASSERT_EQ(RunSfxgen(made), 0);
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(made)) {
        SCOPED_TRACE(entry.path().filename().string());
        const auto fresh = ReadAll(entry.path());
        const auto shipped = ReadAll(fs::path(WP_RESOURCES_DIR) / "sounds" / entry.path().filename());
        ASSERT_EQ(fresh.size(), shipped.size());
        ASSERT_GT(fresh.size(), 44u);
        // The 44-byte header exactly; the 16-bit samples within a step or two, since another
        // maths library may round a sine differently.
        EXPECT_TRUE(std::equal(fresh.begin(), fresh.begin() + 44, shipped.begin()));
        int worst = 0;
        for (size_t i = 44; i + 1 < fresh.size(); i += 2) {
            const auto sample = [](const std::vector<char>& v, size_t at) {
                return static_cast<int16_t>(static_cast<uint8_t>(v[at]) | (static_cast<uint8_t>(v[at + 1]) << 8));
            };
            worst = std::max(worst, std::abs(sample(fresh, i) - sample(shipped, i)));
        }
        EXPECT_LE(worst, 2);
        ++compared;
    }
    EXPECT_EQ(compared, 11);
    fs::remove_all(made);
}

}  // namespace
