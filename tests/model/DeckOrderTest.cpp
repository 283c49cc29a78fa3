/*
 * Checks which cards a match deals and in what order. Building a match gives each theme an order
 * shuffled from its stored seed; GetLevelsIndexes then takes up to six cards from the themes in
 * turn, starting at each theme's stored position, writes the new positions back and shuffles the
 * batch. All of this draws on one shared generator, so the sequence of seeding and drawing is part
 * of the result. The tests steer it by setting seeds and positions in the store, or by swapping in
 * a store or generator that records its calls.
 */
#include "ModelTestSupport.h"

#include "model/CardReader.h"

#include <gtest/gtest.h>

#include <climits>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>

namespace wp::test {
namespace {

using Type = CardPackageType;

// The helpers work on the store itself rather than through a match, so a test can place a theme
// anywhere in its order, even at a position the deck does not have.
class DeckOrderTest : public ModelTest {
protected:
    std::shared_ptr<Game> NewGame(Game::Themes themes) {
        return std::make_shared<Game>(MakeTeams(2), std::move(themes));
    }
    int Reached(Type type) const {
        // A theme with nothing stored reads as -1, which no dealt batch leaves behind.
        return store.GetInt(ThemePrefKey(Game::REACHED_INDEX_PREF, type), -1);
    }
    void SetReached(Type type, int position) {
        store.SetInt(ThemePrefKey(Game::REACHED_INDEX_PREF, type), position);
    }
    // Takes its argument by value, so the caller's list keeps its order. Batches come out
    // shuffled, and sorting both sides compares which cards were dealt without their order.
    static std::vector<int> Sorted(std::vector<int> values) {
        std::sort(values.begin(), values.end());
        return values;
    }
};

// Counts the store's calls, to see how the reached positions are written.
class CountingStore final : public KeyValueStore {
public:
    int GetInt(std::string_view key, int defaultValue) const override {
        return inner.GetInt(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override {
        ++setIntCalls;
        inner.SetInt(key, value);
    }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    // Passes the whole group to the inner store in one call, so however that store writes the
    // values, setIntCalls does not move.
    void SetInts(std::span<const std::pair<std::string, int>> values) override {
        ++setIntsCalls;
        inner.SetInts(values);
    }
    MemoryKeyValueStore inner;
    int setIntCalls = 0;
    int setIntsCalls = 0;
};

// The deck generator with every call written down ("seed 17", "0..4"). It answers as the real
// generator does, or with `answer` when that is set.
class RecordingRandom final : public RandomSource {
public:
    void Seed(std::uint64_t seed) override {
        calls.push_back("seed " + std::to_string(seed));
        inner.Seed(seed);
    }
    int Range(int low, int high) override {
        calls.push_back(std::to_string(low) + ".." + std::to_string(high));
        // The inner generator draws even when a scripted answer replaces the number, so its state
        // advances the same way in both modes.
        const int drawn = inner.Range(low, high);
        return answer ? answer(low, high) : drawn;
    }
    // While this is empty, the numbers of the inner generator are returned.
    std::function<int(int, int)> answer;
    std::vector<std::string> calls;
    Pcg32Random inner{1};
};

using Dealt = std::vector<std::pair<int, Type>>;

// A batch as (card number, theme) pairs in dealing order.
Dealt Pairs(const Game::LevelsBatch& batch) {
    // The two lists of a batch run in parallel: the card at an index belongs to the theme at the
    // same index.
    Dealt dealt;
    for (std::size_t i = 0; i < batch.first.size(); ++i)
        dealt.emplace_back(batch.first[i], batch.second[i]->GetPackageType());
    return dealt;
}

TEST_F(DeckOrderTest, EachThemeGetsAStoredSeedAndAShuffleOfAllItsCards) {
    LogCapture log;
    auto law = MakeTheme(Type::LAW, 12);
    auto med = MakeTheme(Type::MED, 30);
    CardReader::GenerateOrder({law, med});

    for (const auto& theme : {law, med}) {
        const std::vector<int>& order = *theme->GetShuffledArrayOfLevels();
        std::vector<int> all(static_cast<std::size_t>(theme->GetTotalCardsCount()));
        // Card numbers start at 1, so a theme of 12 cards must hold exactly 1 to 12, with none
        // missing or repeated.
        std::iota(all.begin(), all.end(), 1);
        EXPECT_EQ(Sorted(order), all);
        EXPECT_NE(order, all);  // shuffled
        // The default of -1 makes the next check fail if no seed was stored.
        const int seed = store.GetInt(ThemePrefKey(Game::SEED_PREF, theme->GetPackageType()), -1);
        EXPECT_GE(seed, 0);
        EXPECT_LT(seed, CardReader::SEED_LIMIT);
    }
    // Every card number of both orders is logged, one per line, in order.
    std::vector<std::string> logged;
    for (const auto& theme : {law, med})
        for (int card : *theme->GetShuffledArrayOfLevels()) logged.push_back(std::to_string(card));
    EXPECT_EQ(log.Lines(LogLevel::Debug), logged);
}

TEST_F(DeckOrderTest, AMissingSeedIsDrawnFromTheGeneratorAsItStandsAndEveryThemeReseedsIt) {
    RecordingRandom recording;
    ModelServices::Current().random = &recording;
    // Only LAW has a seed, so the test sees both ways through the shuffle: a seed that is read and
    // one that is drawn.
    store.SetInt(ThemePrefKey(Game::SEED_PREF, Type::LAW), 17);
    CardReader::GenerateOrder({MakeTheme(Type::LAW, 4), MakeTheme(Type::MED, 3)});

    // The seed MED gets continues the sequence that LAW's seed started.
    Pcg32Random afterLaw(17);
    // Repeats the draws of LAW's shuffle: four cards take three, with limits 4, 3 and 2, since the
    // last card left has nowhere to go.
    for (int n = 4; n > 1; --n) afterLaw.Range(0, n);
    const int medSeed = afterLaw.Range(0, CardReader::SEED_LIMIT);
    EXPECT_EQ(store.GetInt(ThemePrefKey(Game::SEED_PREF, Type::MED), -1), medSeed);
    // After LAW's three draws comes the one for MED's seed, below the limit of 100000. The
    // generator is then seeded with that number at once, so MED's two draws give the same order
    // when the seed is later read from the store.
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"seed 17", "0..4", "0..3", "0..2", "0..100000",
                                                         "seed " + std::to_string(medSeed), "0..3", "0..2"}));
}

TEST_F(DeckOrderTest, ShuffleExchangesEachDrawWithTheLastPlaceNotYetSettled) {
    struct Case {
        const char* name;
        std::function<int(int, int)> answer;
        std::vector<int> shuffled;
    };
    const Case cases[] = {
        // Exchanges 0<->3, 0<->2, 0<->1.
        {"always the first place", [](int, int) { return 0; }, {2, 3, 4, 1}},
        {"always the last place", [](int, int high) { return high - 1; }, {1, 2, 3, 4}},
        // Exchanges 1<->3, 0<->2, 0<->1.
        {"second, then first", [](int, int high) { return high == 4 ? 1 : 0; }, {4, 3, 1, 2}},
    };
    // The first case goes from 1 2 3 4 to 4 2 3 1, then 3 2 4 1, then 2 3 4 1: each exchange
    // settles one more place, from the end backwards. The limit passed to Range is exclusive, so
    // high - 1 is the last open place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingRandom recording;
        // Scripted answers do not depend on the generator's state, so the seed kept for BASE has
        // no effect on these orders.
        recording.answer = c.answer;
        ModelServices::Current().random = &recording;
        std::vector<int> list{1, 2, 3, 4};
        // The list is shuffled in place and the same object is returned, which the addresses show.
        EXPECT_EQ(&CardReader::Shuffle(*MakeTheme(Type::BASE, 4), list, false), &list);
        EXPECT_EQ(list, c.shuffled);
    }
}

