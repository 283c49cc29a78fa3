// The way into a match as a player sees it: the real game binary run headless on a script
// through the main menu, every rules page, theme selection, the description popup (a long and
// a short one) and team entry, in both languages on a 9:16 phone and on a tall notched one. The pictures
// are kept in build/screens/ for people to look at; the checks catch a blank or unchanged
// screen, a swipe that did not turn the page, and anything drawn into the notch or the home
// indicator's strip.

#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace wp {
namespace {

namespace fs = std::filesystem;

struct Shape {
    const char* name;
    int width, height;
    int top, bottom;  // safe-area insets in pixels
};

struct Shot {
    const char* language;
    Shape shape;
};

// A screenshot in 32-bit pixels.
class Picture {
public:
    explicit Picture(const fs::path& path) {
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        if (!loaded) return;
        _surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() {
        if (_surface) SDL_FreeSurface(_surface);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Loaded() const { return _surface != nullptr; }
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }
    Uint32 At(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch)[x];
    }
    // The number of colours seen on a grid of every other pixel.
    size_t Colours() const {
        std::set<Uint32> seen;
        for (int y = 0; y < Height(); y += 2) {
            for (int x = 0; x < Width(); x += 2) seen.insert(At(x, y));
        }
        return seen.size();
    }
    // Whether rows `from` to `to` (exclusive) hold one colour only.
    bool Plain(int from, int to) const {
        for (int y = from; y < to; ++y) {
            for (int x = 0; x < Width(); ++x) {
                if (At(x, y) != At(0, from)) return false;
            }
        }
        return true;
    }
    // The number of pixels that differ from `other`'s.
    int Differing(const Picture& other) const {
        int count = 0;
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < Width(); ++x) count += At(x, y) != other.At(x, y);
        }
        return count;
    }

private:
    SDL_Surface* _surface = nullptr;
};

class MenuScreensTest : public ::testing::TestWithParam<Shot> {
protected:
    // A window pixel for layout units (x from the left, y up from the bottom of the safe area).
    std::string At(float x, float yFromSafeBottom) const {
        const Shape& s = GetParam().shape;
        const float pixelsPerUnit = std::min(s.width / 1080.0f, s.height / 1920.0f);
        const int px = static_cast<int>(x * pixelsPerUnit);
        const int py = s.height - s.bottom - static_cast<int>(yFromSafeBottom * pixelsPerUnit);
        return std::to_string(px) + " " + std::to_string(py);
    }
    // The safe area's height in layout units.
    float SafeHeight() const {
        const Shape& s = GetParam().shape;
        const float pixelsPerUnit = std::min(s.width / 1080.0f, s.height / 1920.0f);
        return static_cast<float>(s.height - s.top - s.bottom) / pixelsPerUnit;
    }

    test::TempDir folder{"wordparty-menus-test-"};
};

const std::vector<std::string> kStates = {"menu",   "rules_1", "rules_2", "rules_3",          "rules_4",
                                          "rules_5", "themes", "description_long", "description_short", "teams"};

