#pragma once
// Test helper: the shipped fonts and a small software renderer to draw texts with, set up and
// torn down around each test.

#include "platform/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace wp::test {

class FontTarget : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        target = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(target, nullptr);
        fonts = std::make_unique<FontLibrary>(std::filesystem::path(WP_RESOURCES_DIR) / "fonts");
        ASSERT_TRUE(fonts->IsLoaded());
    }
    void TearDown() override {
        fonts.reset();
        SDL_DestroyRenderer(target);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* target = nullptr;
    std::unique_ptr<FontLibrary> fonts;
};

}  // namespace wp::test