TEST_F(DeckOrderTest, BatchIsDealtFromTheFirstThemeInTurnThenShuffledInPairs) {
    RecordingRandom recording;
    recording.answer = [](int, int high) { return high - 1; };  // every exchange keeps things in place
    ModelServices::Current().random = &recording;
    Game::Themes themes;
    for (Type type : {Type::BASE, Type::LAW, Type::MED, Type::SPORT}) themes.push_back(MakeTheme(type, 10));
    SetReached(Type::BASE, 9);
    SetReached(Type::MED, 5);
    auto game = NewGame(themes);
    // Confirms that the orders were left unshuffled, so the card at position p is p + 1 and the
    // numbers below can be read as positions.
    ASSERT_EQ(*themes[0]->GetShuffledArrayOfLevels(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // Left in place, the batch shows the deal: BASE, LAW, MED, SPORT, then BASE and LAW again,
    // BASE wrapping from its last card to its first.
    recording.calls.clear();
    // BASE stands at its last position, 9, and gives card 10; its second turn starts again at
    // position 0 with card 1. LAW and SPORT have no stored position and start at 0.
    EXPECT_EQ(Pairs(game->GetLevelsIndexes()), (Dealt{{10, Type::BASE}, {1, Type::LAW}, {6, Type::MED},
                                                       {1, Type::SPORT}, {1, Type::BASE}, {2, Type::LAW}}));
    // The batch shuffle draws on without re-seeding.
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"0..6", "0..5", "0..4", "0..3", "0..2"}));
    // BASE and LAW were dealt two cards each, the others one. BASE therefore went from 9 through 0
    // to 1, and MED from 5 to 6.
    const std::pair<Type, int> reached[] = {
        {Type::BASE, 1}, {Type::LAW, 2}, {Type::MED, 6}, {Type::SPORT, 1}};
    for (const auto& [type, position] : reached) EXPECT_EQ(Reached(type), position);

    // Dealt as (2 BASE) (3 LAW) (7 MED) (2 SPORT) (3 BASE) (4 LAW); exchanging with the first place
    // each time moves every card with its theme.
    recording.answer = [](int, int) { return 0; };
    // The exchanges add up to moving the first pair to the end and the other five one place
    // forward. A shuffle that moved only the numbers would leave the themes in dealing order.
    EXPECT_EQ(Pairs(game->GetLevelsIndexes()), (Dealt{{3, Type::LAW}, {7, Type::MED}, {2, Type::SPORT},
                                                       {3, Type::BASE}, {4, Type::LAW}, {2, Type::BASE}}));
}

