// A long run of rounds through the real screens, in process and frame-stepped: matches entered
// from the menu with settings and themes switched, rounds with random taps on words, pauses,
// the round's settings, leaves through the dialog and rounds played to the end of the
// countdown, reviews with corrections accepted or closed, every round recorded through a
// microphone double. After each round the match's invariants are checked:
//   - each team's score is the sum of its rounds' points, corrections included;
//   - no card of a theme is dealt again before that theme's deck has gone round;
//   - the heap, the scene's nodes and the running routines stop growing after the first
//     hundred rounds.
//
// WP_SOAK_ROUNDS sets the number of rounds (300 by default; the nightly run asks 10,000) and
// WP_SOAK_SEED the seed of the players' choices.

#include "app/EveryFrame.h"
#include "app/content/ThemeRecords.h"
#include "app/settings/SuggestionPopup.h"
#include "menus/SettingsScreen.h"
#include "audio/EffectPlayer.h"
#include "audio/SfxSounds.h"
#include "menus/ThemeItem.h"
#include "menus/ThemeItemsGenerator.h"
#include "model/CardPackageType.h"
#include "model/CardWords.h"
#include "model/Game.h"
#include "model/HistoryCard.h"
#include "model/Team.h"
#include "model/ThemesTypeInfo.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "round/Card.h"
#include "round/GameplayController.h"
#include "round/Microphone.h"
#include "round/WordGraphic.h"
#include "screens/AddTeamsScreen.h"
#include "screens/CardsRefactoringCarouselView.h"
#include "screens/CardsRefactoringScreen.h"
#include "screens/RefactoredCard.h"
#include "services/NewGamePopUpController.h"
#include "support/ScreensFixture.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace wp {
namespace {

using Clock = std::chrono::steady_clock;

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// A microphone that hears quiet noise: each frame adds the frame's length of sound to the clip
// being captured, as the app's per-frame work drains the capture device.
class NoiseMicrophone final : public Microphone {
public:
    std::shared_ptr<AudioClip> StartCapture(const std::string&, double seconds, int rate, bool loop) override {
        _rate = rate;
        _clip = std::make_shared<AudioClip>(rate, 1, static_cast<std::int64_t>(seconds * rate), loop,
                                            AudioClip::Storage::Int16);
        ++captures;
        return _clip;
    }
    void EndCapture(const std::string&) override { _clip.reset(); }
    void Hear(double seconds) {
        if (!_clip) return;
        const auto frames = static_cast<std::size_t>(seconds * _rate);
        _buffer.resize(frames);
        for (std::int16_t& s : _buffer) s = static_cast<std::int16_t>((_noise = _noise * 1103515245u + 12345u) >> 20);
        _clip->Append(_buffer.data(), static_cast<std::int64_t>(frames));
    }
    int captures = 0;

private:
    std::shared_ptr<AudioClip> _clip;
    std::vector<std::int16_t> _buffer;
    std::uint32_t _noise = 1;
    int _rate = 0;
};

// An effect that only counts its plays.
class CountingEffect final : public EffectPlayer {
public:
    explicit CountingEffect(int& plays) : _plays(plays) {}
    void Play() override { ++_plays; }
    void Pause() override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }

private:
    int& _plays;
};

// Keeps no line (a soak writes millions), only the count of errors and the first few.
class CountingLog final : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override {
        if (level != LogLevel::Error) return;
        if (errors.size() < 20) errors.emplace_back(line);
        ++errorCount;
    }
    std::vector<std::string> errors;
    int errorCount = 0;
};

// The model's store, noting each batch drawn: the positions the decks move from and to.
class WatchedStore final : public KeyValueStore {
public:
    WatchedStore(KeyValueStore& inner, std::function<void(const std::string&, int, int)> moved)
        : _inner(inner), _moved(std::move(moved)) {}
    int GetInt(std::string_view key, int defaultValue) const override { return _inner.GetInt(key, defaultValue); }
    bool HasKey(std::string_view key) const override { return _inner.HasKey(key); }
    void SetInt(std::string_view key, int value) override {
        const std::pair<std::string, int> one{std::string(key), value};
        SetInts(std::span(&one, 1));
    }
    void SetInts(std::span<const std::pair<std::string, int>> values) override {
        for (const auto& [key, value] : values)
            if (key.starts_with(Game::REACHED_INDEX_PREF))
                _moved(key.substr(Game::REACHED_INDEX_PREF.size()), _inner.GetInt(key, 0), value);
        _inner.SetInts(values);
    }

private:
    KeyValueStore& _inner;
    std::function<void(const std::string&, int, int)> _moved;
};

