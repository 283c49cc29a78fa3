#pragma once
// Rendered texts kept as textures, so a text that did not change is never rendered again.
// Texts are rendered white and tinted when drawn, so a change of colour costs nothing; a change
// of the text, size, face, wrap width or alignment renders a new texture. Textures unused for
// a while are released.

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace wp {

class FontLibrary;

// How lines are placed against each other inside a wrapped text block.
enum class LineAlign { Left, Center, Right };

class TextCache {
public:
    // What decides a text's pixels.
    struct Key {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        int wrapWidth = 0;  // pixels; 0 = no wrapping
        LineAlign align = LineAlign::Left;
        friend bool operator==(const Key&, const Key&) = default;
    };
    // A rendered text: its texture (null for empty text) and size in pixels.
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The rendered text for `key`, rendering it on first use.
    const Entry& Get(const Key& key);
    // Ends one drawn frame: releases textures unused for `keepFrames` frames.
    void EndFrame(std::uint64_t keepFrames = 600);
    // How many texts were rendered so far (for benchmarks and tests of the cache).
    std::uint64_t RenderCount() const { return _renders; }
    // How many rendered texts are kept.
    std::size_t Size() const { return _entries.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    Entry Render(const Key& key);

    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    std::uint64_t _frame = 0;
    std::uint64_t _renders = 0;
};

}  // namespace wp
