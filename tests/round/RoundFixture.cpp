/*
 * Builds a complete round screen in memory over fake services and moves it forward in fixed frames
 * for the tests. The constructor points the shared model services, the log and the recording
 * settings at the fixture, then creates the nodes and wires the timer, cards, animations and
 * controller together; the destructor puts the services back. A test sets up a game with NewMatch,
 * opens it with StartRound and then advances time with Step, on which the other waiting helpers
 * are built. The fakes record the loads, captures and log lines that the round causes, and the
 * tests compare these with what they expect.
 */
#include "round/RoundFixture.h"

#include "audio/SfxPlayers.h"
#include "model/Team.h"
#include "model/Word.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "round/Card.h"
#include "round/CardsAnimations.h"
#include "round/ClosedCardSkin.h"
#include "round/GameplayController.h"
#include "round/Timer.h"
#include "round/WordGraphic.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace wp::roundtest {

std::optional<std::string> FakeCards::LoadText(std::string_view path) const {
    // Recorded before the lookup, so that files which turn out missing or broken are in the list
    // too.
    loaded.emplace_back(path);
    // An override may hold nullopt, which is passed on as a missing file and differs from an empty
    // text.
    if (auto it = overrides.find(path); it != overrides.end()) return it->second;
    // "Cards/law/7" -> "law7a\nlaw7b\nlaw7c\nlaw7d\nlaw7e"
    const std::string_view rest = path.substr(std::string_view("Cards/").size());
    // Expects the form "Cards/type/number"; the two parts around the slash are joined into the
    // stem of the words.
    const std::size_t slash = rest.find('/');
    const std::string stem = std::string(rest.substr(0, slash)) + std::string(rest.substr(slash + 1));
    std::string text;
    // The line break goes before each word except the first, so the text has no blank last line.
    for (char c = 'a'; c <= 'e'; ++c) text += (c == 'a' ? "" : "\n") + stem + c;
    return text;
}

std::shared_ptr<AudioClip> FakeMicrophone::StartCapture(const std::string& deviceName, double seconds, int rate,
                                                        bool loop) {
    started.push_back(deviceName);
    // Mono 16-bit sound with room for the whole requested time: 60 s at a rate of 44100 is
    // 2,646,000 frames. The caller and `current` share the clip, so what Hear appends is what the
    // round holds.
    current = std::make_shared<AudioClip>(rate, 1, static_cast<int64_t>(seconds * rate), loop,
                                          AudioClip::Storage::Int16);
    clips.push_back(current);
    return current;
}

void FakeMicrophone::EndCapture(const std::string& deviceName) {
    // Noted even if nothing is being captured, so a test can see a surplus call. The clip itself
    // lives on in `clips`.
    ended.push_back(deviceName);
    current = nullptr;
}

void FakeMicrophone::Hear(double seconds) {
    if (!current) return;
    // Rounded to whole frames: 1/60 s at a rate of 44100 is 735. Each sample has the value of
    // `level`, so a test can change it midway and later tell from a sample when it was heard.
    const int64_t frames = std::llround(current->Rate() * seconds);
    std::vector<float> samples(static_cast<std::size_t>(frames), level);
    current->Append(samples.data(), frames);
}

namespace {

// The app's per-frame work for the fixture's microphone: what it heard during the frame
// reaches the clip, before the round looks at it.
class Hearing final : public Component {
public:
    explicit Hearing(FakeMicrophone& microphone) : _microphone(microphone) {}
    // The copy holds the same reference, so it would feed the same microphone.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Hearing>(*this); }

protected:
    void Update(float dt) override { _microphone.Hear(dt); }

private:
    FakeMicrophone& _microphone;
};

}  // namespace

