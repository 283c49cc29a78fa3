// The round's recording: one segment per stretch of running time, stored with its length, and
// never a capture left running or stored twice.

#include "round/RoundFixture.h"

#include "platform/audio/AudioClip.h"
#include "round/GameplayController.h"
#include "round/Timer.h"

namespace wp::roundtest {
namespace {

class RecordingTest : public RoundFixture {
protected:
    void SetUp() override {
        Game::sRecordingIsEnabled = true;
        NewMatch();
    }
    void RunOut() {
        RunUntilRemaining(0.0f);
        Step(1);
    }
    const std::vector<float>& Lengths() const { return Game::instance->GetRecords().second; }
    const Game::Recordings& Clips() const { return Game::instance->GetRecords().first; }
    // Pauses, keeps the round paused for `seconds`, and resumes.
    void PauseFor(float seconds) {
        timer->PauseTimer(true);
        Step(static_cast<int>(seconds / kDt));
        timer->PauseTimer(false);
        Step(static_cast<int>(Timer::CLOSED_CARD_SECONDS / kDt) + 1);
    }
};

TEST_F(RecordingTest, ARoundRunOutWithoutPauseLeavesOneSegmentOfTheWholeRound) {
    Game::sAudioSourceName = "USB Mic";
    StartRound();
    RunOut();
    ASSERT_EQ(Lengths().size(), 1u);
    EXPECT_GE(Lengths()[0], 60.0f);
    EXPECT_LT(Lengths()[0], 60.0f + kDt);
    EXPECT_EQ(microphone.started, std::vector<std::string>{"USB Mic"});
    EXPECT_EQ(microphone.ended, std::vector<std::string>{"USB Mic"});
    EXPECT_NEAR(Clips()[0]->Length(), 60.0, 2 * kDt);  // the capture was fed every frame
    EXPECT_TRUE(log.Contains("StartRecording"));
    EXPECT_TRUE(log.Contains("STOP_RECORDING"));
}

TEST_F(RecordingTest, ALastFrameLongerThanTheTimeLeftAddsNothingToTheSegment) {
    StartRound();
    Step(60);
    scene.Step(10.0f);  // back from the background: one frame of 10 s with 59 s left
    scene.Step(65.0f);
    Step(1);
    ASSERT_EQ(Lengths().size(), 1u);
    EXPECT_FLOAT_EQ(Lengths()[0], 60.0f);
}

TEST_F(RecordingTest, APauseAt41AndAHalfSplitsTheRoundIntoTwoSegments) {
    StartRound();
    RunUntilRemaining(41.5f);
    PauseFor(2.0f);
    RunOut();
    ASSERT_EQ(Lengths().size(), 2u);
    EXPECT_NEAR(Lengths()[0], 18.5f, kDt);
    EXPECT_NEAR(Lengths()[1], 41.5f, 2 * kDt);
    EXPECT_NEAR(Lengths()[0] + Lengths()[1], 60.0f, kDt);
    EXPECT_NEAR(Clips()[0]->Length(), Lengths()[0], 2 * kDt);
    EXPECT_NEAR(Clips()[1]->Length(), Lengths()[1], 2 * kDt);
}

TEST_F(RecordingTest, AMicrophoneChosenDuringAPauseTakesOverAtTheNextSegment) {
    Game::sAudioSourceName = "Built-in";
    StartRound();
    Step(60);
    timer->PauseTimer(true);
    Game::sAudioSourceName = "Headset";
    Step(30);
    timer->PauseTimer(false);
    Step(30);
    Game::sAudioSourceName = "USB Mic";  // changed while capturing: the capture runs on
    RunOut();
    EXPECT_EQ(microphone.started, (std::vector<std::string>{"Built-in", "Headset"}));
    EXPECT_EQ(microphone.ended, (std::vector<std::string>{"Built-in", "Headset"}));
    EXPECT_EQ(Lengths().size(), 2u);
}

TEST_F(RecordingTest, RecordingOffCapturesNothing) {
    Game::sRecordingIsEnabled = false;
    StartRound();
    PauseFor(1.0f);
    RunOut();
    EXPECT_TRUE(microphone.started.empty());
    EXPECT_FALSE(Game::instance->IsThereARecording());
}

TEST_F(RecordingTest, SwitchedOffWhilePausedNoNewSegmentStarts) {
    StartRound();
    Step(120);
    timer->PauseTimer(true);
    Step(30);
    Game::sRecordingIsEnabled = false;
    timer->PauseTimer(false);
    RunOut();
    EXPECT_EQ(microphone.started.size(), 1u);
    EXPECT_EQ(Lengths().size(), 1u);
}

TEST_F(RecordingTest, ASecondPauseRequestAddsNoEmptySegment) {
    StartRound();
    Step(120);
    timer->PauseTimer(true);
    Step(30);
    controller->SettingsButtonClicked();  // the settings opened over a paused round
    timer->PauseTimer(true);
    controller->StopRecording();
    EXPECT_EQ(Lengths().size(), 1u);
    // A resume while running starts no second capture over the first.
    timer->PauseTimer(false);
    Step(30);
    controller->StartRecording();
    timer->PauseTimer(false);
    RunOut();
    EXPECT_EQ(microphone.started.size(), 2u);
    EXPECT_EQ(Lengths().size(), 2u);
}

TEST_F(RecordingTest, ThirtyPausesHoldNoMoreSoundThanTheRoundCaptured) {
    StartRound();
    for (int i = 0; i < 30; ++i) {
        Step(static_cast<int>(1.5f / kDt));
        PauseFor(0.5f);
    }
    RunOut();
    ASSERT_EQ(Lengths().size(), 31u);
    int64_t bytes = 0;
    for (const auto& clip : Clips()) bytes += clip->AllocatedBytes();
    // 16-bit sound of the round's 60 s, each segment cut to its length.
    EXPECT_LE(bytes, 5'300'000);
    EXPECT_EQ(microphone.ended.size(), microphone.started.size());
}

TEST_F(RecordingTest, SoundTheRoundsClockDidNotCountIsDroppedAndTheClipNeverWraps) {
    StartRound();
    Step(30);
    // A stall of the main loop: the microphone delivers 1.5 s, the clock counts a third of it.
    microphone.level = 0.25f;
    microphone.Hear(1.5 - 1.0 / 3.0);
    scene.Step(1.0f / 3.0f);
    EXPECT_NEAR(microphone.current->Length(), 0.5 + 1.0 / 3.0, 1.0 / 44100);
    // From here on the microphone runs ahead of the clock, twice the round time in all.
    microphone.level = 0.75f;
    while (timer->GetRemainingTime() > 0.0f) {
        microphone.Hear(kDt);
        Step(1);
    }
    Step(1);
    ASSERT_EQ(Lengths().size(), 1u);
    const AudioClip& clip = *Clips()[0];
    EXPECT_NEAR(clip.Length(), Lengths()[0], 1.0 / 44100);
    EXPECT_EQ(clip.Sample(0, 0), 0.5f) << "the start was never written over";
    EXPECT_EQ(clip.Sample(clip.Frames() - 1, 0), 0.75f);
}

TEST_F(RecordingTest, LeavingThroughTheDialogEndsTheSegmentAndReleasesTheMicrophone) {
    StartRound();
    Step(120);
    controller->LeaveButtonClicked();
    Step(30);
    controller->YesButtonClickedFromDialog();
    Step(1);
    EXPECT_EQ(Lengths().size(), 1u);
    EXPECT_NEAR(Lengths()[0], 2.0f, kDt);
    EXPECT_EQ(microphone.ended.size(), 1u);
}

TEST_F(RecordingTest, ARoundScreenClosedWhileCapturingReleasesTheMicrophone) {
    StartRound();
    Step(60);
    roundScreen->SetActive(false);
    EXPECT_EQ(microphone.ended.size(), 1u);
    EXPECT_EQ(Lengths().size(), 1u);
}

TEST_F(RecordingTest, WithoutAMicrophoneTheRoundRunsAndSaysWhy) {
    controller->_microphone = nullptr;
    StartRound();
    PauseFor(0.5f);
    RunOut();
    EXPECT_TRUE(log.Contains("no microphone is set up"));
    EXPECT_FALSE(Game::instance->IsThereARecording());
}

}  // namespace
}  // namespace wp::roundtest
