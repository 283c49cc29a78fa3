// The review's player of the round's recording over segments of 20 s and 15 s: the time left,
// the hand-off between segments, seeking (including exactly at a segment's end and at the very
// end), pause and resume, and leaving the screen while it plays.

#include "model/Game.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/Slider.h"
#include "platform/engine/Text.h"
#include "screens/CardsRefactoringScreen.h"
#include "screens/MatchFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace wp {
namespace {

using test::MatchFixture;

// Plays a two-segment recording through the review screen and checks the shown time, buttons and
// slider against the audio player underneath. The fixture plays a short match, hands it the two
// silent clips and opens the review, so each of its tests begins there with nothing playing yet.
// Tests then tap, seek or leave, and let app.Run pass the time. Slider values are shares of the
// whole 35 s, so a check turns a share into seconds and then into a clip and an offset inside it.
// The clips and the mixer use this one sample rate.
constexpr int RATE = 8000;

// The sample count is seconds times RATE on one channel: 20 s gives 160000 zeros. The content
// doesn't matter, because the tests compare clip pointers and positions, never sound.
std::shared_ptr<AudioClip> Silence(float seconds) {
    const std::vector<float> samples(static_cast<std::size_t>(seconds * RATE), 0.0f);
    return AudioClip::FromSamples(samples, RATE, 1);
}

// Each test gets its own match and clips, but the recording switch is static and outlives them, so
// the constructor turns it on and the destructor turns it off.
class PlaybackTest : public ::testing::Test {
protected:
    // The order matters: recording is enabled before the match starts, the segments are added to
    // the match once its round is over, and the player factory is replaced before the review
    // opens, so that a player made there plays on the test's mixer.
    PlaybackTest() {
        Game::sRecordingIsEnabled = true;
        app.StartMatch({"A", "B"});
        app.PlayRound({1});
        Game::instance->AddRecord(first, 20.0f);
        Game::instance->AddRecord(second, 15.0f);
        player()._createPlayer = [this] { return std::make_unique<AudioPlayer>(mixer); };
        OpenReview();
    }
    ~PlaybackTest() override { Game::sRecordingIsEnabled = false; }

    CardsRefactoringScreen& player() const { return *app.screens->review.player; }
    const ReviewScreen::Parts& review() const { return app.screens->review; }
    void OpenReview() {
        app.Tap(app.screens->turn.reviewButton->GetNode());
        app.Run(0.1f);
    }
    void Listen() { app.Tap(review().listenButton->GetNode()); }
    // Releases the slider after a drag to `value`, as the end of a drag does.
    void ReleaseSliderAt(float value) {
        // SliderValueChanged takes no argument, so the new position has to be on the slider before
        // it is called.
        review().slider->SetValue(value);
        player().SliderValueChanged();
    }
    // The label shows the time left with a minus sign, so "-35.0" is returned as 35.
    float Left() const { return -std::stof(review().secondsText->GetText()); }
    bool Shown(const Button* b) const { return b->GetNode().ActiveInHierarchy(); }
    // The knob's place as a share of the line's width, comparable with a slider value.
    float KnobShare() const { return review().knob->AnchoredPosition().x / review().progressLine->Size().x; }