// The model's resources, noting each card file read.
class WatchedResources final : public ResourceLoader {
public:
    WatchedResources(const ResourceLoader& inner, std::function<void(const std::string&, int)> read)
        : _inner(inner), _read(std::move(read)) {}
    std::optional<std::string> LoadText(std::string_view path) const override {
        if (path.starts_with("Cards/")) {
            const std::string_view rest = path.substr(6);
            const std::size_t slash = rest.find('/');
            if (slash != std::string_view::npos)
                _read(std::string(rest.substr(0, slash)), std::atoi(std::string(rest.substr(slash + 1)).c_str()));
        }
        return _inner.LoadText(path);
    }

private:
    const ResourceLoader& _inner;
    std::function<void(const std::string&, int)> _read;
};

// Whether the decks deal a card again before their deck has gone round. Each batch moves a
// theme's position by its share k; a card read belongs to the latest batch, so it was dealt at
// one of the draws [start, start + k) of its theme. A card seen again is a fault when even the
// widest reading of the two draws keeps them less than the deck's length apart.
class DeckWatch {
public:
    explicit DeckWatch(const ThemeRecords::Records& themes) {
        for (const auto& theme : themes) {
            std::string folder(CardPackageTypeName(theme->GetPackageType()));
            std::string upper = folder;
            for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            _cards[upper] = theme->GetTotalCardsCount();
            _folders[folder] = upper;
        }
    }
    void Moved(const std::string& theme, int from, int to) {
        const int n = _cards.at(theme);
        const int share = ((to - from) % n + n) % n;
        Deck& deck = _decks[theme];
        deck.batchStart = deck.drawn;
        deck.batchShare = share;
        deck.drawn += share;
        ++batches;
    }
    void Read(const std::string& folder, int number) {
        const auto upper = _folders.find(folder);
        if (upper == _folders.end()) {
            faults.push_back("a card of an unknown theme: " + folder);
            return;
        }
        const int n = _cards.at(upper->second);
        Deck& deck = _decks[upper->second];
        ++reads;
        if (number < 1 || number > n) faults.push_back(upper->second + " card " + std::to_string(number) + " is not in the deck");
        if (auto seen = deck.lastSeen.find(number); seen != deck.lastSeen.end()) {
            const std::int64_t widest = deck.batchStart + std::max(deck.batchShare, 1) - 1 - seen->second;
            if (widest < n)
                faults.push_back(upper->second + " card " + std::to_string(number) + " dealt again " +
                                 std::to_string(widest) + " draws after it, in a deck of " + std::to_string(n));
            ++repeatsAfterWrap;
        }
        deck.lastSeen[number] = deck.batchStart;
    }
    std::vector<std::string> faults;
    int batches = 0;
    std::int64_t reads = 0;
    int repeatsAfterWrap = 0;

private:
    struct Deck {
        std::int64_t drawn = 0;
        std::int64_t batchStart = 0;
        int batchShare = 0;
        std::map<int, std::int64_t> lastSeen;
    };
    std::map<std::string, int> _cards;
    std::map<std::string, std::string> _folders;
    std::map<std::string, Deck> _decks;
};

// Nodes, components and running routines of the whole tree, hidden parts included. The review's
// card cells are counted apart: the carousel keeps one per card of the longest round reviewed.
struct TreeCount {
    int nodes = 0;
    int components = 0;
    int routines = 0;
    int cells = 0;
};

void Count(const Node& node, TreeCount& count) {
    if (node.GetComponent<RefactoredCard>()) {
        ++count.cells;
        return;
    }
    ++count.nodes;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        ++count.components;
        count.routines += node.ComponentAt(i).RunningRoutineCount();
    }
    for (int i = 0; i < node.ChildCount(); ++i) Count(*node.Child(i), count);
}

// The round's points by the counting rule: every card up to and including the first one not
// fully guessed.
int RoundPoints(const Game& game) {
    int points = 0;
    for (const HistoryCard& card : game.GetRoundCards()) {
        points += CountGuessedWords(card._words);
        if (!AllWordsGuessed(card._words)) break;
    }
    return points;
}