TEST_F(DeckOrderTest, ShuffleKeepsAStoredSeedUnlessToldToChangeIt) {
    auto theme = MakeTheme(Type::SPORT, 20);
    const std::string key = ThemePrefKey(Game::SEED_PREF, Type::SPORT);
    EXPECT_EQ(key, "com.quorvan.quorvan.SEED_PREFSPORT");
    store.SetInt(key, 4242);

    std::vector<int> first(20), again(20), changed(20);
    std::iota(first.begin(), first.end(), 1);
    // All three lists must start alike, because Shuffle rearranges whatever order it is given.
    again = changed = first;
    CardReader::Shuffle(*theme, first, false);
    random.Seed(999);  // whatever state the generator is in, the stored seed decides
    CardReader::Shuffle(*theme, again, false);
    EXPECT_EQ(first, again);
    EXPECT_EQ(store.GetInt(key, -1), 4242);

    // With true, the stored seed is replaced although it is valid, and the order follows the new
    // one.
    CardReader::Shuffle(*theme, changed, true);
    EXPECT_NE(store.GetInt(key, -1), 4242);
    EXPECT_NE(changed, first);
}

TEST_F(DeckOrderTest, AStoredSeedOutsideItsRangeIsReplacedByANewOne) {
    auto theme = MakeTheme(Type::LAW, 20);
    const std::string key = ThemePrefKey(Game::SEED_PREF, Type::LAW);
    // Seeds run from 0 to SEED_LIMIT - 1, so -1 and SEED_LIMIT are the nearest values outside on
    // either side.
    for (int stored : {-1, -5000, CardReader::SEED_LIMIT, INT_MAX}) {
        SCOPED_TRACE(stored);
        store.SetInt(key, stored);
        // A fresh capture for each value, so a line logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        std::vector<int> order(20);
        std::iota(order.begin(), order.end(), 1);
        CardReader::Shuffle(*theme, order, false);
        const int drawn = store.GetInt(key, -1);
        EXPECT_GE(drawn, 0);
        EXPECT_LT(drawn, CardReader::SEED_LIMIT);
        EXPECT_TRUE(log.Mentions(key + " = " + std::to_string(stored) + " is outside")) << log.Text();
        // The new seed holds from now on: the same order again, with no line.
        std::vector<int> again(20);
        std::iota(again.begin(), again.end(), 1);
        // Moves the generator elsewhere, so an equal order can only come from the stored seed.
        random.Seed(7);
        CardReader::Shuffle(*theme, again, false);
        EXPECT_EQ(again, order);
        EXPECT_EQ(store.GetInt(key, -1), drawn);
    }
}

