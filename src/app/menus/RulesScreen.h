#pragma once
// The rules as screen data: a popup root with the veil, and the panel that slides up with its
// title, the close controls, the strip of pages (a picture and a text each, from the language
// pack) and the page indicators; HelpScreen and PageSwiper wired to them.

#include "app/menus/RulesPages.h"

#include <vector>

namespace wp {

class Button;
class Display;
class HelpScreen;
class Node;
class PageSwiper;
class ScreenTexts;

class RulesScreen {
public:
    // The elements the composition root and the tests reach.
    struct Parts {
        Node* root = nullptr;   // the rules' canvas (`_helpCanvas`), built hidden
        Node* veil = nullptr;
        Node* panel = nullptr;
        HelpScreen* help = nullptr;
        PageSwiper* swiper = nullptr;
        Node* viewport = nullptr;   // one page wide; the strip moves inside it
        std::vector<Node*> pages;
        Button* closeButton = nullptr;   // the main close control ("Got it")
        Button* cornerClose = nullptr;   // the corner cross, relayed by InvokeCloseBtnClick
    };

    // Builds the rules, hidden, on `canvas` with `pages`.
    static Parts Build(Node& canvas, const Display& display, const ScreenTexts& texts,
                       const std::vector<RulesPages::Page>& pages);
};

}  // namespace wp