int GuessedOnCards(const Game& game) {
    int guessed = 0;
    for (const HistoryCard& card : game.GetRoundCards()) guessed += CountGuessedWords(card._words);
    return guessed;
}

class Soak {
public:
    static constexpr float FRAME = test::ScreensFixture::FRAME;
    static constexpr float LONG_FRAME = 0.25f;  // while nobody touches the screen

    explicit Soak(unsigned seed)
        : f("hy", {540, 960}, {}, false),
          random(seed),
          sounds(Players()),
          deckWatch(f.themes),
          watchedStore(f.store, [this](const std::string& t, int from, int to) { deckWatch.Moved(t, from, to); }),
          watchedResources(f.pack, [this](const std::string& folder, int n) { deckWatch.Read(folder, n); }) {
        f.store.SetInt(NewGamePopUpController::SuggestedKey(SuggestionPopup::SUGGESTED_GAME), 1);
        f.store.SetInt(SettingsScreen::RATE_BTN_WAS_CLICKED, 1);
        sounds.SetSoundSwitch(&SettingsScreen::sSoundsAreOn);
        f.permissions.SetGranted(MICROPHONE_PERMISSION, true);
        ModelServices& services = ModelServices::Current();
        services.store = &watchedStore;
        services.resources = &watchedResources;
        services.sounds = &sounds;
        f.context = std::make_unique<ScreenContext>(ScreenContext{f.scene, f.display, f.texts, f.themes, f.navigator,
                                                                  f.store, f.pack, f.settings, f.urlOpener,
                                                                  f.shareSheet, f.permissions, nullptr, &microphone});
        f.screens = std::make_unique<Screens>(*f.context);
        f.scene.CreateNode("Microphone")->AddComponent<EveryFrame>([this] { microphone.Hear(f.scene.DeltaTime()); });
        Log::SetSink(&log);
        f.scene.Step(FRAME);
    }
    ~Soak() {
        Log::SetSink(&f.log);
        ModelServices::Current().sounds = nullptr;
    }

    Screens& S() { return *f.screens; }
    bool Chance(double odds) { return std::uniform_real_distribution<double>(0.0, 1.0)(random) < odds; }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    void Run(float seconds, float dt = FRAME) {
        for (float t = 0.0f; t < seconds; t += dt) f.scene.Step(dt);
    }
    bool RunUntil(const std::function<bool()>& done, float seconds, float dt = FRAME) {
        for (float t = 0.0f; t < seconds; t += dt) {
            if (done()) return true;
            f.scene.Step(dt);
        }
        return done();
    }
    bool Shown(const Node* node) const { return node && node->ActiveInHierarchy(); }
    bool Shown(const Button* button) const { return button && button->GetNode().ActiveInHierarchy(); }
    void Tap(const Button* button) { f.Tap(button->GetNode()); }
    // The screens and popups shown, for the report of a run that got stuck.
    std::string Where() {
        const std::pair<const char*, const Node*> screens[] = {
            {"menu", S().menu.root},         {"themes", S().themes.root},
            {"teams", S().teams.root},       {"same names warning", S().teams.repeatedNamesWarning},
            {"no themes warning", S().teams.noThemesWarning}, {"turn", S().turn.root},
            {"turn leave dialog", S().turn.warningDialog},    {"round", S().round.root},
            {"round leave dialog", S().round.warningDialog},  {"review", S().review.root},
            {"results", S().results.root},   {"settings", S().settings.root},
            {"description", S().description.root},            {"rules", S().rules.root},
            {"suggestion", S().suggestion.root},              {"rate", S().rate.root}};
        std::string shown;
        for (const auto& [name, node] : screens)
            if (Shown(node)) shown += std::string(shown.empty() ? "" : ", ") + name;
        return "shown: " + shown + " (" + std::to_string(S().teams.screen->_teamsCount) + " team rows)";
    }

    // The settings opened with `opener`, a few switches and choices, and closed again.
    void Settings(const Button* opener, bool scores) {
        Tap(opener);
        Run(0.8f);
        for (int i = Pick(1, 3); i > 0; --i) {
            const int what = Pick(0, scores ? 3 : 1);
            if (what == 0) Tap(S().settings.soundsSwitch);
            if (what == 1) Tap(S().settings.recordingSwitch);
            // The short choices, so that matches end now and then.
            if (what >= 2) Tap(S().settings.scores[static_cast<std::size_t>(Pick(0, 1))]);
            Run(0.2f);
        }
        Tap(S().settings.closeButton);
        Run(0.8f);
    }

