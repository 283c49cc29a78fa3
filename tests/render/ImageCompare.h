#pragma once
// Compares rendered pictures: with a stored reference PNG within a small tolerance (rewriting
// the reference instead when WP_UPDATE_REFERENCE_IMAGES=1 is set), or two pictures pixel by pixel.

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace wp::test {

struct ImageDifference {
    bool sameSize = false;
    double differingShare = 1.0;  // share of pixels with a channel off by more than the tolerance
    int largestChannelDifference = 255;
    std::string message;          // what went wrong, for the test's output
};

// Compares `actual` with the PNG at `reference`: a pixel differs when one of its channels is
// off by more than `channelTolerance`.
ImageDifference CompareWithReference(SDL_Surface* actual, const std::filesystem::path& reference,
                                     int channelTolerance);

// The first pixel of two pictures of the same size and format where a channel differs by more
// than `channelTolerance` (0: any difference), described for the test's output; "" when none does.
std::string FirstDifference(const SDL_Surface* a, const SDL_Surface* b, int channelTolerance = 0);

// Whether the references are being regenerated (WP_UPDATE_REFERENCE_IMAGES=1).
bool UpdatingReferences();

}  // namespace wp::test