TEST_F(DeckOrderTest, BatchesShareSixCardsRoundRobinAmongTheThemes) {
    struct Case {
        std::vector<Type> themes;
        std::vector<int> cardsPerTheme;
    };
    // The shares add up to six, and when that does not divide evenly the earlier themes get the
    // extra cards: four themes take 2, 2, 1 and 1.
    const Case cases[] = {
        {{Type::MED}, {6}},
        {{Type::LAW, Type::SPORT}, {3, 3}},
        {{Type::BASE, Type::LAW, Type::MED}, {2, 2, 2}},
        {{Type::BASE, Type::DIFFICULT, Type::LAW, Type::FINANCE}, {2, 2, 1, 1}},
        {{Type::BASE, Type::DIFFICULT, Type::LAW, Type::MED, Type::FINANCE}, {2, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.themes.size()) + " themes");
        Game::Themes themes;
        std::vector<int> start;  // the store outlives the cases
        for (Type type : c.themes) {
            themes.push_back(MakeTheme(type, 50));
            // A theme not dealt before starts at 0. LAW leaves the two-theme case at 36, after 12
            // batches of 3, and starts the next case from there.
            start.push_back(std::max(Reached(type), 0));
        }
        auto game = NewGame(themes);
        for (int batchNumber = 0; batchNumber < 12; ++batchNumber) {
            const auto [cards, types] = game->GetLevelsIndexes();
            ASSERT_EQ(cards.size(), 6u);
            ASSERT_EQ(types.size(), 6u);
            for (std::size_t t = 0; t < themes.size(); ++t) {
                const int share = c.cardsPerTheme[t];
                // Each batch moves a theme on by its share, modulo its 50 cards. MED alone starts
                // its ninth batch at 48, takes positions 48, 49 and 0 to 3, and is left at 4.
                const int from = (start[t] + batchNumber * share) % 50;
                EXPECT_EQ(Reached(c.themes[t]), (from + share) % 50);
                // The cards paired with the theme are the ones at the positions just passed.
                const auto& order = *themes[t]->GetShuffledArrayOfLevels();
                std::vector<int> expected, paired;
                for (int k = 0; k < share; ++k)
                    expected.push_back(order[static_cast<std::size_t>((from + k) % 50)]);
                // Themes are compared as pointers, since the batch hands back the same theme
                // objects the match was given.
                for (std::size_t i = 0; i < cards.size(); ++i)
                    if (types[i] == themes[t]) paired.push_back(cards[i]);
                EXPECT_EQ(Sorted(paired), Sorted(expected));
            }
        }
    }
}

