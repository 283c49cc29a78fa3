#pragma once
// The theme list's first-show animation, once per run of the app: the screen goes inert, the
// list slides in from the right while its gaps close up, scrolls to its end and back as a hint,
// and the rows appear one after another, three at a time.
//
// Screen data: attach it, switched off, to the list's node beside the ThemeItemsGenerator
// (which switches it on after each refresh); set the play button (its ButtonsPushAnim, or its
// button control, is switched off while the screen is inert), the back button, the scroll view
// and its content (holding a GridLayout).

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <memory>

namespace wp {

class Button;
class GridLayout;
class Node;
class ScrollView;

class ThemesChooseScreenAppearingAnimation : public Component {
public:
    static constexpr float _spacing = 500.0f;  // extra gap between columns while they close up
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float SPACING_SECONDS = 0.35f;
    static constexpr float HINT_WAIT_SECONDS = 0.36f;
    static constexpr float HINT_SECONDS = 0.6f;
    static constexpr float ROW_DELAY_SECONDS = 0.35f;

    // Whether the first-show animation has closed its gaps in this run.
    static inline bool _sAlreadyShown = false;

    Node* playButton = nullptr;
    Button* backButton = nullptr;
    ScrollView* scrollView = nullptr;
    Node* content = nullptr;

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<ThemesChooseScreenAppearingAnimation>(*this);
    }
    void RemapReferences(const CloneMap& map) override;

    // The delay of row `index`'s appearance: 0.35, 0.70, 1.05 s, then again from 0.35 s.
    static float RowDelay(int index);

    // The slide in and the scroll hint; gives the buttons back at its end.
    Routine Show();
    // Closes `_spacing` of the gaps over 0.35 s; at its end scrolling is back on.
    Routine ChangeSpacing();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    GridLayout* Grid() const;
    void SetPlayButtonLive(bool live);
    void SetBackButtonLive(bool live);
    void SetInert(bool inert);

    bool _running = false;    // the animation runs and may have to be undone
    Vec2 _setUpSpacing;       // the grid's spacing as set up
    Vec3 _restingPosition;    // the list's world position when still
};

}  // namespace wp
