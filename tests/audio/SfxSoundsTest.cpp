/*
 * Drives the effect operations against recording players and compares the calls that reach them.
 * The fixture fills every slot with a recorder, keeps plain pointers to them and hands the players
 * over; all recorders append to one list, so a test sees the order across players as well as the
 * calls of each. The sound switch is a bool that the fixture owns and passes by address, so a test
 * flips it in place. Tests set a recorder's sounding flag by hand to stand for a clip that is
 * still running or has run out.
 */
#include "audio/SfxSounds.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace wp {
namespace {

// Records every call, in order, as "player.Call"; sounds from Play until Pause or Stop.
class RecordingPlayer final : public EffectPlayer {
public:
    // The call list is held by reference and shared between recorders, so it must outlive them.
    RecordingPlayer(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(calls) {}
    void Play() override { Record("Play", true); }
    void Pause() override { Record("Pause", false); }
    void Stop() override { Record("Stop", false); }
    bool IsPlaying() const override { return sounding; }
    // Public so that a test can change it without a call being recorded.
    bool sounding = false;

private:
    void Record(const char* call, bool soundingAfter) {
        calls_.push_back(name_ + "." + call);
        sounding = soundingAfter;
    }
    std::string name_;
    std::vector<std::string>& calls_;
};

// Member order matters: building sfx runs MakePlayers, which uses calls and players, so both are
// declared, and thus constructed, before it. Destruction runs the other way, so the recorders
// never outlive the list they refer to.
class SfxSoundsTest : public ::testing::Test {
protected:
    SfxSoundsTest() : sfx(MakePlayers()) { sfx.SetSoundSwitch(&soundsAreOn); }

    SfxPlayers MakePlayers() {
        SfxPlayers p;
        Assign(p.btnsClickSound, "btnsClick");
        Assign(p.specialBtnsClickSound, "specialBtnsClick");
        Assign(p.cardSwipeSound, "cardSwipe");
        Assign(p.guessedWordSound, "guessedWord");
        Assign(p.unguessedWordSound, "unguessedWord");
        Assign(p.lowTimerSound, "lowTimer");
        Assign(p.timeIsUpSound, "timeIsUp");
        Assign(p.winnerSound, "winner");
        Assign(p.scoresScreenSound, "scoresScreen");
        Assign(p.zeroPointsSound, "zeroPoints");
        Assign(p.startScreenSound, "startScreen");
        return p;
    }
    // The plain pointer is taken before ownership moves into the slot. Moving a unique_ptr does
    // not move the object, so the pointer in the map stays good for as long as the recorder lives.
    void Assign(std::unique_ptr<EffectPlayer>& slot, const std::string& name) {
        auto player = std::make_unique<RecordingPlayer>(name, calls);
        players[name] = player.get();
        slot = std::move(player);
    }
    void AllSounding() {
        for (auto& [name, player] : players) player->sounding = true;
    }