    MatchFixture app;
    std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>(RATE);
    std::shared_ptr<AudioClip> first = Silence(20.0f);
    std::shared_ptr<AudioClip> second = Silence(15.0f);
};

// Follows one listen from start to end and into a replay. The first stop is just past the join of
// the segments, the second just past the end at 35 s.
TEST_F(PlaybackTest, SegmentsPlayAsOneRecordingAndTheEndOffersToPlayAgain) {
    EXPECT_TRUE(Shown(review().listenButton));
    EXPECT_EQ(review().secondsText->GetText(), "-35.0");
    Listen();
    EXPECT_NEAR(Left(), 35.0f, 0.1f);
    EXPECT_EQ(player().Player()->Clip(), first);
    EXPECT_TRUE(Shown(review().pauseButton));
    EXPECT_FALSE(Shown(review().playButton));
    EXPECT_EQ(app.analytics.Named("listen_record_btn_clicked").size(), 1u);

    // 20.2 s is 0.2 s into the second segment, so 35 - 20.2 = 14.8 s are left.
    app.Run(20.2f);
    EXPECT_EQ(player().Player()->Clip(), second);
    // The player's position still reads the segment's start: running the scene moves the countdown
    // on, not this position.
    EXPECT_LT(player().Player()->Time(), 0.01);
    // The knob sits at the join, 20 / 35 = 0.571. The tight tolerance tells that from the elapsed
    // share, 20.2 / 35 = 0.577.
    EXPECT_NEAR(KnobShare(), 20.0f / 35.0f, 1e-4f);
    EXPECT_NEAR(Left(), 14.8f, 0.15f);

    app.Run(15.0f);
    EXPECT_EQ(review().secondsText->GetText(), "-0.0");
    EXPECT_LE(review().slider->Value(), 1.0f);
    EXPECT_TRUE(Shown(review().playButton));
    EXPECT_FALSE(Shown(review().pauseButton));
    EXPECT_FALSE(player().IsProgressRunning());

    // Play after the end has to go back to the first clip, although the second was the last one
    // loaded.
    app.Tap(review().playButton->GetNode());
    EXPECT_EQ(player().Player()->Clip(), first);
    EXPECT_LT(review().slider->Value(), 0.01f);
    EXPECT_NEAR(Left(), 35.0f, 0.1f);
}

// One release of the slider and where it should land. For 0.8, 0.8 * 35 = 28 s, which is 28 - 20 =
// 8 s into the second segment with 7 s left.
struct SeekCase {
    float value;
    int segment;          // 0 or 1; -1: the recording has ended
    float offset;         // seconds into the segment
    float left;           // seconds left shown
};

// Takes the whole playback setup and adds the parameter, so each case starts from a newly opened
// review.
class SeekTest : public PlaybackTest, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(SeekTest, ReleasingTheSliderPlaysFromThatPoint) {
    const SeekCase& c = GetParam();
    Listen();
    // Playing for 3 s first means that the seek has to replace a position already under way, not
    // just set a starting one.
    app.Run(3.0f);
    ReleaseSliderAt(c.value);
    app.scene.Step(MatchFixture::FRAME);
    // A seek to the very end has no clip or offset to compare, so this case checks the ended state
    // and a replay, then returns.
    if (c.segment < 0) {
        EXPECT_EQ(review().secondsText->GetText(), "-0.0");
        EXPECT_TRUE(Shown(review().playButton));
        EXPECT_FALSE(player().IsProgressRunning());
        app.Tap(review().playButton->GetNode());  // from the start again
        EXPECT_EQ(player().Player()->Clip(), first);
        EXPECT_NEAR(Left(), 35.0f, 0.1f);
        return;
    }
    EXPECT_EQ(player().Player()->Clip(), c.segment == 0 ? first : second);
    EXPECT_NEAR(player().Player()->Time(), c.offset, 0.01);
    EXPECT_NEAR(Left(), c.left, 0.1f);
    EXPECT_TRUE(Shown(review().pauseButton));
    EXPECT_FALSE(Shown(review().playButton));
    // The countdown has to go on from the new point: with 7 s left after the seek, 6 s are left a
    // second later.
    app.Run(1.0f);
    EXPECT_NEAR(Left(), c.left - 1.0f, 0.1f);
}

// The second case falls exactly on the join and belongs to the start of the later segment, not the
// end of the earlier one. 0.25 gives 8.75 s, inside the first.
INSTANTIATE_TEST_SUITE_P(Points, SeekTest,
                         ::testing::Values(SeekCase{0.8f, 1, 8.0f, 7.0f}, SeekCase{20.0f / 35.0f, 1, 0.0f, 15.0f},
                                           SeekCase{0.25f, 0, 8.75f, 26.25f}, SeekCase{1.0f, -1, 0.0f, 0.0f}));

TEST_F(PlaybackTest, AfterTheEndASeekPlaysFromThereNotFromTheStart) {
    Listen();
    app.Run(35.5f);
    ASSERT_EQ(review().secondsText->GetText(), "-0.0");
    // Half of 35 s is 17.5 s, in the first clip. No frame is run before the checks, so the seek
    // must take effect within the call itself.
    ReleaseSliderAt(0.5f);
    EXPECT_EQ(player().Player()->Clip(), first);
    EXPECT_NEAR(player().Player()->Time(), 17.5, 0.01);
    EXPECT_NEAR(review().slider->Value(), 0.5f, 0.01f);
}

// The text and slider value are kept at the pause and compared exactly after 3 s more, so even a
// small drift fails.
TEST_F(PlaybackTest, PauseStopsSoundTimeAndSliderAndResumeGoesOnFromThere) {
    Listen();
    app.Run(5.0f);
    app.Tap(review().pauseButton->GetNode());
    const std::string text = review().secondsText->GetText();
    const float value = review().slider->Value();
    EXPECT_FALSE(player().Player()->IsPlaying());
    app.Run(3.0f);
    EXPECT_EQ(review().secondsText->GetText(), text);
    EXPECT_EQ(review().slider->Value(), value);
    app.Tap(review().playButton->GetNode());
    EXPECT_TRUE(player().Player()->IsPlaying());
    app.Run(1.0f);
    // substr(1) drops the minus sign. The kept text has one decimal, hence the wider tolerance.
    EXPECT_NEAR(Left(), std::stof(text.substr(1)) - 1.0f, 0.15f);
}

TEST_F(PlaybackTest, ATapOnTheSliderSeeksThereAndKeepsPlayingOrPaused) {
    Listen();
    app.Run(1.0f);
    const Node& slider = review().slider->GetNode();
    app.Tap(slider);  // the middle: 17.5 s
    EXPECT_NEAR(Left(), 17.5f, 0.1f);
    EXPECT_TRUE(player().Player()->IsPlaying());
    EXPECT_TRUE(Shown(review().pauseButton));
    app.Run(1.0f);
    EXPECT_NEAR(Left(), 16.5f, 0.1f);

    app.Tap(review().pauseButton->GetNode());
    // Tap lands in the middle, so a press at a quarter of the width is posted by hand, down and up
    // a frame apart. It should give 0.25 * 35 = 8.75 s, leaving 26.25 s.
    const Vec2 quarter = slider.GetWindowQuad().At(0.25f, 0.5f);
    app.scene.Input().Post(InputEvent::Down(quarter));
    app.scene.Step(MatchFixture::FRAME);
    app.scene.Input().Post(InputEvent::Up(quarter));
    app.scene.Step(MatchFixture::FRAME);
    EXPECT_NEAR(Left(), 26.25f, 0.1f);
    EXPECT_TRUE(Shown(review().playButton));
    app.Run(1.0f);
    EXPECT_NEAR(Left(), 26.25f, 0.1f);
    app.Tap(review().playButton->GetNode());
    EXPECT_NEAR(player().Player()->Time(), 8.75, 0.05);
    app.Run(1.0f);
    EXPECT_NEAR(Left(), 25.25f, 0.1f);
}

TEST_F(PlaybackTest, LeavingTheReviewPausesAndComingBackStartsAfresh) {
    Listen();
    // 25 s is inside the second segment, so the second clip is the one loaded when the screen is
    // left.
    app.Run(25.0f);
    app.Press(Key::Escape);
    app.Run(0.1f);
    ASSERT_FALSE(review().root->ActiveInHierarchy());
    EXPECT_FALSE(player().Player()->IsPlaying());
    EXPECT_FALSE(player().IsProgressRunning());
    EXPECT_EQ(player().Player()->Clip(), nullptr) << "the hidden review holds none of the round's sound";
    // A player still holding the clip would make this count 3.
    EXPECT_EQ(second.use_count(), 2) << "held by the match and the test only";

    // The review button is gone once the review was closed (it accepts); shown again some other way.
    app.navigator.Hide(*app.screens->turn.root);
    app.navigator.Show(*review().root);
    app.Run(0.1f);
    EXPECT_EQ(review().secondsText->GetText(), "-35.0");
    EXPECT_EQ(review().slider->Value(), 0.0f);
    EXPECT_TRUE(Shown(review().listenButton));
    EXPECT_FALSE(Shown(review().playButton) || Shown(review().pauseButton));
    Listen();
    EXPECT_EQ(player().Player()->Clip(), first);
    EXPECT_LT(player().Player()->Time(), 0.01);
}

// The control stays hidden for two separate reasons: recording is off, or it is on but the total
// length is zero.
TEST(PlaybackOffTest, WithoutARecordingToPlayTheListenControlIsHidden) {
    for (bool recording : {false, true}) {
        MatchFixture app;
        Game::sRecordingIsEnabled = recording;
        app.StartMatch({"A", "B"});
        app.PlayRound({1});
        // The clip itself has a second of samples, so it is the length passed with it, 0, that
        // counts.
        if (recording) Game::instance->AddRecord(Silence(1.0f), 0.0f);  // a segment of no length
        app.Tap(app.screens->turn.reviewButton->GetNode());
        app.Run(0.1f);
        EXPECT_FALSE(app.screens->review.listenButton->GetNode().ActiveInHierarchy()) << recording;
        EXPECT_FALSE(app.screens->review.playerPanel->ActiveInHierarchy()) << recording;
        // Reset on each pass, since the static switch would otherwise stay on for later tests.
        Game::sRecordingIsEnabled = false;
    }
}

}  // namespace
}  // namespace wp
