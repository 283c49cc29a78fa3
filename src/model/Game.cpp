/*
 * Runs one match from deck building to final ranking. The constructor has the decks shuffled and
 * keeps their lists, GetLevelsIndexes deals batches from them, and AddCardToRound turns departing
 * cards into history and points. Points go to the team the turn index selects, so corrections
 * through ScoreChanged must arrive before RoundIsOver moves that index. Deck positions and the end
 * score live in the store, while teams, scores and round data last only as long as the match
 * object.
 */
#include "model/Game.h"

#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/RandomSource.h"
#include "model/AnalyticsEvents.h"
#include "model/AnalyticsLog.h"
#include "model/CardReader.h"
#include "model/CardView.h"
#include "model/ModelServices.h"
#include "model/Team.h"
#include "model/ThemesTypeInfo.h"

#include <algorithm>
#include <string>

namespace wp {
// The team count is declared before the team list, so it is initialised first and reads the size
// before the list is moved from.
Game::Game(Teams teams, Themes selectedCardTypes)
    : _teamsCount(static_cast<int>(teams.size())), _teams(std::move(teams)) {
    // These two flags are static and would otherwise carry over from the previous match.
    _atLeastOneRoundPlayed = false;
    _cardsAreRefactored = false;
    // Must run before the deck lists are collected below, which would otherwise hold the themes'
    // previous orders.
    CardReader::GenerateOrder(selectedCardTypes);
    _selectedCardTypes = std::move(selectedCardTypes);
    _gameEndScore = ReadEndScore();
    for (const auto& theme : _selectedCardTypes)
        _levelsAvailableIndexes.push_back(theme->GetShuffledArrayOfLevels());

    if (AnalyticsLog* analytics = ModelServices::Current().analytics)
        analytics->LogEvent(AnalyticsEvents::GAME_SELECTED_SCORE, AnalyticsEvents::SCORE_PARAM_NAME, std::to_string(_gameEndScore));
}

void Game::SetCurrentGame(std::shared_ptr<Game> game) { instance = std::move(game); }

std::shared_ptr<Team> Game::GetCurrTeam() const {
    // Also keeps the modulo below from dividing by a team count of zero.
    if (_teams.empty()) return nullptr;
    return _teams[static_cast<std::size_t>(_currRaundIndex % _teamsCount)];
}

std::shared_ptr<Team> Game::GetNextTeam() const {
    if (_teams.empty()) return nullptr;
    // With three teams and index 2, (2 + 1) % 3 gives 0, the first team again.
    return _teams[static_cast<std::size_t>((_currRaundIndex + 1) % _teamsCount)];
}

void Game::RoundStarted() {
    _roundIsInProgress = true;
    _atLeastOneRoundPlayed = true;
    _cardsAreRefactored = false;
    _lastRoundScore = 0;
    _lastRoundCards = {};
    _recordings = {};
    _recordingsLengths = {};
}

void Game::RoundIsOver() {
    _roundIsInProgress = false;
    _currRaundIndex += 1;
    if (_currRaundIndex >= _teamsCount) _currRaundIndex = 0;
}

void Game::AddCardToRound(const CardView& card) {
    CardWords words = card.GetWords();
    // Counted before the list is moved into the history record, which would leave nothing to
    // count.
    const int guessed = CountGuessedWords(words);
    const std::shared_ptr<ThemesTypeInfo> theme = card.GetThemeType();
    _lastRoundCards.emplace_back(std::move(words), card.GetTypeIconSprite(), card.GetShownBgColor(),
                                 theme ? theme->GetSelectedWordColor() : Color{},
                                 theme ? theme->GetWordTextColor() : Color{},
                                 theme ? theme->GetSelectedTextColor() : Color{});
    // Round and team grow by the same amount; ScoreChanged relies on this when it applies a
    // difference.
    _lastRoundScore += guessed;
    if (auto team = GetCurrTeam()) team->AddScore(guessed);
}

void Game::ScoreChanged(int newScore) {
    // Only the difference reaches the team: a round of 7 corrected to 5 adds -2, and a repeated
    // call with 5 adds 0. The old round total must therefore be read before it is overwritten.
    if (auto team = GetCurrTeam()) team->AddScore(newScore - _lastRoundScore);
    _lastRoundScore = newScore;
    _cardsAreRefactored = true;
}

Game::Teams Game::GetSortedTeams() const {
    Teams sorted = _teams;
    // Strictly greater, so equal scores never cause a swap by themselves.
    auto higher = [&](std::size_t earlier, std::size_t later) {
        return sorted[later]->GetScore() > sorted[earlier]->GetScore();
    };
    auto compareExchange = [&](std::size_t a, std::size_t b) {
        if (higher(a, b)) std::swap(sorted[a], sorted[b]);
    };
    if (sorted.size() == 3) {
        // The three-element network of the classic introspective sort: equal scores may change
        // places here, and the results list joint winners in exactly this order.
        compareExchange(0, 1);
        // This exchange can reorder ties: A 5, B 5, C 9 becomes C, B, A, with B now ahead of A.
        compareExchange(0, 2);
        compareExchange(1, 2);
    } else {
        // Insertion sort (one compare-exchange for two teams): equal scores keep entry order.
        for (std::size_t i = 1; i < sorted.size(); ++i)
            for (std::size_t j = i; j > 0 && higher(j - 1, j); --j) std::swap(sorted[j - 1], sorted[j]);
    }
    return sorted;
}

bool Game::IsThereAWinner() const {
    // Without teams, or with only negative scores, the best stays 0, below the lowest end score of
    // 1, so nobody wins.
    int best = 0;
    for (const auto& team : _teams) best = std::max(best, team->GetScore());
    return best >= _gameEndScore;
}

void Game::EndScoreChanged() { _gameEndScore = ReadEndScore(); }

void Game::AddRecord(std::shared_ptr<AudioClip> record, float remainingTime) {
    _recordings.push_back(std::move(record));
    _recordingsLengths.push_back(remainingTime);
}

Game::LevelsBatch Game::GetLevelsIndexes() {
    KeyValueStore& store = ModelServices::Current().Store();
    const std::size_t themesCount = _selectedCardTypes.size();

    std::vector<std::pair<std::string, int>> reached;
    reached.reserve(themesCount);
    bool anyCards = false;
    for (std::size_t t = 0; t < themesCount; ++t) {
        std::string key = ThemePrefKey(REACHED_INDEX_PREF, _selectedCardTypes[t]->GetPackageType());
        int position = store.GetInt(key, 0);
        const int deckSize = static_cast<int>(_levelsAvailableIndexes[t]->size());
        // A stored position outside the deck (the theme lost cards in an update) starts it again.
        if (position < 0 || position >= deckSize) {
            // Position 0 lands here only for an empty deck, which needs no log line.
            if (position != 0)
                Log::Info(key + " = " + std::to_string(position) + " is outside the deck of " +
                          std::to_string(deckSize) + " cards; the deck starts again from 0");
            position = 0;
        }
        // If this stays false the dealing loop never starts; it would otherwise spin forever over
        // empty decks, or take a modulo by zero without themes.
        anyCards = anyCards || deckSize > 0;
        reached.emplace_back(std::move(key), position);
    }

    LevelsBatch batch;
    // Themes are taken in turn from the first; a theme without cards gives none.
    for (std::size_t t = 0; anyCards && batch.first.size() < BATCH_SIZE; t = (t + 1) % themesCount) {
        const std::vector<int>& deck = *_levelsAvailableIndexes[t];
        if (deck.empty()) continue;
        int& position = reached[t].second;
        batch.first.push_back(deck[static_cast<std::size_t>(position)]);
        batch.second.push_back(_selectedCardTypes[t]);
        // Wrapping lets a small deck repeat within a batch: a single theme of 4 cards at position
        // 0 deals positions 0, 1, 2, 3, 0, 1 and stores 2.
        if (++position >= static_cast<int>(deck.size())) position = 0;
    }

    // Positions are saved at dealing, so cards dealt but never played are passed over until the
    // deck wraps.
    if (!reached.empty()) store.SetInts(reached);
    Shuffle(batch.first, batch.second);
    return batch;
}

int Game::ReadEndScore() {
    const int stored = ModelServices::Current().Store().GetInt(SCORE_PREF, DEFAULT_END_SCORE);
    // An end score of 0 or less would end every match at its first turn.
    if (stored < 1 || stored > MAX_END_SCORE) {
        Log::Info(std::string(SCORE_PREF) + " = " + std::to_string(stored) + " is outside 1.." +
                  std::to_string(MAX_END_SCORE) + "; the end score is " + std::to_string(DEFAULT_END_SCORE));
        return DEFAULT_END_SCORE;
    }
    return stored;
}

void Game::Shuffle(std::vector<int>& indexes, Themes& types) {
    RandomSource& random = ModelServices::Current().Random();
    // Swaps a random position among the first n with the last of them, then shrinks n; applying
    // the same swap to both lists keeps each card with its theme.
    for (std::size_t n = indexes.size(); n > 1;) {
        auto j = static_cast<std::size_t>(random.Range(0, static_cast<int>(n)));
        --n;
        std::swap(indexes[j], indexes[n]);
        std::swap(types[j], types[n]);
    }
}

}  // namespace wp