    // From the main menu to the turn screen of a new match.
    void EnterMatch() {
        Run(1.2f);
        if (Chance(0.5)) Settings(S().menu.settingsButton, true);
        Tap(S().menu.playButton);
        Run(3.0f);
        for (int i = Pick(0, 2); i > 0; --i) {
            std::vector<ThemeItem*> rows;
            for (ThemeItem* row : S().themes.generator->Rows()) {
                const Vec2 at = row->_switchButton->GetNode().GetWindowQuad().At(0.5f, 0.5f);
                if (at.x > 0.0f && at.x < 540.0f) rows.push_back(row);
            }
            Tap(rows[static_cast<std::size_t>(Pick(0, static_cast<int>(rows.size()) - 1))]->_switchButton);
            Run(0.3f);
        }
        Tap(S().themes.playButton);
        Run(0.3f);
        StartTeams();
    }
    // Team entry, two to four teams, then play.
    void StartTeams() {
        const int teams = Pick(2, 4);
        for (int tries = 0; tries < 4 && S().teams.screen->_teamsCount < teams; ++tries) {
            Tap(S().teams.addButton);
            Run(0.8f);
        }
        Tap(S().teams.playButton);
        Run(0.5f);
        rounds.clear();
        ++matches;
    }

    // One round from the turn screen, back to the turn screen; false when the screens got stuck.
    bool PlayRound() {
        Button* start = Shown(S().turn.playButton) ? S().turn.playButton : S().turn.nextTeamButton;
        Tap(start);
        if (!RunUntil([this] { return Shown(S().round.root) && !Shown(S().turn.root); }, 2.0f)) return false;
        Run(0.3f);
        for (int action = Pick(0, 12); action > 0; --action) {
            const int what = Pick(0, 9);
            if (what <= 5) {
                Card& top = *S().round.cards[0];
                const auto& graphics = top.GetWordsGraphic();
                f.Tap(graphics[static_cast<std::size_t>(Pick(0, static_cast<int>(graphics.size()) - 1))]->GetNode());
            } else if (what <= 7) {
                // Every word of the top card: the card leaves and the next one comes.
                Card& top = *S().round.cards[0];
                for (WordGraphic* w : top.GetWordsGraphic()) f.Tap(w->GetNode());
                Run(0.6f);
            } else if (what == 8) {
                Tap(S().round.pauseButton);
                Run(0.5f);
                if (Chance(0.5)) Settings(S().round.settingsButton, false);
                if (Shown(S().round.playButton)) Tap(S().round.playButton);
                Run(0.4f);
            } else {
                Run(static_cast<float>(Pick(1, 30)) / 10.0f, LONG_FRAME);
            }
        }
        if (Chance(0.6)) {
            Tap(S().round.leaveButton);
            Run(0.6f);
            if (Chance(0.2) && Shown(S().round.noButton)) {
                Tap(S().round.noButton);
                Run(0.8f);
                Tap(S().round.leaveButton);
                Run(0.6f);
            }
            if (Shown(S().round.yesButton)) Tap(S().round.yesButton);
        }
        ++played;
        // Left, or to the end of the countdown in long frames.
        if (!RunUntil([this] { return Shown(S().turn.root) && !Shown(S().round.root); }, 80.0f, LONG_FRAME))
            return false;
        Run(2.5f, 0.1f);  // the count up to the new total
        Game& game = *Game::instance;
        if (game.GetLastRoundScore() != GuessedOnCards(game))
            faults.push_back("round " + std::to_string(played) + ": " + std::to_string(game.GetLastRoundScore()) +
                             " points but " + std::to_string(GuessedOnCards(game)) + " words guessed on its cards");
        if (game.GetRecords().first.size() != game.GetRecords().second.size())
            faults.push_back("round " + std::to_string(played) + ": " + std::to_string(game.GetRecords().first.size()) +
                             " recorded segments but " + std::to_string(game.GetRecords().second.size()) + " lengths");
        if (Game::sRecordingIsEnabled) ++recordedRounds;
        segments += static_cast<int>(game.GetRecords().first.size());
        rounds.push_back({game.GetCurrTeam()->GetIndex(), RoundPoints(game)});
        if (Chance(0.3) && Shown(S().turn.reviewButton)) Review();
        // The count to the new total takes longer the more points the round made.
        RunUntil([this] { return Tree().routines == 0; }, 20.0f, 0.1f);
        return true;
    }