bool LogLines::Contains(std::string_view part) const {
    // The text must lie within one line and match in case.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// The services in force are saved in the initializer list, before the body overwrites them.
RoundFixture::RoundFixture() : savedServices(ModelServices::Current()) {
    Log::SetSink(&log);
    ModelServices& services = ModelServices::Current();
    services.store = &store;
    services.resources = &cards;
    services.random = &random;
    services.analytics = &analytics;

    SfxPlayers players;
    // Ownership goes to the players while the test keeps a plain pointer for looking at the
    // effect. Moving the players later moves only the owning pointers, so the kept one stays valid
    // as long as `sfx` lives.
    auto effect = [](FakeEffect*& keep) {
        auto owned = std::make_unique<FakeEffect>();
        keep = owned.get();
        return owned;
    };
    players.cardSwipeSound = effect(swipe);
    players.guessedWordSound = effect(guessed);
    players.unguessedWordSound = effect(unguessed);
    players.lowTimerSound = effect(lowTimer);
    players.timeIsUpSound = effect(timeIsUp);
    sfx = std::make_unique<SfxSounds>(std::move(players));
    sfx->SetSoundSwitch(&soundsOn);
    services.sounds = sfx.get();

    // These settings are static and outlast a game, so each test starts from known values.
    Game::sRecordingIsEnabled = false;
    Game::sAudioSourceName = "";

    // Added ahead of the canvas, because a frame's sound has to be in the clip before the round
    // updates.
    scene.CreateNode("AppServices")->AddComponent<Hearing>(microphone);
    // The screen is put together while hidden, as the screen data does, then shown by StartRound.
    Node* canvas = scene.CreateCanvas("Canvas");
    turnScreen = canvas->CreateChild("TurnScreen");
    roundScreen = canvas->CreateChild("RoundScreen");
    roundScreen->SetActive(false);

    Node* timerNode = roundScreen->CreateChild("Timer");
    Node* ring = timerNode->CreateChild("Ring");
    circle = &ring->AddComponent<Image>();
    circle->SetRadialFill(true);
    number = &timerNode->CreateChild("Number")->AddComponent<Text>();
    secondsLabel = &timerNode->CreateChild("Seconds")->AddComponent<Text>();
    pauseButton = timerNode->CreateChild("Pause");
    pauseButton->AddComponent<Image>();
    pauseButton->AddComponent<Button>();
    playButton = timerNode->CreateChild("Play");
    playButton->AddComponent<Image>();
    playButton->AddComponent<Button>();

    Node* stack = roundScreen->CreateChild("Stack");
    animations = &stack->AddComponent<CardsAnimations>();
    // Back to front, as later siblings are drawn over earlier ones, while cardNodes counts from
    // the front; hence the index 3 - i. The fourth card sits at height 120 with scale 0.85, the
    // playable one at 0 with scale 1.
    const char* names[4] = {"FourthCard", "LastCard", "NextCard", "PlayableCard"};
    for (int i = 0; i < 4; ++i) {
        Node* node = stack->CreateChild(names[i]);
        node->SetSizeDelta({800.0f, 900.0f});
        node->SetAnchoredPosition({0.0f, 120.0f - 40.0f * static_cast<float>(i)});
        const float scale = 0.85f + 0.05f * static_cast<float>(i);
        node->SetLocalScale({scale, scale, 1.0f});
        node->AddComponent<Image>();
        cardNodes[3 - i] = node;
    }
    // The fourth node gets no Card: it is a bare picture that the animations move, with no words
    // to deal.
    third = BuildCard(cardNodes[2]);
    second = BuildCard(cardNodes[1]);
    top = BuildCard(cardNodes[0]);
    animations->_playableCard = cardNodes[0];
    animations->_nextCard1 = cardNodes[1];
    animations->_nextCard2 = cardNodes[2];
    animations->_nextCard3 = cardNodes[3];
    animations->_playableCardSprite = "pictures/card.svg";

    closedCard = roundScreen->CreateChild("ClosedCard");
    closedCard->SetSizeDelta({800.0f, 900.0f});
    closedCard->AddComponent<Image>();
    auto& player = closedCard->AddComponent<AnimationPlayer>();
    // The closed card's own ten states, named here rather than by the timer's table, so that a
    // wrong name in the table plays nothing.
    for (const char* variant : {"", "_purple", "_blue", "_green", "_blue_dark"}) {
        for (bool closing : {true, false}) {
            AnimationState state;
            state.name = std::string(closing ? "1_animation" : "4_animation") + variant;
            // Closing narrows the card from full width to nothing in 0.3 s and opening widens it
            // again; tests that act during a turn count their frames against this.
            state.tracks.push_back({"", AnimatedProperty::ScaleX, {{0.0f, closing ? 1.0f : 0.0f}, {0.3f, closing ? 0.0f : 1.0f}}});
            player.AddState(std::move(state));
        }
    }
    closedCard->AddComponent<ClosedCardSkin>();

    dialog = roundScreen->CreateChild("WarningDialog");
    dialog->AddComponent<Image>();

    timer = &timerNode->AddComponent<Timer>();
    timer->_circle = circle;
    timer->_timerText = number;
    timer->_timerSecondsText = secondsLabel;
    timer->_pauseButton = pauseButton;
    timer->_playButton = playButton;
    timer->_lowTimerColor = kLow;
    timer->_normalTimerColor = kNormal;
    // The timer gets both faces of the card, since a pause swaps the playable one for the closed
    // one.
    timer->_closeCardAnim = closedCard;
    timer->_playableCard = cardNodes[0];

    controller = &roundScreen->AddComponent<GameplayController>();
    controller->_playableCard = top;
    controller->_nextCard = second;
    controller->_lastCard = third;
    controller->_timer = timer;
    // This field takes the turn screen, which comes back when the round closes.
    controller->_scoresScreen = turnScreen;
    controller->_gameplayObject = roundScreen;
    controller->_warningDialog = dialog;
    controller->_microphone = &microphone;

    for (CardPackageType type : ALL_CARD_PACKAGE_TYPES) {
        ThemesTypeInfo::Data data;
        data.type = type;
        // Tests that damage a whole theme write overrides for cards 1 to 20, so they depend on
        // this count.
        data.totalCardsCount = 20;
        std::string name(CardPackageTypeName(type));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        data.typeIconSprite = "pictures/icons/" + name + ".svg";
        // Makes the colours differ from theme to theme, so that a card painted with the wrong
        // theme can be noticed.
        const float shade = 0.1f * static_cast<float>(type);
        data.cardBgColor = {shade, 0.5f, 0.5f, 1.0f};
        data.selectedWordColor = {0.2f, 0.8f, shade, 1.0f};
        data.selectedTextColor = {0.9f, 0.1f, shade, 1.0f};
        data.textColor = {0.1f, 0.1f, shade, 1.0f};
        themes[type] = std::make_shared<ThemesTypeInfo>(data);
    }
}

RoundFixture::~RoundFixture() {
    // The current game is static and would otherwise carry over into the next test.
    Game::SetCurrentGame(nullptr);
    Game::sRecordingIsEnabled = false;
    // The services point at members of this fixture, which are destroyed after this body, so the
    // pointers have to be replaced here. The same goes for the log sink below.
    ModelServices::Current() = savedServices;
    Log::SetSink(nullptr);
}

Card* RoundFixture::BuildCard(Node* node) {
    Card& card = node->AddComponent<Card>();
    // The node must already have its Image, as the card uses it for its background.
    card._typeBgColor = node->GetComponent<Image>();
    card._typeIcon = &node->CreateChild("Icon")->AddComponent<Image>();
    for (int i = 0; i < 5; ++i) {
        Node* place = node->CreateChild("Word" + std::to_string(i));
        place->SetSizeDelta({700.0f, 140.0f});
        // Five places from 300 down to -300 in steps of 150, pushed in that order, so index 0 is
        // the top word.
        place->SetAnchoredPosition({0.0f, 300.0f - 150.0f * static_cast<float>(i)});
        place->AddComponent<Image>();
        auto& word = place->AddComponent<WordGraphic>();
        Text& label = place->CreateChild("Label")->AddComponent<Text>();
        // Label and tick lie over the place and let touches through to it.
        label.SetRaycastTarget(false);
        word._cardWord = &label;
        Text& tick = place->CreateChild("Tick")->AddComponent<Text>();
        tick.SetRaycastTarget(false);
        tick.GetNode().SetActive(false);
        word._tick = &tick;
        card._words.push_back(&word);
    }
    Node* dark = node->CreateChild("Dark");
    dark->SetSizeDelta({800.0f, 900.0f});
    card._topDarkBg = &dark->AddComponent<Image>();
    card._topDarkBg->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    // The shade is created last and covers the whole card, so it would swallow every touch meant
    // for the words.
    card._topDarkBg->SetRaycastTarget(false);
    return &card;
}

std::shared_ptr<ThemesTypeInfo> RoundFixture::Theme(CardPackageType type) { return themes.at(type); }

void RoundFixture::NewMatch(std::vector<CardPackageType> types) {
    // New teams each time, so no score is carried over from an earlier match.
    Game::Teams teams{std::make_shared<Team>("A", 0), std::make_shared<Team>("B", 1)};
    Game::Themes selected;
    for (CardPackageType type : types) selected.push_back(Theme(type));
    Game::SetCurrentGame(std::make_shared<Game>(std::move(teams), std::move(selected)));
}

void RoundFixture::StartRound() {
    // The controller sits on this screen, so the screen is shown before the level starts. Calling
    // this again after a round has closed begins the next one of the same match.
    roundScreen->SetActive(true);
    controller->StartLevel();
}

void RoundFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(kDt);
}

