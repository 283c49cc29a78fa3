#include "app/round/RoundScreen.h"

#include "app/Palette.h"
#include "app/content/ScreenTexts.h"
#include "app/round/ClosedCardStates.h"
#include "ui/FitInParent.h"
#include "ui/ScreenLayout.h"
#include "app/round/TimeUpBanner.h"
#include "app/round/TimerRing.h"
#include "app/round/FourthCardFace.h"
#include "platform/engine/CanvasGroup.h"
#include "ui/TextGroupFitter.h"
#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/Button.h"
#include "ui/ButtonsAnim.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "round/Card.h"
#include "round/CardsAnimations.h"
#include "round/ClosedCardSkin.h"
#include "round/GameplayController.h"
#include "round/Timer.h"
#include "round/WordGraphic.h"

#include <string>
#include <vector>

namespace wp {
namespace {

using namespace ScreenLayout;

// How far a held control sinks, in layout units, and how fast.
constexpr float PRESSED_SHIFT = 12.0f;
constexpr float PRESSED_SECONDS = 0.08f;
constexpr Color BACKGROUND = Palette::NIGHT;
constexpr Color INK = Palette::NIGHT;  // dark text on light faces
constexpr Color ROUND_BUTTON{1.0f, 1.0f, 1.0f, 0.14f};
constexpr Color PAUSE_FACE = Palette::GOLD;
constexpr Color PLAY_FACE = Palette::GREEN;
constexpr Color LOW_TIME{1.0f, 0.33f, 0.28f, 1.0f};
constexpr Color DIALOG_FACE = Palette::PAPER;
constexpr Color YES_FACE = Palette::RED;
// The time-up banner: a deep red that white bold text reads on at 6.4:1.
constexpr Color TIME_UP_FACE{0.72f, 0.10f, 0.12f, 1.0f};

// Card geometry: the face picture's 400 x 560 proportions; the cards under the top one peek
// out above it by CARD_PEEK each. On displays taller than that, the cards grow taller (the
// word rows with them) by up to CARD_STRETCH.
constexpr Vec2 CARD_SIZE{900.0f, 1260.0f};
constexpr float CARD_PEEK = 40.0f;
constexpr float CARD_STRETCH = 1.3f;
// The corners of the card face picture (40 of its 400 units of width). The faces are drawn as
// rounded rectangles of that shape rather than as the tinted picture: solid fills cost a
// fraction of a picture's blending in software drawing, where the stack is most of the screen.
constexpr float CARD_CORNER = CARD_SIZE.x * 40.0f / 400.0f;
constexpr float SECOND_SCALE = 0.95f;
constexpr float THIRD_SCALE = 0.90f;
constexpr float TOP_BAR = 300.0f;
constexpr float BOTTOM_BAR = 250.0f;
constexpr float WORD_GAP = 14.0f;
constexpr float CARD_HEADER = 190.0f;  // the icon's band above the words
constexpr float CARD_FOOTER = 50.0f;   // below the last word
constexpr float WORD_INSET = 30.0f;    // the label's margin inside its place
constexpr float TICK_WIDTH = 80.0f;    // the tick's room at the right of a place

// A card's rectangle in the stack: the stack's "Cards" rectangle, its top edge `peek` above
// the top card's. Cards turn and scale about the middle of their top edge, so a scaled card
// keeps peeking out by `peek` whatever the height the stack has grown to.
Node* CardNode(Node* cards, const std::string& name, float scale, float peek) {
    Node* node = Stretched(cards, name);
    node->SetPivot({0.5f, 1.0f});
    node->SetAnchoredPosition({0.0f, peek});
    node->SetLocalScale({scale, scale, 1.0f});
    return node;
}

Card& BuildCard(Node* cards, const std::string& name, float scale, float peek) {
    Node* node = CardNode(cards, name, scale, peek);
    Image& face = Paint(node, Color::White(), CARD_CORNER);

    Card& card = node->AddComponent<Card>();
    card._typeBgColor = &face;
    Image& icon = Paint(Placed(node, "TypeIcon", {1.0f, 1.0f}, {-44.0f, -44.0f}, {120.0f, 120.0f}), Color::White());
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    card._typeIcon = &icon;

    // The rows share the room under the header evenly, however tall the card has grown.
    Node* rows = Stretched(node, "Words");
    rows->SetSizeDelta({0.0f, -(CARD_HEADER + CARD_FOOTER - WORD_GAP)});
    rows->SetAnchoredPosition({0.0f, (CARD_FOOTER - WORD_GAP - CARD_HEADER) * 0.5f});
    std::vector<Text*> labels;
    const float share = 1.0f / static_cast<float>(RoundScreen::WORD_PLACES);
    for (int i = 0; i < RoundScreen::WORD_PLACES; ++i) {
        Node* place = rows->CreateChild("Word" + std::to_string(i + 1));
        const float top = 1.0f - share * static_cast<float>(i);
        place->SetAnchors({0.0f, top - share}, {1.0f, top});
        place->SetSizeDelta({-60.0f, -WORD_GAP});
        Paint(place, Color::White().WithAlpha(0.0f), 36.0f);

        Node* labelNode = Stretched(place, "Label");
        labelNode->SetSizeDelta({-(2.0f * WORD_INSET + TICK_WIDTH), 0.0f});
        labelNode->SetAnchoredPosition({-TICK_WIDTH * 0.5f, 0.0f});
        Text& label = labelNode->AddComponent<Text>();
        label.SetFontSize(RoundScreen::WORD_FONT_SIZE);
        label.SetBold(true);
        label.SetColor(Color::White());
        label.SetAlignment(Text::HAlign::Left, Text::VAlign::Middle);
        label.SetRaycastTarget(false);
        labels.push_back(&label);

        Node* tickNode = Placed(place, "Tick", {1.0f, 0.5f}, {-WORD_INSET * 0.5f, 0.0f}, {TICK_WIDTH, 120.0f});
        Text& tick = tickNode->AddComponent<Text>();
        tick.SetText("✔");
        tick.SetFontSize(RoundScreen::WORD_FONT_SIZE * 0.9f);
        tick.SetBold(true);
        tick.SetAlignment(Text::HAlign::Center, Text::VAlign::Middle);
        tick.SetRaycastTarget(false);
        tickNode->SetActive(false);

        WordGraphic& word = place->AddComponent<WordGraphic>();
        word._cardWord = &label;
        word._tick = &tick;
        word._bgColorImage = place->GetComponent<Image>();
        word._card = &card;
        card._words.push_back(&word);
    }
    // "2. word" does not wrap: the number would stand alone on the first line.
    node->AddComponent<TextGroupFitter>(RoundScreen::WORD_FONT_SIZE, std::move(labels), 3);

    Image& dark = Paint(Stretched(node, "Dark"), Color{0.0f, 0.0f, 0.0f, 0.0f}, CARD_CORNER);
    dark.SetRaycastTarget(false);
    card._topDarkBg = &dark;
    return card;
}

// The closed card on `node`, just under the top card: a plain cover (so nothing under the top
// card shows while the card turns), the face that turns away and the back that turns in. Its
// states play on the stack's node, so that opening can turn the top card itself in.
Node* BuildClosedCard(Node* node, Card& topCard, const ScreenTexts& texts, AnimationPlayer*& player) {
    Node* cards = node->Parent();
    Image& cover = Paint(Stretched(node, "Cover"), BACKGROUND, CARD_CORNER);
    Paint(Stretched(node, "Face"), Color::White(), CARD_CORNER);
    Node* backNode = Stretched(node, "Back");
    Image& back = Paint(backNode, Color::White());
    back.SetSprite("pictures/closed_card/default.svg");
    backNode->SetLocalScale({0.0f, 1.0f, 1.0f});
    // Why the card is hidden, printed on its back under the picture.
    Node* hint = Placed(backNode, "PausedHint", {0.5f, 0.0f}, {0.0f, 110.0f}, {CARD_SIZE.x - 160.0f, 80.0f});
    Label(hint, texts.Get("round.paused"), 48.0f, Color::White(), true);

    player = &cards->AddComponent<AnimationPlayer>();
    Image* topFace = topCard._typeBgColor;
    Image* coverImage = &cover;
    ClosedCardStates::AddTo(*player, node->Name(), topCard.GetNode().Name(), [topFace, coverImage] {
        coverImage->SetColor(RoundScreen::CoverColor(topFace->GetColor()));
        return topFace->GetColor();
    });
    ClosedCardSkin& skin = node->AddComponent<ClosedCardSkin>();
    skin._animation = player;
    skin._cardImage = &back;
    node->SetActive(false);
    return node;
}

Button& RoundButton(Node* parent, const std::string& name, Vec2 anchor, Vec2 offset, const char* glyph) {
    return MakeButton(parent, name, anchor, offset, {RoundScreen::CONTROL_SIZE, RoundScreen::CONTROL_SIZE},
                      ROUND_BUTTON, glyph, 76.0f, Color::White());
}

void BuildTimer(Node* topBar, const ScreenTexts& texts, RoundScreen::Parts& parts) {
    Node* node = Placed(topBar, "Timer", {0.5f, 1.0f}, {0.0f, -12.0f}, {276.0f, 276.0f});
    Timer& timer = node->AddComponent<Timer>();
    timer._lowTimerColor = LOW_TIME;
    timer._normalTimerColor = Color::White();

    // The ring image only holds the fill and colour the arc follows. It is switched off, so it
    // is not drawn and its change of fill on every frame does not ask for a new picture: the
    // screen is drawn again only when the arc's whole second or the number changes.
    Node* fill = Placed(node, "RingFill", {0.5f, 0.5f}, {0.0f, 0.0f}, {248.0f, 248.0f});
    Image& circle = Paint(fill, Color::White());
    circle.SetRadialFill(true);
    circle.SetRaycastTarget(false);
    circle.SetEnabled(false);
    timer._circle = &circle;
    TimerRing& ring = node->AddComponent<TimerRing>();
    ring._source = &circle;
    const auto ringImage = [node](const char* name) -> Image& {
        Image& image = Paint(Placed(node, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {268.0f, 268.0f}), Color::White());
        image.SetSprite("pictures/ui/timer_ring.svg");
        image.SetRaycastTarget(false);
        return image;
    };
    ring._track = &ringImage("RingTrack");
    ring._arc = &ringImage("RingArc");
    ring._arc->SetRadialFill(true);
    ring._track->SetColor(ring._spentColor);

    Node* number = Placed(node, "Number", {0.5f, 0.5f}, {0.0f, 18.0f}, {220.0f, 130.0f});
    timer._timerText = &Label(number, std::to_string(static_cast<int>(Timer::TOTAL_SECONDS)), 116.0f, Color::White(), true);
    Node* seconds = Placed(node, "Seconds", {0.5f, 0.5f}, {0.0f, -66.0f}, {200.0f, 52.0f});
    timer._timerSecondsText = &Label(seconds, texts.Get("round.seconds"), 44.0f, Color::White());
    parts.timer = &timer;
    parts.timerText = timer._timerText;
}

void BuildPauseControls(Node* bottomBar, const ScreenTexts& texts, RoundScreen::Parts& parts) {
    const Vec2 size{600.0f, 160.0f};
    Button& pause = MakeButton(bottomBar, "PauseButton", {0.5f, 0.5f}, {0.0f, 0.0f}, size, PAUSE_FACE,
                               "❚❚  " + texts.Get("round.pause"), 60.0f, INK);
    Button& play = MakeButton(bottomBar, "PlayButton", {0.5f, 0.5f}, {0.0f, 0.0f}, size, PLAY_FACE,
                              "▶  " + texts.Get("round.resume"), 60.0f, INK);
    play.GetNode().SetActive(false);
    parts.pauseButton = &pause;
    parts.playButton = &play;
}

Node* BuildWarningDialog(Node* root, const Display& display, const ScreenTexts& texts, RoundScreen::Parts& parts) {
    Node* dialog = Stretched(root, "WarningDialog");
    Paint(dialog, Color{0.0f, 0.0f, 0.0f, 0.66f});  // dims the round and swallows touches
    Node* safe = SafeArea(dialog, display);
    Node* panel = Placed(safe, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {940.0f, 640.0f});
    Paint(panel, DIALOG_FACE, 48.0f);
    Node* question = Placed(panel, "Question", {0.5f, 1.0f}, {0.0f, -50.0f}, {840.0f, 340.0f});
    Text& ask = question->AddComponent<Text>();
    ask.SetText(texts.Get("round.leave_question"));
    ask.SetFontSize(58.0f);
    ask.SetBold(true);
    ask.SetColor(INK);
    ask.SetWrap(true);
    ask.SetRaycastTarget(false);
    const Vec2 size{400.0f, 160.0f};
    parts.noButton = &MakeButton(panel, "NoButton", {0.0f, 0.0f}, {50.0f, 60.0f}, size, PLAY_FACE,
                                 texts.Get("round.leave_no"), 60.0f, INK);
    parts.yesButton = &MakeButton(panel, "YesButton", {1.0f, 0.0f}, {-50.0f, 60.0f}, size, YES_FACE,
                                  texts.Get("round.leave_yes"), 60.0f, Color::White());
    return dialog;
}

// The card stack between the bars: four cards, the closed card and the time-up moment.
// Comes after the countdown, which the banner follows.
void BuildStack(Node* safe, const ScreenTexts& texts, RoundScreen::Parts& parts) {
    // The stack fills the room between the bars, scaled down as a whole where that is short,
    // and grown taller where the display is tall.
    Node* stackArea = Stretched(safe, "StackArea");
    stackArea->SetSizeDelta({0.0f, -(TOP_BAR + BOTTOM_BAR)});
    stackArea->SetAnchoredPosition({0.0f, (BOTTOM_BAR - TOP_BAR) * 0.5f});
    const Vec2 margin{80.0f, 2.0f * CARD_PEEK + 20.0f};
    const Vec2 stackSize{CARD_SIZE.x + margin.x, CARD_SIZE.y + margin.y};
    Node* stack = Placed(stackArea, "Stack", {0.5f, 0.5f}, {0.0f, 0.0f}, stackSize);
    stack->AddComponent<FitInParent>(1.1f, CARD_STRETCH);  // a little larger on tall phones
    Node* cards = Stretched(stack, "Cards");
    cards->SetSizeDelta({-margin.x, -margin.y});
    cards->SetAnchoredPosition({0.0f, -CARD_PEEK});

    parts.fourthCard = CardNode(cards, "FourthCard", THIRD_SCALE, 2.0f * CARD_PEEK);
    Image& fourthFace = Paint(parts.fourthCard, BACKGROUND, CARD_CORNER);
    parts.cards[2] = &BuildCard(cards, "ThirdCard", THIRD_SCALE, 2.0f * CARD_PEEK);
    parts.cards[1] = &BuildCard(cards, "SecondCard", SECOND_SCALE, CARD_PEEK);
    // The closed card lies under the top card: opening, the top card turns in over its cover.
    Node* closedCard = CardNode(cards, "ClosedCard", 1.0f, 0.0f);
    parts.cards[0] = &BuildCard(cards, "TopCard", 1.0f, 0.0f);
    parts.closedCard = BuildClosedCard(closedCard, *parts.cards[0], texts, parts.closedCardPlayer);
    FourthCardFace& fourth = parts.fourthCard->AddComponent<FourthCardFace>();
    fourth._thirdCard = parts.cards[2];
    fourth._face = &fourthFace;
    fourth._shade = parts.cards[2]->alphaForCard[2];

    CardsAnimations& animations = cards->AddComponent<CardsAnimations>();
    animations._playableCard = &parts.cards[0]->GetNode();
    animations._nextCard1 = &parts.cards[1]->GetNode();
    animations._nextCard2 = &parts.cards[2]->GetNode();
    animations._nextCard3 = parts.fourthCard;
    parts.animations = &animations;
    for (Card* card : parts.cards) card->_cardsAnimController = &animations;

    // The time-up moment: the stack (with the cards peeking above it) dimmed, and the banner.
    Node* dimNode = Stretched(cards, "TimeUpDim");
    dimNode->SetSizeDelta({0.0f, 2.0f * CARD_PEEK});
    dimNode->SetAnchoredPosition({0.0f, CARD_PEEK});
    Image& dim = Paint(dimNode, Color{0.0f, 0.0f, 0.0f, 0.0f}, CARD_CORNER);
    dimNode->SetActive(false);
    Node* timeUp = Placed(cards, "TimeUp", {0.5f, 0.5f}, {0.0f, 0.0f}, {CARD_SIZE.x - 40.0f, 320.0f});
    Paint(timeUp, TIME_UP_FACE, 90.0f);
    Node* timeUpLabel = Stretched(timeUp, "Label");
    timeUpLabel->SetSizeDelta({-100.0f, -40.0f});
    Text& timeUpText = timeUpLabel->AddComponent<Text>();
    timeUpText.SetText(texts.Get("round.time_up"));
    timeUpText.SetBold(true);
    timeUpText.SetColor(Color::White());
    timeUpText.SetRaycastTarget(false);
    timeUpLabel->AddComponent<TextGroupFitter>(112.0f, std::vector<Text*>{&timeUpText});
    timeUp->SetActive(false);
    TimeUpBanner& banner = stack->AddComponent<TimeUpBanner>();
    banner._banner = timeUp;
    banner._dim = &dim;
    banner._timer = parts.timer;
    parts.timeUpBanner = timeUp;
    parts.timeUpMoment = &banner;
}

// Points the round components at the screen's elements and binds the buttons.
void Wire(RoundScreen::Parts& parts, Node* scoresScreen, Microphone* microphone) {
    Node* root = parts.root;
    Timer& timer = *parts.timer;
    timer._pauseButton = &parts.pauseButton->GetNode();
    timer._playButton = &parts.playButton->GetNode();
    timer._closeCardAnim = parts.closedCard;
    timer._playableCard = &parts.cards[0]->GetNode();

    GameplayController& controller = root->AddComponent<GameplayController>();
    controller._playableCard = parts.cards[0];
    controller._nextCard = parts.cards[1];
    controller._lastCard = parts.cards[2];
    controller._timer = &timer;
    controller._scoresScreen = scoresScreen;
    controller._gameplayObject = root;
    controller._warningDialog = parts.warningDialog;
    controller._leaveButton = parts.leaveButton;
    controller._yesButton = parts.yesButton;
    controller._microphone = microphone;
    timer._gameplayController = &controller;
    parts.animations->_gameplayController = &controller;
    parts.controller = &controller;

    GameplayController* c = &controller;
    Timer* t = &timer;
    // Every control sinks under the finger at once; the click itself is not delayed, the
    // countdown waits for nobody.
    for (Button* button : {parts.leaveButton, parts.rulesButton, parts.settingsButton, parts.pauseButton,
                           parts.playButton, parts.yesButton, parts.noButton}) {
        ButtonsAnim& feedback = button->GetNode().AddComponent<ButtonsAnim>();
        feedback.pressedShift = -PRESSED_SHIFT;
        feedback.transitionDuration = PRESSED_SECONDS;
    }
    parts.pauseButton->ClickEvent().Add([t] { t->PauseTimer(true); });
    parts.playButton->ClickEvent().Add([t] { t->PauseTimer(false); });
    parts.leaveButton->ClickEvent().Add([c] { c->LeaveButtonClicked(); });
    parts.yesButton->ClickEvent().Add([c] { c->YesButtonClickedFromDialog(); });
    parts.noButton->ClickEvent().Add([c] { c->NoButtonClickedFromDialog(); });
    parts.settingsButton->ClickEvent().Add([c] { c->SettingsButtonClicked(); });
    parts.rulesButton->ClickEvent().Add([c] { c->RulesButtonClicked(); });
}

}  // namespace

Color RoundScreen::CoverColor(Color face) { return {face.r * 0.55f, face.g * 0.55f, face.b * 0.55f, 1.0f}; }

RoundScreen::Parts RoundScreen::Build(Node& canvas, const Display& display, const ScreenTexts& texts,
                                      Node* scoresScreen, Microphone* microphone) {
    Parts parts;
    const auto [root, safe] = Screen(canvas, "RoundScreen", display, BACKGROUND);
    parts.root = root;

    Node* topBar = Band(safe, "TopBar", true, TOP_BAR);
    CanvasGroup& topControls = topBar->AddComponent<CanvasGroup>();
    parts.leaveButton = &RoundButton(topBar, "LeaveButton", {0.0f, 1.0f}, {40.0f, -40.0f}, "✕");
    parts.rulesButton = &RoundButton(topBar, "RulesButton", {1.0f, 1.0f}, {-220.0f, -40.0f}, "?");
    parts.settingsButton = &RoundButton(topBar, "SettingsButton", {1.0f, 1.0f}, {-40.0f, -40.0f}, "⚙");
    BuildTimer(topBar, texts, parts);

    BuildStack(safe, texts, parts);

    Node* bottomBar = Band(safe, "BottomBar", false, BOTTOM_BAR);
    CanvasGroup& bottomControls = bottomBar->AddComponent<CanvasGroup>();
    BuildPauseControls(bottomBar, texts, parts);
    parts.timeUpMoment->_controls = {&topControls, &bottomControls};

    parts.warningDialog = BuildWarningDialog(root, display, texts, parts);

    Wire(parts, scoresScreen, microphone);
    return parts;
}

}  // namespace wp