TEST_P(MenuScreensTest, TheRoadIntoAMatchLooksRightAndKeepsOutOfTheNotch) {
    const Shot& shot = GetParam();
    const Shape& s = shot.shape;
    const float h = SafeHeight();
    const std::string suffix = std::string("_") + shot.language + "_" + s.name + ".png";
    // Where the buttons and rows stand (the screen data's places, in layout units).
    const std::string play = At(540.0f, 0.36f * h);
    const std::string rules = At(285.0f, 175.0f);
    const std::string firstRow = At(500.0f, h * 0.5f + 380.0f);   // Basic: the long layout
    const std::string thirdRow = At(500.0f, h * 0.5f - 340.0f);   // Law: the short layout
    const std::string next = At(540.0f, 145.0f);                  // theme selection's play button
    const std::string swipe = At(860.0f, h * 0.5f) + " " + At(220.0f, h * 0.5f);
    std::ostringstream script;
    // Back first closes the suggestion of the maker's new game, which a first run shows.
    script << "1.5 key Escape\n"
           << "2.4 screenshot menu" << suffix << "\n"
           << "2.5 tap " << rules << "\n"
           << "3.8 screenshot rules_1" << suffix << "\n";
    float t = 3.9f;
    for (int page = 2; page <= 5; ++page, t += 1.0f) {
        script << t << " drag " << swipe << " 0.25\n" << t + 0.9f << " screenshot rules_" << page << suffix << "\n";
    }
    script << t << " key Escape\n"
           << t + 0.8f << " tap " << play << "\n"
           << t + 4.0f << " screenshot themes" << suffix << "\n"
           << t + 4.1f << " tap " << firstRow << "\n"
           << t + 4.8f << " screenshot description_long" << suffix << "\n"
           << t + 4.9f << " key Escape\n"
           << t + 5.8f << " tap " << thirdRow << "\n"
           << t + 6.5f << " screenshot description_short" << suffix << "\n"
           << t + 6.6f << " key Escape\n"
           << t + 7.4f << " tap " << next << "\n"
           << t + 8.2f << " screenshot teams" << suffix << "\n"
           << t + 8.3f << " quit\n";
    const fs::path scriptFile = folder.Path() / "road.txt";
    std::ofstream(scriptFile) << script.str();

    const fs::path shots = fs::path(WP_BINARY_DIR) / "screens";
    fs::create_directories(shots);
    for (const std::string& state : kStates) fs::remove(shots / (state + suffix));
    const fs::path binary = fs::path(WP_BINARY_DIR) / "wordparty";
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + binary.string() +
        "' --lang " + shot.language + " --size " + std::to_string(s.width) + "x" + std::to_string(s.height) +
        " --safe-area 0," + std::to_string(s.top) + ",0," + std::to_string(s.bottom) + " --data-dir '" +
        (folder.Path() / "data").string() + "' --script '" + scriptFile.string() + "' --screenshot-dir '" +
        shots.string() + "' > '" + (folder.Path() / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream out(folder.Path() / "out.txt");
    const std::string output((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

    std::vector<std::unique_ptr<Picture>> pictures;
    for (const std::string& state : kStates) {
        SCOPED_TRACE(state);
        pictures.push_back(std::make_unique<Picture>(shots / (state + suffix)));
        const Picture& picture = *pictures.back();
        ASSERT_TRUE(picture.Loaded()) << IMG_GetError() << "\n" << output;
        EXPECT_EQ(picture.Width(), s.width);
        EXPECT_EQ(picture.Height(), s.height);
        EXPECT_GT(picture.Colours(), 40u) << "a nearly blank screen";
        if (s.top > 0) {
            EXPECT_TRUE(picture.Plain(0, s.top)) << "something is drawn into the notch";
        }
        if (s.bottom > 0) {
            EXPECT_TRUE(picture.Plain(s.height - s.bottom, s.height)) << "something is drawn under the home indicator";
        }
    }
    // Every step of the road changed the screen: each swipe turned a page, each tap opened something.
    const int enough = s.width * s.height / 50;
    for (size_t i = 1; i < pictures.size(); ++i) {
        EXPECT_GT(pictures[i]->Differing(*pictures[i - 1]), enough) << kStates[i] << " looks like " << kStates[i - 1];
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, MenuScreensTest,
                         ::testing::Values(Shot{"hy", {"540x960", 540, 960, 0, 0}},
                                           Shot{"en", {"540x960", 540, 960, 0, 0}},
                                           Shot{"hy", {"1080x2340_notch", 1080, 2340, 130, 60}},
                                           Shot{"en", {"1080x2340_notch", 1080, 2340, 130, 60}}),
                         [](const auto& info) {
                             return std::string(info.param.language) + "_" +
                                    (info.param.shape.top > 0 ? "notch" : "plain");
                         });

}  // namespace
}  // namespace wp
