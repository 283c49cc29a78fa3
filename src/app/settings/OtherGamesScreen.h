#pragma once
// The other-games showcase as screen data: a scrolling list of the maker's games (icon, name,
// age rating, description, more-information button) under a top panel with the title and the
// back button, each on its own canvas, wired to an InitGameInfo.
//
// Sizes are in layout units of the 1080 x 1920 reference canvas: names 56 units bold, texts of
// 40 units and more, every control at least 150 units high; the content keeps inside the
// display's safe area.

namespace wp {

class Button;
class InitGameInfo;
class Node;
class ScrollView;
struct ScreenContext;

class OtherGamesScreen {
public:
    static constexpr float TOP_PANEL_HEIGHT = 300.0f;

    // The elements a caller (the composition root, tests) reaches after the build.
    struct Parts {
        Node* canvas = nullptr;    // the showcase screen; inactive until opened
        Node* topPanel = nullptr;  // its own canvas, shown with the showcase
        InitGameInfo* showcase = nullptr;
        Node* content = nullptr;   // the list's entries, in order
        ScrollView* scroll = nullptr;
        Button* backButton = nullptr;
    };

    // Builds the showcase, inactive, under two new canvases of `context`'s scene.
    static Parts Build(const ScreenContext& context);
};

}  // namespace wp
