#pragma once
// Fits the team entry screen to displays narrower than its team rows: when the canvas is
// narrower than the first row (aspect under 1.0), the rows shrink to the canvas width / 1.14
// and restack downwards from the first row at 1.14 row heights, the scores panel narrows to
// them, the buttons panel moves up by a row and the play and add buttons shrink with the rows.
//
// Wiring: add it to the team entry screen's root and set the fields; the fitting runs once, at
// the end of the frame in which the screen is first shown (its layout has settled by then).
// Rows without size, or a canvas without width, leave the screen as it is.

#include "platform/engine/Component.h"

#include <memory>
#include <vector>

namespace wp {

class Node;

class ChooseTeamsLayoutAdjust : public Component {
public:
    static constexpr float _minAspectRatio = 1.0f;
    static constexpr float ROW_PITCH = 1.14f;            // row heights from one row to the next
    static constexpr float PLAY_BELOW_ADD_UNITS = 100.0f;  // the play button under the add button

    Node* _canvas = nullptr;
    std::vector<Node*> _teams;  // the team rows, from the top
    Node* _playButton = nullptr;
    Node* _addButton = nullptr;
    Node* _btnsPanel = nullptr;
    Node* _scoresPanel = nullptr;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ChooseTeamsLayoutAdjust>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // Fits the screen now, once; false while there is nothing to measure.
    bool Adjust();
    // Whether the fitting has run (whatever it decided).
    bool IsAdjusted() const { return _adjusted; }

protected:
    void OnEnable() override;

private:
    Routine AdjustAtEndOfFrame();

    bool _adjusted = false;
};

}  // namespace wp
