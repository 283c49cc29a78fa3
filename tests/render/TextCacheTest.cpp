/*
 * Counts how often TextCache renders a text, and checks which entries it keeps, in what form, and
 * how TextLayout breaks a string into lines. The cache tests each build a new cache on the
 * fixture's renderer and fonts, ask it for texts by key and read its render counter, so every
 * count starts from nothing. The layout test needs only a font and puts the broken lines together
 * again to compare them with the source.
 */
#include "platform/render/FontLibrary.h"
#include "render/FontTarget.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

namespace wp {
namespace {

class TextCacheTest : public test::FontTarget {};

TEST_F(TextCacheTest, RendersEachTextOnceUntilWhatDecidesItsPixelsChanges) {
    TextCache cache(target, *fonts);
    TextCache::Key key{"Թիմ 1 · Team 1", 24, false, 0, LineAlign::Left};
    const TextCache::Entry& first = cache.Get(key);
    ASSERT_NE(cache.TextureOf(first), nullptr);
    EXPECT_GT(first.width, 0);
    for (int frame = 0; frame < 5; ++frame) {
        cache.Get(key);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.RenderCount(), 1u);

    // The unary plus turns each lambda into a plain function pointer, giving the braced list one
    // element type; without it the loop would not compile. The changes pile up on the same key, so
    // every round asks for a combination not seen before.
    for (auto change : {+[](TextCache::Key& k) { k.text += "!"; }, +[](TextCache::Key& k) { k.pixelSize = 30; },
                        +[](TextCache::Key& k) { k.bold = true; }, +[](TextCache::Key& k) { k.wrapWidth = 50; },
                        +[](TextCache::Key& k) { k.align = LineAlign::Right; },
                        +[](TextCache::Key& k) { k.rgb = 0xFFC83D; }}) {
        const std::uint64_t before = cache.RenderCount();
        change(key);
        cache.Get(key);
        // The second request must be a hit, so the count grows by one and not by two.
        cache.Get(key);
        EXPECT_EQ(cache.RenderCount(), before + 1);
    }
}

TEST_F(TextCacheTest, ReleasesTextsNoLongerDrawn) {
    TextCache cache(target, *fonts);
    cache.Get({"old", 20, false, 0, LineAlign::Left});
    // "old" was asked for once and never again, while "kept" is asked for before every EndFrame,
    // so only "kept" may survive.
    for (int frame = 0; frame < 240; ++frame) {
        cache.Get({"kept", 20, false, 0, LineAlign::Left});
        cache.EndFrame(100);
    }
    EXPECT_EQ(cache.Size(), 1u);
    // Two renders are one for each text; a third would mean that "kept" had been dropped while in
    // use.
    cache.Get({"kept", 20, false, 0, LineAlign::Left});
    EXPECT_EQ(cache.RenderCount(), 2u);
}

TEST_F(TextCacheTest, BehindASoftwareRendererATextIsKeptOnceAsPixelsUntilATextureIsAsked) {
    TextCache cache(target, *fonts);
    const TextCache::Entry& entry = cache.Get({"Բառ word", 24, true, 0, LineAlign::Left});
    ASSERT_NE(entry.pixels, nullptr);
    EXPECT_EQ(entry.texture, nullptr);
    SDL_Texture* texture = cache.TextureOf(entry);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache.TextureOf(entry), texture);
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, entry.width);
    EXPECT_EQ(height, entry.height);
}

TEST_F(TextCacheTest, EmptyTextHasNoTexture) {
    TextCache cache(target, *fonts);
    const TextCache::Entry& entry = cache.Get({"", 20, false, 0, LineAlign::Left});
    EXPECT_EQ(cache.TextureOf(entry), nullptr);
    EXPECT_EQ(cache.RenderCount(), 0u);
}

TEST_F(TextCacheTest, LayoutWrapsBetweenWordsAndInsideOverlongWords) {
    TTF_Font* font = fonts->Get(20, false);
    ASSERT_NE(font, nullptr);
    const int width = 120;

    const TextLayout words(font, "Թիմերը հերթով են խաղում and pass the phone", width);
    EXPECT_GT(words.Lines().size(), 2u);
    std::string joined;
    for (const TextLayout::Line& line : words.Lines()) {
        EXPECT_LE(line.width, width) << line.text;
        EXPECT_FALSE(line.text.empty());
        joined += (joined.empty() ? "" : " ") + line.text;
    }
    EXPECT_EQ(joined, "Թիմերը հերթով են խաղում and pass the phone");

    const TextLayout longWord(font, "Հակակոնստիտուցիոնականություն", 60);
    EXPECT_GT(longWord.Lines().size(), 1u);
    // Joined without a separator, so a hyphen or a lost letter at a break inside the word would
    // show.
    std::string rejoined;
    for (const TextLayout::Line& line : longWord.Lines()) {
        EXPECT_LE(line.width, 60);
        rejoined += line.text;
    }
    EXPECT_EQ(rejoined, "Հակակոնստիտուցիոնականություն");

    const TextLayout feeds(font, "one\n\ntwo", 0);
    ASSERT_EQ(feeds.Lines().size(), 3u);
    EXPECT_EQ(feeds.Lines()[1].text, "");
    EXPECT_EQ(feeds.Height(), 3 * feeds.LineSkip());

    // Each of these letters takes two bytes in UTF-8, so three lines also prove that breaks fall
    // between letters and not between bytes.
    const TextLayout narrow(font, "աբգ", 1);
    EXPECT_EQ(narrow.Lines().size(), 3u) << "at least one letter per line, however narrow";
}

}  // namespace
}  // namespace wp
