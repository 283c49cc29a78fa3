#pragma once
// One match: the teams in entry order, the themes in play, whose turn it is, the end score, and
// the cards, points and recorded sound of the last round. The current match lives in `instance`.

#include "model/HistoryCard.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wp {

class AudioClip;
class CardView;
class Team;
class ThemesTypeInfo;

class Game {
public:
    using Teams = std::vector<std::shared_ptr<Team>>;
    using Themes = std::vector<std::shared_ptr<ThemesTypeInfo>>;
    // A batch of cards: card numbers and the theme of each, paired by position.
    using LevelsBatch = std::pair<std::vector<int>, Themes>;
    using Recordings = std::vector<std::shared_ptr<AudioClip>>;

    // Store key of the end score.
    static constexpr std::string_view SCORE_PREF = "com.quorvan.quorvan.SCORE_PREF";
    // Store key prefix of a theme's shuffle seed; the theme's name follows.
    static constexpr std::string_view SEED_PREF = "com.quorvan.quorvan.SEED_PREF";
    // Store key prefix of a theme's reached deck position; the theme's name follows.
    static constexpr std::string_view REACHED_INDEX_PREF = "com.quorvan.quorvan.REACHED_INDEX_PREF";
    // End score when none is stored, or when the stored one is outside 1..MAX_END_SCORE.
    static constexpr int DEFAULT_END_SCORE = 100;
    // The highest end score taken from the store.
    static constexpr int MAX_END_SCORE = 10000;
    // Length of a round in seconds; the countdown, the recording and the round screen use it.
    static constexpr float ROUND_SECONDS = 60.0f;
    // Cards in one batch.
    static constexpr int BATCH_SIZE = 6;

    // The current match, or none.
    static inline std::shared_ptr<Game> instance;
    // Recording of rounds is switched on (set from the settings).
    static inline bool sRecordingIsEnabled = false;
    // Name of the microphone to capture from; empty for the default one.
    static inline std::string sAudioSourceName;

    // A new match of `teams` playing `selectedCardTypes`: builds the themes' deck orders, reads
    // the end score and reports the match to analytics.
    Game(Teams teams, Themes selectedCardTypes);

    // Makes `game` (or none) the current match.
    static void SetCurrentGame(std::shared_ptr<Game> game);
    // Whether a match is current.
    static bool GameIsStarted() { return instance != nullptr; }
    // Whether a round of the current match has started.
    static bool WasRoundPlayed() { return _atLeastOneRoundPlayed; }
    // Whether the last round's cards were corrected in the review.
    static bool CardsAreRefactored() { return _cardsAreRefactored; }

    // The team whose turn it is (nullptr in a match without teams).
    std::shared_ptr<Team> GetCurrTeam() const;
    // The team after it in entry order.
    std::shared_ptr<Team> GetNextTeam() const;
    // Whether the team in turn is the last of the entry order.
    bool AllTeamsPlayed() const { return _teamsCount == _currRaundIndex + 1; }
    // A round begins: its cards, points and recordings start empty.
    void RoundStarted();
    // Passes the turn to the next team; called as each round but the first begins.
    void RoundIsOver();
    // Whether a round has started and the next has not yet begun.
    bool IsRoundInProgress() const { return _roundIsInProgress; }

    // Records a card leaving the table and adds its guessed words to the round and the team.
    void AddCardToRound(const CardView& card);
    // The review's corrected total of the round; the team's score follows.
    void ScoreChanged(int newScore);
    // Points of the last (or running) round.
    int GetLastRoundScore() const { return _lastRoundScore; }
    // Cards of the last (or running) round in the order they left the table; the next
    // RoundStarted replaces them, so copy the list to keep it.
    const std::vector<HistoryCard>& GetRoundCards() const { return _lastRoundCards; }
    // The teams in entry order.
    const Teams& GetTeams() const { return _teams; }
    // The themes of the match in the order given at creation.
    const Themes& GetSelectedCardTypes() const { return _selectedCardTypes; }
    // A new list of the teams, highest score first.
    Teams GetSortedTeams() const;
    // Whether the best score has reached the end score.
    bool IsThereAWinner() const;
    // Reads the end score from the store again.
    void EndScoreChanged();
    // The score that ends the match.
    int GetGameEndScore() const { return _gameEndScore; }

    // Keeps a captured segment of the round's sound and its useful length in seconds.
    void AddRecord(std::shared_ptr<AudioClip> record, float remainingTime);
    // The round's segments and their lengths, index for index.
    std::pair<const Recordings&, const std::vector<float>&> GetRecords() const {
        return {_recordings, _recordingsLengths};
    }
    // Whether the round left at least one segment.
    bool IsThereARecording() const { return !_recordings.empty(); }

    // Draws the next batch of cards, round-robin from the themes, advances and stores each
    // theme's reached position, and shuffles the batch.
    LevelsBatch GetLevelsIndexes();

private:
    static int ReadEndScore();
    // Shuffles the two lists of a batch together, keeping the pairs.
    static void Shuffle(std::vector<int>& indexes, Themes& types);

    static inline bool _atLeastOneRoundPlayed = false;
    static inline bool _cardsAreRefactored = false;

    int _teamsCount;
    Teams _teams;
    Themes _selectedCardTypes;
    int _currRaundIndex = 0;
    std::vector<HistoryCard> _lastRoundCards;
    int _lastRoundScore = 0;
    int _gameEndScore = DEFAULT_END_SCORE;
    std::vector<std::shared_ptr<const std::vector<int>>> _levelsAvailableIndexes;
    Recordings _recordings;
    std::vector<float> _recordingsLengths;
    bool _roundIsInProgress = false;
};

}  // namespace wp
