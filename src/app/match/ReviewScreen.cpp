/*
 * Builds the review screen: a carousel of word cards above a player for the recorded round.
 * BuildCell makes one hidden card that the carousel takes as its template, and BuildPlayer makes
 * the slider row and stores its controls in Parts. Build places both between the title and the
 * accept button, then copies the player controls into the CardsRefactoringScreen component and
 * ties the button and slider events to it. Close and accept get no handler here.
 */
#include "app/match/ReviewScreen.h"

#include "app/content/ScreenTexts.h"
#include "app/match/MatchStyle.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Slider.h"
#include "platform/engine/Text.h"
#include "screens/CardsRefactoringCarouselView.h"
#include "screens/CardsRefactoringScreen.h"
#include "screens/PlayerCircle.h"
#include "screens/RefactoredCard.h"
#include "ui/FitInParent.h"
#include "ui/ScreenLayout.h"

#include <string>

namespace wp {
namespace {

using namespace ScreenLayout;
using namespace MatchStyle;

constexpr Vec2 CARD_SIZE{760.0f, 1000.0f};
constexpr float CARD_CORNER = 76.0f;
// Word slots repeat every 162 units, with tops at 150, 312, 474 and so on. A fifth ends at 948 and
// a sixth would end at 1110, so five is the most that a card 1000 units high can hold.
constexpr float WORD_TOP = 150.0f;
constexpr float WORD_ROW = 150.0f;
constexpr float WORD_GAP = 12.0f;
constexpr float PLAYER_ROW = 170.0f;
constexpr float CONTENT_TOP = 330.0f;
constexpr float BOTTOM_BAR = 270.0f;

// The cell template: the card face in the theme colour, the icon, the word controls and the
// shading of a card at the side.
Node* BuildCell(Node* carousel) {
    // The component's pointers are set to this cell's own children, so a child added or renamed
    // here must be matched with the fields of RefactoredCard.
    Node* cell = Placed(carousel, "CardCell", {0.5f, 0.5f}, {0.0f, 0.0f}, CARD_SIZE);
    Image& face = Paint(cell, Color::White(), CARD_CORNER);
    RefactoredCard& card = cell->AddComponent<RefactoredCard>();
    card._typeBgColor = &face;
    Image& icon = Paint(Placed(cell, "TypeIcon", {1.0f, 1.0f}, {-40.0f, -30.0f}, {100.0f, 100.0f}), Color::White());
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    card._typeIcon = &icon;
    for (int i = 0; i < ReviewScreen::WORD_SLOTS; ++i) {
        const float top = WORD_TOP + static_cast<float>(i) * (WORD_ROW + WORD_GAP);
        Node* slot = Placed(cell, "Word" + std::to_string(i + 1), {0.5f, 1.0f}, {0.0f, -top},
                            {CARD_SIZE.x - 60.0f, WORD_ROW});
        Paint(slot, Color::White().WithAlpha(0.0f), 34.0f);  // takes the touch
        Node* mark = Stretched(slot, "Mark");
        // Gives up touches so that they reach the slot beneath, which carries the Button.
        Paint(mark, Color::White(), 34.0f).SetRaycastTarget(false);
        Node* textNode = Stretched(mark, "Label");
        // Leaves 30 units free on the left and on the right of the word.
        textNode->SetSizeDelta({-60.0f, 0.0f});
        card._words.push_back(&Label(textNode, "", 66.0f, Color::White(), true, Text::HAlign::Left));
        // Text and button are added in the same pass, so one index means the same slot in both
        // lists.
        card._wordButtons.push_back(&slot->AddComponent<Button>());
    }
    // Over the words at the sides: shades them and keeps their words from a stray touch.
    Node* dark = Stretched(cell, "Dark");
    Paint(dark, Color{0.0f, 0.0f, 0.0f, 0.38f}, CARD_CORNER);
    card._darkImage = dark;
    // Hidden because it serves as the pattern handed to SetCellTemplate, not as a card of its own.
    cell->SetActive(false);
    return cell;
}

void BuildPlayer(Node* safe, const ScreenTexts& texts, ReviewScreen::Parts& parts) {
    Node* row = Placed(safe, "PlayerPanel", {0.5f, 0.0f}, {0.0f, BOTTOM_BAR + 20.0f}, {1000.0f, PLAYER_ROW});
    parts.playerPanel = row;
    parts.pauseButton = &IconButton(row, "PauseButton", {0.0f, 0.5f}, {0.0f, 0.0f}, "❚❚");
    // Stands exactly where the pause button does, so one of the two has to be hidden at a time.
    parts.playButton = &IconButton(row, "PlayButton", {0.0f, 0.5f}, {0.0f, 0.0f}, "▶");

    // Runs from 180 to 780 in the 1000 wide row: 30 units after the 150 wide button and 20 before
    // the 200 wide seconds text.
    Node* sliderNode = Placed(row, "Slider", {0.0f, 0.5f}, {180.0f, 0.0f}, {600.0f, PLAYER_ROW});
    Paint(sliderNode, Color::White().WithAlpha(0.0f));  // the whole row height takes the finger
    Node* track = Placed(sliderNode, "Track", {0.5f, 0.5f}, {0.0f, 10.0f}, {600.0f, 18.0f});
    Paint(track, ROUND_BUTTON, 9.0f).SetRaycastTarget(false);
    Node* fill = Placed(track, "Fill", {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 18.0f});
    // Both anchors lie at the left edge and span the track's height. With the zero size delta
    // below, the bar is as tall as the track and has no width at the start.
    fill->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    fill->SetSizeDelta({0.0f, 0.0f});
    Paint(fill, GOLD, 9.0f).SetRaycastTarget(false);
    Node* handle = Placed(track, "Handle", {0.0f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
    // Centres the handle on its position, so half of it may reach past the end of the track.
    handle->SetPivot({0.5f, 0.5f});
    Paint(handle, GOLD, 32.0f).SetRaycastTarget(false);
    Slider& slider = sliderNode->AddComponent<Slider>();
    slider.SetFillRect(fill);
    slider.SetHandleRect(handle);
    parts.slider = &slider;

    // The progress line under the track: its knob marks the end of the segments played.
    Node* line = Placed(sliderNode, "ProgressLine", {0.5f, 0.5f}, {0.0f, -44.0f}, {600.0f, 6.0f});
    Paint(line, MUTED.WithAlpha(0.5f), 3.0f).SetRaycastTarget(false);
    Node* knob = Placed(line, "Knob", {0.0f, 0.5f}, {0.0f, 0.0f}, {30.0f, 30.0f});
    knob->SetPivot({0.5f, 0.5f});
    Paint(knob, MUTED, 15.0f);
    // The knob's component needs the line it belongs to, the same node that is its parent.
    knob->AddComponent<PlayerCircle>()._progressLine = line;
    parts.progressLine = line;
    parts.knob = knob;

    Node* seconds = Placed(row, "Seconds", {1.0f, 0.5f}, {0.0f, 0.0f}, {200.0f, 120.0f});
    parts.secondsText = &Label(seconds, "-0.0", 58.0f, Color::White(), true, Text::HAlign::Right);

    // Over the row until it is pressed: the player's first start.
    parts.listenButton = &MakeButton(row, "ListenButton", {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, PLAYER_ROW},
                                     VIOLET, "▶  " + texts.Get("review.listen"), 60.0f, Color::White());
}

}  // namespace

ReviewScreen::Parts ReviewScreen::Build(Node& canvas, const Display& display, const ScreenTexts& texts) {
    Parts parts;
    const auto [root, safe] = Screen(canvas, "ReviewScreen", display, BACKGROUND);
    parts.root = root;

    parts.closeButton = &IconButton(safe, "CloseButton", {0.0f, 1.0f}, {40.0f, -40.0f}, "←");
    Title(safe, texts.Get("review.title"));
    Node* hintNode = Placed(safe, "Hint", {0.5f, 1.0f}, {0.0f, -200.0f}, {960.0f, 120.0f});
    Label(hintNode, texts.Get("review.hint"), 48.0f, MUTED).SetWrap(true);

    // The cards between the hint and the player, scaled down as a whole where that is short.
    Node* area = Stretched(safe, "CardsArea");
    // Takes 330 units off for the title and hint and 490 for the player and the button, 820 in
    // total. The shift of 80 units up on the next line puts these margins on the right sides: 410
    // - 80 = 330 above and 410 + 80 = 490 below.
    area->SetSizeDelta({0.0f, -(CONTENT_TOP + BOTTOM_BAR + PLAYER_ROW + 50.0f)});
    area->SetAnchoredPosition({0.0f, (BOTTOM_BAR + PLAYER_ROW + 50.0f - CONTENT_TOP) * 0.5f});
    // As wide as a card and a half of the neighbours, so that on tall phones the cards grow.
    Node* carouselNode = Placed(area, "Carousel", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, CARD_SIZE.y});
    carouselNode->AddComponent<FitInParent>(1.2f);
    Paint(carouselNode, Color::White().WithAlpha(0.0f));  // drags start anywhere on it
    Node* cell = BuildCell(carouselNode);
    CardsRefactoringCarouselView& carousel = carouselNode->AddComponent<CardsRefactoringCarouselView>();
    carousel.SetCellTemplate(cell);
    carousel.SetCellSpacing(CELL_SPACING);
    parts.carousel = &carousel;
    parts.cellTemplate = cell;

    // Must run before the component is filled below, because it sets the slider, buttons, knob and
    // texts that are copied from Parts.
    BuildPlayer(safe, texts, parts);
    parts.acceptButton = &MakeButton(safe, "AcceptButton", {0.5f, 0.0f}, {0.0f, 60.0f}, {820.0f, 180.0f}, GOLD,
                                     "✓  " + texts.Get("review.accept"), 70.0f, INK);

    // Sits on the screen's root rather than on the player row, so hiding the row leaves the
    // component's own node active.
    CardsRefactoringScreen& player = root->AddComponent<CardsRefactoringScreen>();
    player._playerSlider = parts.slider;
    player._secondsText = parts.secondsText;
    player._playButton = parts.playButton;
    player._pauseButton = parts.pauseButton;
    player._listenToRecordButton = parts.listenButton;
    player._circle = parts.knob;
    player._progressLine = parts.progressLine;
    player._playerPanel = parts.playerPanel;
    parts.player = &player;

    // The handlers capture plain pointers by value, since the local variables of this function are
    // gone by the time a button is pressed.
    CardsRefactoringScreen* p = &player;
    Button* listen = parts.listenButton;
    parts.listenButton->ClickEvent().Add([p, listen] {
        // The button covers the whole player row, so it is hidden first to uncover the controls;
        // the playback calls follow.
        listen->GetNode().SetActive(false);
        p->PlayRecordings();
        p->ListenRecordBtnClicked();
    });
    parts.pauseButton->ClickEvent().Add([p] { p->PauseRecording(); });
    parts.playButton->ClickEvent().Add([p] { p->ResumeRecording(); });
    // The new value is dropped because ValueChanged takes no argument; the component has its own
    // pointer to the slider.
    parts.slider->ValueChangedEvent().Add([p](float) { p->ValueChanged(); });
    return parts;
}

}  // namespace wp