    void Review() {
        Tap(S().turn.reviewButton);
        Run(0.8f);
        CardsRefactoringCarouselView& carousel = *S().review.carousel;
        mostReviewed = std::max(mostReviewed, static_cast<int>(carousel.Items().size()));
        for (int i = Pick(0, 4); i > 0 && !carousel.Items().empty(); --i) {
            const int item = Pick(0, static_cast<int>(carousel.Items().size()) - 1);
            carousel.SetScrollPosition(static_cast<float>(item));
            Run(0.5f);
            auto* cell = dynamic_cast<RefactoredCard*>(carousel.CellAt(item));
            if (!cell) continue;
            f.Tap(cell->_wordButtons[static_cast<std::size_t>(Pick(0, static_cast<int>(cell->_wordButtons.size()) - 1))]->GetNode());
            Run(0.2f);
        }
        // Leaving the review in any way keeps its corrections: accept, the close arrow, back.
        const int way = Pick(0, 2);
        if (way == 0) Tap(S().review.acceptButton);
        if (way == 1) Tap(S().review.closeButton);
        if (way == 2) f.Press(Key::Escape);
        Run(1.0f);  // the button's motions, then its click
        rounds.back().points = RoundPoints(*Game::instance);
        if (!Shown(S().turn.root)) faults.push_back("round " + std::to_string(played) + ": the review did not close");
        ++reviews;
    }

    // The match decided: the results and a new game; or, now and then, the match left.
    void AfterRound() {
        if (Shown(S().turn.seeResultsButton)) {
            Tap(S().turn.seeResultsButton);
            Run(1.5f);
            Tap(S().results.newGameButton);
            Run(1.0f);
            StartTeams();
        } else if (Chance(0.03)) {
            Tap(S().turn.leaveButton);
            Run(0.6f);
            Tap(S().turn.yesButton);
            Run(1.0f);
            EnterMatch();
        }
    }

    void CheckScores() {
        const Game& game = *Game::instance;
        std::vector<int> expected(game.GetTeams().size(), 0);
        for (const RoundRecord& r : rounds) expected[static_cast<std::size_t>(r.team)] += r.points;
        for (const auto& team : game.GetTeams())
            if (team->GetScore() != expected[static_cast<std::size_t>(team->GetIndex())])
                faults.push_back("round " + std::to_string(played) + ": team " + std::to_string(team->GetIndex()) +
                                 " has " + std::to_string(team->GetScore()) + " points, its rounds give " +
                                 std::to_string(expected[static_cast<std::size_t>(team->GetIndex())]));
    }

    // The heap in use, without the sound of the last round recorded (the match keeps it until
    // the next round, the review's player until the next review; as much as the round lasted).
    std::int64_t Heap() {
        std::int64_t bytes = static_cast<std::int64_t>(mallinfo2().uordblks);
        std::set<const AudioClip*> clips;
        if (Game::instance)
            for (const auto& clip : Game::instance->GetRecords().first) clips.insert(clip.get());
        for (const auto& clip : S().review.player->_recordings) clips.insert(clip.get());
        for (const AudioClip* clip : clips) bytes -= clip ? clip->AllocatedBytes() : 0;
        return bytes;
    }
    TreeCount Tree() {
        TreeCount count;
        Count(f.scene.Root(), count);
        return count;
    }

    SfxPlayers Players() {
        SfxPlayers p;
        p.btnsClickSound = std::make_unique<CountingEffect>(effects);
        p.cardSwipeSound = std::make_unique<CountingEffect>(effects);
        p.guessedWordSound = std::make_unique<CountingEffect>(effects);
        p.unguessedWordSound = std::make_unique<CountingEffect>(effects);
        p.winnerSound = std::make_unique<CountingEffect>(effects);
        p.scoresScreenSound = std::make_unique<CountingEffect>(effects);
        p.zeroPointsSound = std::make_unique<CountingEffect>(effects);
        p.startScreenSound = std::make_unique<CountingEffect>(effects);
        return p;
    }

    struct RoundRecord {
        int team;
        int points;
    };

