/*
 * Turns a key of text, size, weight, wrap width, alignment and colour into pixels or a texture,
 * and hands the same result back while the key keeps being asked for. Get looks the key up and
 * calls Render on a miss; Render lays the text out, draws its lines into one block and, unless the
 * renderer is software, swaps the block for a texture. Get stamps entries with the frame counter
 * that EndFrame advances, and EndFrame drops those left unstamped too long.
 */
#include "platform/render/TextCache.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/TextLayout.h"

#include "core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>

namespace wp {

std::size_t TextCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string>()(key.text);
    const auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
    mix(static_cast<std::size_t>(key.pixelSize));
    mix(static_cast<std::size_t>(key.wrapWidth));
    // Each pair of weight and alignment gives its own number: bold with Right is 2 + 8 = 10, plain
    // with Center is 4.
    mix(static_cast<std::size_t>(key.bold) * 2 + static_cast<std::size_t>(key.align) * 4);
    mix(static_cast<std::size_t>(key.rgb));
    return hash;
}

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : _renderer(renderer), _fonts(fonts) {
    SDL_RendererInfo info{};
    _software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextCache::~TextCache() {
    for (auto& [key, entry] : _entries) Release(entry);
}

// Clearing the entry at the end leaves no stale pointers, so releasing it twice does nothing.
void TextCache::Release(Entry& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (entry.pixels) SDL_FreeSurface(entry.pixels);
    entry = {};
}

// The reference stays valid while other texts are added, but not past an EndFrame that erases the
// entry.
const TextCache::Entry& TextCache::Get(const Key& key) {
    auto it = _entries.find(key);
    if (it == _entries.end()) it = _entries.emplace(key, Render(key)).first;
    it->second.lastUsed = _frame;
    return it->second;
}

SDL_Texture* TextCache::TextureOf(const Entry& entry) {
    if (!entry.texture && entry.pixels) {
        entry.texture = SDL_CreateTextureFromSurface(_renderer, entry.pixels);
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    return entry.texture;
}

void TextCache::EndFrame(std::uint64_t keepFrames) {
    ++_frame;
    if (_frame % 60 != 0) return;
    for (auto it = _entries.begin(); it != _entries.end();) {
        // Checked only every 60th frame: with keepFrames at 600, a text last used in frame 10
        // survives frame 600 (590) and goes at 660 (650).
        if (_frame - it->second.lastUsed > keepFrames) {
            Release(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

TextCache::Entry TextCache::Render(const Key& key) {
    Entry entry;
    TTF_Font* font = _fonts.Get(key.pixelSize, key.bold);
    // Get stores this 0 x 0 entry too, and it does not count as a render.
    if (!font || key.text.empty()) return entry;
    ++_renders;

    const TextLayout layout(font, key.text, key.wrapWidth);
    if (layout.IsCut()) {
        Log::Error("TEXT__ a text of " + std::to_string(key.text.size()) + " bytes is larger than any screen; only " +
                   std::to_string(TextLayout::MAX_SIDE) + " pixels of it are drawn each way");
    }
    if (layout.Width() <= 0) return entry;
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, layout.Width(), layout.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return entry;
    const SDL_Color color{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                          static_cast<Uint8>(key.rgb), 255};
    // Clear pixels still carry the text's colour, so filtering a scaled or turned texture does not
    // pull in black at the edges.
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, color.r, color.g, color.b, 0));

    int y = 0;
    for (const TextLayout::Line& line : layout.Lines()) {
        if (!line.text.empty()) {
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.text.c_str(), color)) {
                int x = 0;
                // In a block 200 wide, a line of 120 starts at 40 centred and at 80 right-aligned.
                if (key.align == LineAlign::Center) x = (layout.Width() - line.width) / 2;
                if (key.align == LineAlign::Right) x = layout.Width() - line.width;
                // Copied as they are: blending onto the transparent block would darken the edges.
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
                SDL_Rect at{x, y, glyphs->w, glyphs->h};
                SDL_BlitSurface(glyphs, nullptr, block, &at);
                SDL_FreeSurface(glyphs);
            } else {
                Log::Error(std::string("TEXT__ cannot render: ") + TTF_GetError());
            }
        }
        // Empty lines advance too, which keeps blank lines in the block.
        y += layout.LineSkip();
    }
    entry.width = block->w;
    entry.height = block->h;
    entry.pixels = block;
    if (!_software) {
        // Nothing copies pixels behind this renderer: the texture alone holds the text.
        TextureOf(entry);
        SDL_FreeSurface(block);
        entry.pixels = nullptr;
    }
    return entry;
}

}  // namespace wp
