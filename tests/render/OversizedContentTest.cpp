// Content far larger than any screen: texts and pictures that once took minutes or gigabytes.

#include "core/ResourceLoader.h"
#include "platform/render/FontLibrary.h"
#include "render/FontTarget.h"
#include "platform/render/PictureLimits.h"
#include "platform/render/SoftwareCanvas.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextLayout.h"
#include "support/LogCapture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <map>
#include <memory>

namespace wp {
namespace {

class OversizedContentTest : public test::FontTarget {};

// Appends whole pieces, so a multi-byte letter is never split and the result may run a little past
// `bytes`. `piece` must not be empty, or the loop would not end.
std::string Repeat(const std::string& piece, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += piece;
    return text;
}

TEST_F(OversizedContentTest, ALongWordIsBrokenIntoAScreenfulOfLines) {
    TTF_Font* font = fonts->Get(24, false);
    // The piece is one letter of two UTF-8 bytes, so the word has 65,536 letters and offers no
    // space to wrap at.
    const std::string word = Repeat("\xD5\xA2", 128 * 1024);  // 128 KB without a space
    const TextLayout layout(font, word, 300);
    EXPECT_TRUE(layout.IsCut());
    EXPECT_LE(layout.Height(), TextLayout::MAX_SIDE);
    // The lower bound checks that the cut does not come too early: less than one line skip may be
    // left unused below MAX_SIDE.
    EXPECT_GT(layout.Height(), TextLayout::MAX_SIDE - layout.LineSkip());
    std::string shown;
    for (const TextLayout::Line& line : layout.Lines()) {
        EXPECT_LE(line.width, 300);
        EXPECT_FALSE(line.text.empty());
        // Joining the lines shows that breaking the word neither drops, repeats nor splits a
        // letter between them.
        shown += line.text;
    }
    EXPECT_EQ(shown, word.substr(0, shown.size())) << "the lines are the word's start, in order";

    // A text that fits is not cut.
    EXPECT_FALSE(TextLayout(font, Repeat("ab ", 600), 300).IsCut());
}

TEST_F(OversizedContentTest, AHugeScreenTextTakesNoMoreThanTheScreenCouldShow) {
    TextCache cache(target, *fonts);
    struct Case {
        const char* name;
        std::string text;
        int wrapWidth;
    };
    // The cases grow in different directions: wrapped words and the 8192 short lines in height,
    // the unwrapped text in width. Both sides of the entry are therefore checked against the
    // limit.
    const Case cases[] = {
        {"400 KB of words, wrapped", Repeat("Բառախաղ party ", 400 * 1024), 500},
        {"400 KB on one line", Repeat("Բառախաղ party ", 400 * 1024), 0},
        {"many short lines", Repeat("line\n", 40 * 1024), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        // The log is captured anew for each case, so the count below means one error line per text
        // and not one for the whole table.
        const TextCache::Entry& entry = cache.Get({c.text, 28, false, c.wrapWidth, LineAlign::Center});
        ASSERT_NE(cache.TextureOf(entry), nullptr);
        EXPECT_LE(entry.width, TextLayout::MAX_SIDE);
        EXPECT_LE(entry.height, TextLayout::MAX_SIDE);
        EXPECT_EQ(log.Count(LogLevel::Error, "larger than any screen"), 1) << log.Text();
    }
}

TEST(SoftwareCanvasRows, RowsPastTwoGigabytesAreReached) {
    // A surface of 2.4 GB of address space, of which only the touched pages take memory.
    constexpr int WIDTH = 1024;
    constexpr int HEIGHT = 600000;
    // Starting from size_t keeps the product out of int: 1024 * 4 * 600000 is 2,457,600,000, above
    // the 2,147,483,647 a 32-bit int can hold.
    constexpr std::size_t BYTES = std::size_t{WIDTH} * 4 * HEIGHT;
    void* pixels = mmap(nullptr, BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (pixels == MAP_FAILED) GTEST_SKIP() << "no address space for a 2.4 GB surface";
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormatFrom(pixels, WIDTH, HEIGHT, 32, WIDTH * 4, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(big, nullptr);
    SoftwareCanvas canvas(big);
    ASSERT_TRUE(canvas.IsUsable());
    const int y = HEIGHT - 3;  // y * pitch is far past INT_MAX
    canvas.Fill({5, y, 2, 1}, 0x123456, 255);
    // The row's address is worked out here in size_t, apart from the canvas, so that the check
    // does not depend on the arithmetic it tests.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels) +
                                                              static_cast<std::size_t>(y) * WIDTH * 4);
    EXPECT_EQ(row[5], 0xFF123456u);
    EXPECT_EQ(row[6], 0xFF123456u);
    // Fresh anonymous pages read as zero, so a zero here shows the two-pixel fill stopped after x
    // = 6.
    EXPECT_EQ(row[7], 0u);
    // The surface only borrows the mapping, so freeing it leaves the pixels alone. They are
    // unmapped separately, once nothing points at them.
    SDL_FreeSurface(big);
    munmap(pixels, BYTES);
}

// Pictures held in memory by path.
class MemoryPictures final : public ResourceLoader {
public:
    // The transparent std::less<> lets find take the string_view path without building a
    // std::string.
    std::map<std::string, std::string, std::less<>> files;
    std::optional<std::string> LoadText(std::string_view path) const override {
        const auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
};

// Each path adds 46 bytes, so 20000 of them make about 920,000. They all draw the same triangle,
// so the count changes the file's size and not the picture.
std::string Svg(int paths) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)";
    for (int i = 0; i < paths; ++i) svg += R"(<path d="M1 1 L60 3 L30 60 Z" fill="#c2410c"/>)";
    return svg + "</svg>";
}

std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end.
    png += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores numbers with the highest byte first, so the shifts run from 24 down to 0: 100000
    // becomes 00 01 86 A0.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>(v >> shift));
    return png + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

// The two refused pictures break different limits: the SVG is too long in bytes, while the PNG is
// a few dozen bytes that declare a huge width and height.
TEST_F(OversizedContentTest, APictureAboveTheLimitsIsRefusedUnreadWithOneLine) {
    MemoryPictures pictures;
    pictures.files["pictures/small.svg"] = Svg(3);
    pictures.files["pictures/huge.svg"] = Svg(20000);  // about a megabyte of paths
    pictures.files["pictures/wide.png"] = PngHeader(100000, 100000);
    ASSERT_GT(pictures.files["pictures/huge.svg"].size(), PictureLimits::MAX_BYTES);
    IMG_Init(IMG_INIT_PNG);
    SpriteCache cache(target, pictures);
    EXPECT_NE(cache.Get("pictures/small.svg", 64, 64).texture, nullptr);
    for (const char* path : {"pictures/huge.svg", "pictures/wide.png"}) {
        SCOPED_TRACE(path);
        test::LogCapture log;
        // The same path is asked for three times, as a screen would on successive frames. Each
        // call must give no texture, yet only the first may log.
        for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(cache.Get(path, 64, 64).texture, nullptr);
        EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u) << log.Text();
        EXPECT_TRUE(log.Has(LogLevel::Error, std::string("refused ") + path));
    }
    // Only small.svg counts as a load; the refused pictures add nothing, even after repeated
    // requests.
    EXPECT_EQ(cache.LoadCount(), 1u);
    IMG_Quit();
}

}  // namespace
}  // namespace wp