void RoundFixture::RunUntilRemaining(float seconds) {
    // Stops on the first frame at or below the target, so it can overshoot by up to a frame. The
    // limit of 4200 frames, 70 s, keeps a paused clock from hanging the test; it then returns
    // without a complaint.
    for (int i = 0; i < 70 * 60 && timer->GetRemainingTime() > seconds; ++i) Step();
}

void RoundFixture::MarkTopCard(int count) {
    for (int i = 0; i < count; ++i) top->_words[static_cast<std::size_t>(i)]->OnSelect();
}

void RoundFixture::FinishTopCard() {
    // Skips places without a word and those already guessed, so it may follow MarkTopCard. The
    // last touch completes the card and starts the animation.
    for (WordGraphic* place : top->_words)
        if (place->GetLogicWord() && !place->IsGuessed()) place->OnSelect();
}

void RoundFixture::FinishAnimation() {
    // Returns at once if nothing moves and gives up after 120 frames. The Card objects stay in
    // place while words pass up the stack, so `top` then shows the next card.
    for (int i = 0; i < 120 && animations->IsAnimating(); ++i) Step();
}

std::string RoundFixture::Number() const { return number->GetText(); }

std::vector<std::string> RoundFixture::Shown(const Card& card) const {
    std::vector<std::string> words;
    // Gives the plain words, without the number that the places show. Empty places are left out,
    // so positions match the places only if there are no gaps.
    for (const auto& word : card.GetWords())
        if (word) words.push_back(word->GetWord());
    return words;
}

}  // namespace wp::roundtest