    test::ScreensFixture f;
    std::mt19937 random;
    CountingLog log;
    int effects = 0;
    SfxSounds sounds;
    NoiseMicrophone microphone;
    DeckWatch deckWatch;
    WatchedStore watchedStore;
    WatchedResources watchedResources;
    std::vector<RoundRecord> rounds;  // of the current match
    std::vector<std::string> faults;
    int played = 0;
    int reviews = 0;
    int matches = 0;
    int mostReviewed = 0;  // cards of the longest review
    int recordedRounds = 0;
    int segments = 0;
};

TEST(SoakTest, ThousandsOfRoundsKeepTheMatchInvariantsAndFlatMemory) {
    const int total = EnvInt("WP_SOAK_ROUNDS", 300);
    const unsigned seed = static_cast<unsigned>(EnvInt("WP_SOAK_SEED", 20261224));
    constexpr int SETTLED = 100;  // rounds after which nothing may grow
    const auto began = Clock::now();
    Soak soak(seed);
    soak.EnterMatch();
    ASSERT_TRUE(soak.Shown(soak.S().turn.root)) << "no turn screen after the road into a match; " << soak.Where();

    std::int64_t heapAtSettled = 0, heapPeakAfter = 0;
    TreeCount maxBefore, maxAfter;
    for (int round = 1; round <= total; ++round) {
        ASSERT_TRUE(soak.PlayRound()) << "the screens got stuck in round " << round << "; " << soak.Where();
        soak.CheckScores();
        ASSERT_TRUE(soak.faults.empty()) << soak.faults.front();
        ASSERT_TRUE(soak.deckWatch.faults.empty()) << soak.deckWatch.faults.front();
        const TreeCount tree = soak.Tree();
        TreeCount& max = round <= SETTLED ? maxBefore : maxAfter;
        max.nodes = std::max(max.nodes, tree.nodes);
        max.components = std::max(max.components, tree.components);
        max.routines = std::max(max.routines, tree.routines);
        max.cells = std::max(max.cells, tree.cells);
        // The cell template and one cell per card of the longest review, no more.
        ASSERT_LE(tree.cells, 1 + soak.mostReviewed) << "review cells beyond the longest review, round " << round;
        if (round == std::min(SETTLED, total)) heapAtSettled = soak.Heap();
        if (round > SETTLED) heapPeakAfter = std::max(heapPeakAfter, soak.Heap());
        soak.AfterRound();
        ASSERT_TRUE(soak.Shown(soak.S().turn.root)) << "no turn screen after round " << round << "; " << soak.Where();
    }
    const std::int64_t heapAtEnd = soak.Heap();
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();

    std::ostringstream report;
    report << total << " rounds in " << soak.matches << " matches, " << soak.reviews << " reviews, "
           << soak.recordedRounds << " rounds recorded in " << soak.segments << " segments, " << soak.deckWatch.reads << " cards dealt from "
           << soak.deckWatch.batches << " deck moves (" << soak.deckWatch.repeatsAfterWrap
           << " dealt again after their deck went round), " << soak.f.scene.FrameCount() << " frames, " << seconds
           << " s; heap at round " << SETTLED << " " << heapAtSettled / 1024 << " KiB, at the end " << heapAtEnd / 1024
           << " KiB, peak after " << heapPeakAfter / 1024 << " KiB; nodes " << maxBefore.nodes << " / " << maxAfter.nodes
           << ", components " << maxBefore.components << " / " << maxAfter.components << ", routines "
           << maxBefore.routines << " / " << maxAfter.routines << ", review cells " << maxBefore.cells << " / "
           << maxAfter.cells << " (longest review " << soak.mostReviewed << " cards) (most in the first " << SETTLED
           << " rounds / after); " << soak.log.errorCount << " error lines";
    std::printf("%s\n", report.str().c_str());
    RecordProperty("report", report.str());

    for (const std::string& line : soak.log.errors) ADD_FAILURE() << "logged: " << line;
    if (total > SETTLED) {
        EXPECT_LE(maxAfter.nodes, maxBefore.nodes) << report.str();
        EXPECT_LE(maxAfter.components, maxBefore.components) << report.str();
        EXPECT_EQ(maxAfter.routines, 0) << "a routine still runs on the settled turn screen\n" << report.str();
        // The last round's cards and batch come and go; a leak of a few hundred bytes a round
        // would pass this over a short run but not over the nightly one.
        EXPECT_LT(heapPeakAfter - heapAtSettled, 256 * 1024) << report.str();
    }
}

}  // namespace
}  // namespace wp