    std::vector<std::string> calls;
    std::map<std::string, RecordingPlayer*> players;
    bool soundsAreOn = true;
    SfxSounds sfx;
};

// Every operation that starts a sound, with the player it plays.
const std::vector<std::pair<void (SfxSounds::*)(), std::string>> kStarters = {
    {&SfxSounds::PlayBtnClickedSound, "btnsClick"},
    {&SfxSounds::PlayOtherBtnClickedSound, "specialBtnsClick"},
    {&SfxSounds::PlayCardSwipeSound, "cardSwipe"},
    {&SfxSounds::PlayGuessedWordSound, "guessedWord"},
    {&SfxSounds::PlayUnguessedWordSound, "unguessedWord"},
    {&SfxSounds::PlayLowTimerSound, "lowTimer"},
    {&SfxSounds::PlayTimeIsUpSound, "timeIsUp"},
    {&SfxSounds::PlayWinnerSound, "winner"},
    {&SfxSounds::PlayScoresScreenSound, "scoresScreen"},
    {&SfxSounds::PlayZeroPointsSound, "zeroPoints"},
    {&SfxSounds::PlayStartScreenSound, "startScreen"},
    {&SfxSounds::ResetTimerLowSound, "lowTimer"},
};

TEST_F(SfxSoundsTest, EachEffectPlaysItsOwnPlayer) {
    for (const auto& [op, name] : kStarters) {
        calls.clear();
        // Each operation starts from a quiet player, because PlayLowTimerSound does nothing while
        // its player sounds. lowTimer comes up twice in the list and is left sounding by the first
        // of its two operations.
        players[name]->sounding = false;
        (sfx.*op)();
        EXPECT_EQ(calls, std::vector<std::string>{name + ".Play"}) << name;
    }
}

TEST_F(SfxSoundsTest, PlayingAgainRestartsTheEffect) {
    sfx.PlayGuessedWordSound();
    sfx.PlayGuessedWordSound();
    EXPECT_EQ(calls, (std::vector<std::string>{"guessedWord.Play", "guessedWord.Play"}));
}

TEST_F(SfxSoundsTest, SwitchOffStartsNothingAndIsReadOnEveryCall) {
    soundsAreOn = false;
    // The players are all quiet here, so the switch alone accounts for the empty list.
    for (const auto& [op, name] : kStarters) (sfx.*op)();
    EXPECT_TRUE(calls.empty());
    soundsAreOn = true;  // the same switch, turned back on
    sfx.PlayWinnerSound();
    EXPECT_EQ(calls, std::vector<std::string>{"winner.Play"});
}

TEST_F(SfxSoundsTest, WithoutASwitchSoundsAreOff) {
    // Replaces the switch given by the fixture, which was on; a null switch counts as off and is
    // not dereferenced.
    sfx.SetSoundSwitch(nullptr);
    for (const auto& [op, name] : kStarters) (sfx.*op)();
    EXPECT_TRUE(calls.empty());
}

TEST_F(SfxSoundsTest, LowTimerWarningPlaysThroughThenStartsAgain) {
    sfx.PlayLowTimerSound();
    // The round can ask for the warning on every frame; a call while it sounds must not restart
    // it, or only its first moments would be heard.
    sfx.PlayLowTimerSound();  // next frame: still sounding
    EXPECT_EQ(calls, std::vector<std::string>{"lowTimer.Play"});
    players["lowTimer"]->sounding = false;  // the clip ran out within the window
    sfx.PlayLowTimerSound();
    EXPECT_EQ(calls, (std::vector<std::string>{"lowTimer.Play", "lowTimer.Play"}));
}

TEST_F(SfxSoundsTest, PausedWarningRestartsFromItsBeginningOnResume) {
    sfx.PlayLowTimerSound();
    sfx.PauseTimerLowSound();
    sfx.PauseTimerLowSound();  // not sounding any more: nothing to pause
    sfx.ResetTimerLowSound();
    EXPECT_EQ(calls, (std::vector<std::string>{"lowTimer.Play", "lowTimer.Pause", "lowTimer.Play"}));
    // Resuming restarts it even when it is sounding.
    sfx.ResetTimerLowSound();
    EXPECT_EQ(calls.back(), "lowTimer.Play");
    // The four are Play, Pause, Play and Play: the second pause left no entry.
    EXPECT_EQ(calls.size(), 4u);
    // The pause works whatever the switch says.
    soundsAreOn = false;
    // The last reset left the player sounding, so this pause has something to act on.
    sfx.PauseTimerLowSound();
    EXPECT_EQ(calls.back(), "lowTimer.Pause");
}

TEST_F(SfxSoundsTest, LeavingTheRoundStopsTheWarningThenTimeUp) {
    sfx.StopTimerLowSound();
    EXPECT_TRUE(calls.empty());  // neither sounding
    AllSounding();
    // The switch governs starting only; a sound that is already running can still be stopped.
    soundsAreOn = false;
    sfx.StopTimerLowSound();
    EXPECT_EQ(calls, (std::vector<std::string>{"lowTimer.Stop", "timeIsUp.Stop"}));
}

TEST_F(SfxSoundsTest, StopAllSoundsStopsTheSoundingEffectsInOrderButTwo) {
    AllSounding();
    soundsAreOn = false;
    sfx.StopAllSounds();
    EXPECT_EQ(calls, (std::vector<std::string>{"btnsClick.Stop", "cardSwipe.Stop", "guessedWord.Stop",
                                               "unguessedWord.Stop", "lowTimer.Stop", "timeIsUp.Stop",
                                               "winner.Stop", "scoresScreen.Stop", "startScreen.Stop"}));
    // These two are left to run out by themselves, so their flags stay set.
    EXPECT_TRUE(players["specialBtnsClick"]->sounding);
    EXPECT_TRUE(players["zeroPoints"]->sounding);
    calls.clear();
    // The two uncovered effects still sound, so the empty list also shows that a repeated call
    // leaves them alone.
    sfx.StopAllSounds();  // nothing sounding that it covers
    EXPECT_TRUE(calls.empty());
}

TEST(SfxSoundsUnassigned, OperationsSkipUnassignedPlayers) {
    std::vector<std::string> calls;
    SfxPlayers only;
    auto winner = std::make_unique<RecordingPlayer>("winner", calls);
    winner->sounding = true;
    only.winnerSound = std::move(winner);
    SfxSounds sfx(std::move(only));
    bool on = true;
    sfx.SetSoundSwitch(&on);
    // Eleven of the twelve operations meet an empty slot and must return without a call. Only the
    // winner is recorded, and it plays although it was already marked as sounding.
    for (const auto& [op, name] : kStarters) (sfx.*op)();
    sfx.PauseTimerLowSound();
    sfx.StopTimerLowSound();
    sfx.StopAllSounds();
    EXPECT_EQ(calls, (std::vector<std::string>{"winner.Play", "winner.Stop"}));
}

// The inner scope ends the object's life, so the check after it sees that destruction clears the
// instance pointer.
TEST(SfxSoundsInstance, IsTheLiveInstance) {
    {
        SfxSounds sfx{SfxPlayers{}};
        EXPECT_EQ(SfxSounds::instance, &sfx);
        WordSounds& words = sfx;  // what marking a word plays through
        words.PlayGuessedWordSound();
    }
    EXPECT_EQ(SfxSounds::instance, nullptr);
}

}  // namespace
}  // namespace wp
