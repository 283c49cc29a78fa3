#pragma once
// Saves what a renderer has drawn so far in the current frame (before it is presented) as PNG.

#include <filesystem>

struct SDL_Renderer;
struct SDL_Surface;

namespace wp::Screenshot {

// The renderer's current picture as a new ARGB surface (the caller frees it), or null.
SDL_Surface* Capture(SDL_Renderer* renderer);

// Writes the renderer's current picture to `path` as PNG; returns whether it was written.
bool Save(SDL_Renderer* renderer, const std::filesystem::path& path);

}  // namespace wp::Screenshot