TEST_F(DeckOrderTest, OneThemeDealsFromItsStoredPositionAndWrapsToTheStartOfItsOrder) {
    struct Case {
        const char* name;
        int cards;
        int stored;
        std::vector<std::size_t> positions;  // of the theme's order, dealt in this batch
        int storedAfter;
    };
    // A batch is filled to six even from a smaller deck, so four cards go round once and two more
    // are dealt, which leaves position 2.
    const Case cases[] = {
        {"ten cards at position 7", 10, 7, {7, 8, 9, 0, 1, 2}, 3},
        {"four cards repeat their first two", 4, 0, {0, 1, 2, 3, 0, 1}, 2},
        // A stored position the deck does not have (the theme lost cards) starts it from 0.
        {"position at the card count", 10, 10, {0, 1, 2, 3, 4, 5}, 6},
        {"position beyond the card count", 10, 25, {0, 1, 2, 3, 4, 5}, 6},
        {"negative position", 10, -3, {0, 1, 2, 3, 4, 5}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto theme = MakeTheme(Type::LAW, c.cards);
        SetReached(Type::LAW, c.stored);
        auto game = NewGame({theme});
        // Read after the match is built, because building it is what gives the theme its order.
        const std::vector<int>& order = *theme->GetShuffledArrayOfLevels();
        std::vector<int> expected;
        for (std::size_t position : c.positions) expected.push_back(order[position]);

        const auto [cards, types] = game->GetLevelsIndexes();
        EXPECT_EQ(Sorted(cards), Sorted(expected));
        EXPECT_EQ(Reached(Type::LAW), c.storedAfter);
    }
}

TEST_F(DeckOrderTest, ThemeWithoutCardsGivesNoneAndNeverBreaksTheBatch) {
    auto empty = MakeTheme(Type::SPORT, 0);
    auto base = MakeTheme(Type::BASE, 8);
    // The theme without cards comes first, so dealing has to pass over it from the very first
    // turn.
    auto game = NewGame({empty, base});
    const auto [cards, types] = game->GetLevelsIndexes();
    EXPECT_EQ(cards.size(), 6u);
    EXPECT_EQ(std::count(types.begin(), types.end(), base), 6);

    auto nothing = NewGame({MakeTheme(Type::SPORT, 0)});
    // When no theme has a card, the batch stays empty instead of being filled to six.
    EXPECT_TRUE(nothing->GetLevelsIndexes().first.empty());
    EXPECT_TRUE(NewGame({})->GetLevelsIndexes().first.empty());
}

TEST_F(DeckOrderTest, DeletedSeedGivesANewOrderAndKeepsThePosition) {
    auto theme = MakeTheme(Type::DIFFICULT, 40);
    const std::string seedKey = ThemePrefKey(Game::SEED_PREF, Type::DIFFICULT);
    auto first = NewGame({theme});
    // A copy, not a reference, because each later match gives the same theme a new order to hold.
    const std::vector<int> firstOrder = *theme->GetShuffledArrayOfLevels();
    first->GetLevelsIndexes();
    const int oldSeed = store.GetInt(seedKey, -1);

    NewGame({theme});  // the same seed: the same order
    EXPECT_EQ(*theme->GetShuffledArrayOfLevels(), firstOrder);

    store.DeleteKey(seedKey);
    auto second = NewGame({theme});
    EXPECT_TRUE(store.HasKey(seedKey));
    // The replacement is drawn from wherever the generator stands, so it does not repeat the old
    // seed here.
    EXPECT_NE(store.GetInt(seedKey, -1), oldSeed);
    const std::vector<int> secondOrder = *theme->GetShuffledArrayOfLevels();
    EXPECT_NE(secondOrder, firstOrder);
    // The position is a count of cards passed, not tied to a certain card, so it stays at 6 when
    // the order changes. The match built in between dealt nothing and did not move it.
    EXPECT_EQ(Reached(Type::DIFFICULT), 6);

    const auto [cards, types] = second->GetLevelsIndexes();
    // The braces hold two iterators, so this is positions 6 to 11 of the new order.
    EXPECT_EQ(Sorted(cards), Sorted({secondOrder.begin() + 6, secondOrder.begin() + 12}));
}

TEST_F(DeckOrderTest, SameSeedsAndPositionsGiveTheSameBatches) {
    store.SetInt(ThemePrefKey(Game::SEED_PREF, Type::LAW), 17);
    store.SetInt(ThemePrefKey(Game::SEED_PREF, Type::MED), 91000);
    SetReached(Type::LAW, 5);
    SetReached(Type::MED, 0);
    // Taken before any dealing, so it holds the starting positions as well as the seeds.
    const auto saved = store.Values();

    auto draw = [&] {
        std::vector<Game::LevelsBatch> batches;
        // A new match with new themes each time, so nothing but the store and the generator
        // carries over between the two runs.
        auto game = NewGame({MakeTheme(Type::LAW, 30), MakeTheme(Type::MED, 30)});
        for (int i = 0; i < 4; ++i) batches.push_back(game->GetLevelsIndexes());
        // The themes of the two runs are different objects, so cards are compared by theme type
        // and not by pointer.
        std::vector<std::pair<int, Type>> cards;
        for (const auto& [numbers, types] : batches)
            for (std::size_t i = 0; i < numbers.size(); ++i)
                cards.emplace_back(numbers[i], types[i]->GetPackageType());
        return cards;
    };
    const auto first = draw();
    // The first run moved LAW from 5 to 17 and MED from 0 to 12, four batches of three cards each.
    // Without this reset the second run would go on from there.
    for (const auto& [key, value] : saved) store.SetInt(key, value);
    random.Seed(123);  // the generator's state before the match does not matter
    // Compared unsorted: the shuffle of each batch continues from the state left by the last
    // theme's seed, so even the order within a batch repeats.
    EXPECT_EQ(draw(), first);
}

TEST_F(DeckOrderTest, StoredValuesAreReadAndWrittenUnderTheirExactKeys) {
    // As an earlier run on the device left them.
    store.SetInt("com.quorvan.quorvan.SCORE_PREF", 50);
    store.SetInt("com.quorvan.quorvan.SEED_PREFLAW", 17);
    store.SetInt("com.quorvan.quorvan.REACHED_INDEX_PREFLAW", 3);
    auto theme = MakeTheme(Type::LAW, 10);
    auto game = NewGame({theme});
    EXPECT_EQ(game->GetGameEndScore(), 50);

    const auto [cards, types] = game->GetLevelsIndexes();
    const std::vector<int>& order = *theme->GetShuffledArrayOfLevels();
    // Position 3 was stored, so the batch is positions 3 to 8 and leaves 9.
    EXPECT_EQ(Sorted(cards), Sorted({order.begin() + 3, order.begin() + 9}));
    // The stored seed was used (no second seed key) and the position went back to its own key.
    EXPECT_EQ(store.Values(), (std::map<std::string, int, std::less<>>{
                                  {"com.quorvan.quorvan.REACHED_INDEX_PREFLAW", 9},
                                  {"com.quorvan.quorvan.SCORE_PREF", 50},
                                  {"com.quorvan.quorvan.SEED_PREFLAW", 17}}));
}

TEST_F(DeckOrderTest, ReachedPositionsAreStoredInOneWrite) {
    CountingStore counting;
    // The store has to be in place before the match is built, so that the seeds and positions both
    // go through it.
    ModelServices::Current().store = &counting;
    auto game = NewGame({MakeTheme(Type::BASE, 9), MakeTheme(Type::LAW, 9), MakeTheme(Type::MED, 9)});
    // Building the match may write seeds one by one, so the count so far is the base for the check
    // after dealing.
    const int seedWrites = counting.setIntCalls;
    game->GetLevelsIndexes();
    EXPECT_EQ(counting.setIntsCalls, 1);
    EXPECT_EQ(counting.setIntCalls, seedWrites);
    // Three themes share six cards, so each one, MED included, has moved on by two.
    EXPECT_EQ(counting.inner.GetInt("com.quorvan.quorvan.REACHED_INDEX_PREFMED", -1), 2);
}

}  // namespace
}  // namespace wp::test
