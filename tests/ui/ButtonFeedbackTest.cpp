// The press-and-release feedback of outlined and pushed buttons, and the light slide of
// ButtonsAnim, stepped frame by frame.

#include "UiTestSupport.h"

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "ui/ButtonsAnim.h"
#include "ui/ButtonsPushAnim.h"
#include "ui/OutlineBtnsAnim.h"

#include <cmath>
#include <vector>

namespace wp::test {
namespace {

enum class Kind { Outline, Push };

// The motion and click timing of each kind with its defaults.
struct Timing {
    Kind kind;
    float motion;  // seconds of the press, and of the release
    float delay;   // seconds from the end of the release to the click
    float sink;    // world units
};
// From a quick tap to the click this adds up to 0.2 + 0.2 + 0.15 = 0.55 s for outlined buttons and
// 0.1 + 0.1 + 0.05 = 0.25 s for pushed ones.
const Timing kTimings[] = {{Kind::Outline, 0.2f, 0.15f, 0.02f}, {Kind::Push, 0.1f, 0.05f, 0.05f}};

// Each linear motion steps while its elapsed time is within its duration, then waits a frame,
// so at 60 frames a second it lasts its duration plus one or two frames.
void ExpectAbout(double seconds, double expected) {
    // A press and a release can each overrun by two frames, so up to four extra frames are
    // allowed, with half a frame on either side for rounding.
    EXPECT_GE(seconds, expected - 0.5 * kDt);
    EXPECT_LE(seconds, expected + 4.5 * kDt);
}

const char* Name(Kind kind) { return kind == Kind::Outline ? "outline" : "push"; }

class ButtonFeedbackTest : public UiFixture {
protected:
    // The pointers are borrowed from the scene and must not be used after the node is destroyed.
    struct Made {
        Node* node = nullptr;
        Button* button = nullptr;
        PressReleaseAnim* anim = nullptr;
        Node* fill = nullptr;  // outlined buttons only
    };

    // A button at the centre of `parent`: a dark fill with white text over it for an outlined
    // one, then the button control, then the animation.
    Made Make(Kind kind, Node* parent = nullptr) {
        Made m;
        m.node = Box("Button", {0.0f, 0.0f}, {400.0f, 150.0f}, parent);
        if (kind == Kind::Outline) {
            m.fill = Box("DarkBg", {0.0f, 0.0f}, {400.0f, 150.0f}, m.node);
            m.fill->GetComponent<Image>()->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
            Box("WhiteText", {0.0f, 0.0f}, {300.0f, 80.0f}, m.fill);
        }
        m.button = &m.node->AddComponent<Button>();
        // Every button made in a test adds to the same counters, so tests that loop over kinds
        // reset clicks before each button.
        m.button->ClickEvent().Add([this] {
            ++clicks;
            clickTimes.push_back(scene.Time());
        });
        if (kind == Kind::Outline) {
            m.anim = &m.node->AddComponent<OutlineBtnsAnim>();
        } else {
            m.anim = &m.node->AddComponent<ButtonsPushAnim>();
        }
        return m;
    }

    // Only for outlined buttons: fill is null for pushed ones and is not checked here.
    float FillAlpha(const Made& m) const { return m.fill->GetComponent<Image>()->GetColor().a; }

    // What a frame showed.
    struct Frame {
        float y;  // world
        int clicks;
        int sounds;
        bool fillShown;
        // Comparison is exact, floats included, so two recordings are equal only if the motion
        // matches frame for frame.
        friend bool operator==(const Frame&, const Frame&) = default;
    };
    std::vector<Frame> Record(const Made& m, float seconds) {
        std::vector<Frame> frames;
        // The cast drops any partial frame, so the recording never runs past the requested time.
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            Step();
            // Sounds and clicks are running totals, not events of this frame. A pushed button has
            // no fill and records false.
            frames.push_back({m.node->Position().y, clicks, clickSound->plays, m.fill && m.fill->ActiveSelf()});
        }
        return frames;
    }

    int clicks = 0;
    std::vector<double> clickTimes;
};

// Each kind is tapped once with sound and once without. The two recordings, with their sound
// counts cleared, must then be identical, which shows that the motion and click do not depend on
// the sound.
TEST_F(ButtonFeedbackTest, AQuickTapShowsTheWholeMotionThenClicksOnceWithOrWithoutSound) {
    for (const Timing& timing : kTimings) {
        std::vector<Frame> traces[2];
        for (bool on : {true, false}) {
            SCOPED_TRACE(testing::Message() << Name(timing.kind) << (on ? " sound on" : " sound off"));
            soundsOn = on;
            clicks = 0;
            clickTimes.clear();
            clickSound->plays = 0;
            const Made m = Make(timing.kind);
            Step();
            // The resting height is read before the touch, as the depth of the sink and the return
            // are both measured from it.
            const float rest = m.node->Position().y;
            const double touched = scene.Time();
            Tap(Px(0.0f, 0.0f));  // down and up in one frame, well before the press ends
            std::vector<Frame> frames = Record(m, 1.0f);
            // The state right after the tap becomes frame 0, so index i is the state after i steps
            // and i * kDt is the time since the touch.
            frames.insert(frames.begin(), Frame{m.node->Position().y, 0, 0, m.fill && m.fill->ActiveSelf()});

            float lowest = rest;
            int soundFrame = -1;
            bool fillSeen = false;
            for (size_t i = 0; i < frames.size(); ++i) {
                lowest = std::min(lowest, frames[i].y);
                fillSeen = fillSeen || frames[i].fillShown;
                // Sounds is a running total, so the first frame above zero is the one in which the
                // sound played; -1 means it never did.
                if (soundFrame < 0 && frames[i].sounds > 0) {
                    soundFrame = static_cast<int>(i);
                }
            }
            EXPECT_NEAR(rest - lowest, timing.sink, 1e-4f);
            EXPECT_NEAR(m.node->Position().y, rest, 1e-5f);
            ASSERT_EQ(clicks, 1);  // from the animation only: the button control's own is off
            // The expected time is 0.55 s for an outlined button and 0.25 s for a pushed one, even
            // though the finger came up at once: the release waits for the press to finish.
            ExpectAbout(clickTimes[0] - touched, 2 * timing.motion + timing.delay);
            EXPECT_EQ(clickSound->plays, on ? 1 : 0);
            if (on) {
                ExpectAbout(soundFrame * kDt, timing.motion);  // at the start of the rise
            }
            EXPECT_EQ(fillSeen, timing.kind == Kind::Outline);
            if (m.fill) {
                EXPECT_FALSE(m.fill->ActiveSelf());
            }
            // The sound count is the one field allowed to differ between the two runs, so it is
            // cleared before they are compared.
            for (Frame& f : frames) {
                f.sounds = 0;
            }
            traces[on ? 0 : 1] = frames;
            m.node->Destroy();
        }
        EXPECT_EQ(traces[0], traces[1]) << Name(timing.kind) << ": the sound switch changes only the sound";
    }
}

// The press must hold at full depth with no click or sound for as long as the finger stays down.
// Only lifting it starts the rise, the sound and the click.
TEST_F(ButtonFeedbackTest, HoldingKeepsTheButtonSunkUntilTheFingerComesUp) {
    for (const Timing& timing : kTimings) {
        SCOPED_TRACE(Name(timing.kind));
        clicks = 0;
        clickSound->plays = 0;
        const Made m = Make(timing.kind);
        Step();
        const float rest = m.node->Position().y;
        Down(Px(0.0f, 0.0f));
        // One second is well past either press motion, so the checks below see the held state and
        // not the way down.
        Run(1.0f);
        EXPECT_NEAR(rest - m.node->Position().y, timing.sink, 1e-4f);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(clickSound->plays, 0);
        if (m.fill) {
            EXPECT_TRUE(m.fill->ActiveInHierarchy());
            // By now the fill has finished fading in and is fully opaque.
            EXPECT_FLOAT_EQ(FillAlpha(m), 1.0f);
        }
        Up(Px(0.0f, 0.0f));
        const double released = scene.Time();
        Run(1.0f);
        ASSERT_EQ(clicks, 1);
        // Only the rise and the delay remain after the finger lifts: 0.35 s for outlined buttons
        // and 0.15 s for pushed ones.
        ExpectAbout(clickTimes.back() - released, timing.motion + timing.delay);
        EXPECT_EQ(clickSound->plays, 1);
        EXPECT_NEAR(m.node->Position().y, rest, 1e-5f);
        m.node->Destroy();
    }
}

// One press must give one click, whatever second touch arrives before that click.
TEST_F(ButtonFeedbackTest, OtherTouchesWhileAPressIsUnderWayAreIgnored) {
    // When the second touch comes, in motions from the first touch, and with which finger.
    struct Case {
        float at;
        int finger;
        bool firstHeld;  // the first finger stays down until 1 s
        const char* what;
    };
    // Times scale with the kind: 2.2 motions is 0.44 s for an outlined button, between the end of
    // its rise at about 0.4 s and its click at about 0.55 s. For a pushed button it is 0.22 s,
    // where frame overrun may still place it in the rise.
    const Case cases[] = {
        {0.5f, 0, false, "during the press, after the finger came up"},
        {1.5f, 0, false, "during the release"},
        {2.2f, 0, false, "while the click waits (outline)"},
        {0.5f, 1, true, "another finger while the first holds it"},
        {3.0f, 1, true, "another finger, first still holding after the press"},
    };
    for (const Timing& timing : kTimings) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << Name(timing.kind) << ": " << c.what);
            clicks = 0;
            const Made m = Make(timing.kind);
            Step();
            const Vec3 rest = m.node->LocalPosition();
            Down(Px(0.0f, 0.0f));
            if (!c.firstHeld) {
                Up(Px(0.0f, 0.0f));
            }
            Step();
            const float secondAt = c.at * timing.motion;
            // One frame has already been stepped since the first touch, so it is taken off here to
            // bring the second touch in at secondAt.
            Run(secondAt - kDt);
            // Ten units from the centre is still well inside the 400-wide button, so this touch
            // does land on it.
            Down(Px(10.0f, 0.0f), c.finger);
            Step();
            Up(Px(10.0f, 0.0f), c.finger);
            Step();
            // The second finger has already lifted. If that counted as the release, a click would
            // come within this second.
            if (c.firstHeld) {
                Run(1.0f);
                EXPECT_EQ(clicks, 0);
                Up(Px(0.0f, 0.0f));
            }
            // Long enough for the rest of the motion and for a wrongly accepted second touch to
            // click as well, so a count of 1 rules that out.
            Run(1.5f);
            EXPECT_EQ(clicks, 1);
            EXPECT_NEAR(m.node->LocalPosition().y, rest.y, 1e-4f);
            m.node->Destroy();
        }
    }
}

// Once pressed, the button finishes its motion and clicks wherever the finger is lifted.
TEST_F(ButtonFeedbackTest, SlidingOffTheButtonStillClicks) {
    for (const Timing& timing : kTimings) {
        SCOPED_TRACE(Name(timing.kind));
        clicks = 0;
        const Made m = Make(timing.kind);
        Step();
        Down(Px(0.0f, 0.0f));
        Step();
        // The button reaches only 75 units above its centre, so 700 is far outside it.
        Move(Px(0.0f, 700.0f));
        Step();
        Up(Px(0.0f, 700.0f));
        Run(1.0f);
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(m.button->IsEnabled());  // the button control stays off: no second click
        m.node->Destroy();
    }
}

// Whichever way the animation is cut short, the button must return to rest at once, drop the
// pending click and work again when switched back on.
TEST_F(ButtonFeedbackTest, SwitchingOffOrHidingMidMotionRestsTheButtonAndHidesTheFill) {
    enum class Cut { Disable, HideNode };
    struct Case {
        float at;  // in motions from the touch
        bool held;
        Cut cut;
    };
    // The cuts fall halfway down, while held at full depth, and halfway back up. For an outlined
    // button that is 0.1 s, 0.6 s and 0.3 s after the touch.
    const Case cases[] = {{0.5f, true, Cut::Disable}, {3.0f, true, Cut::HideNode}, {1.5f, false, Cut::Disable},
                          {1.5f, false, Cut::HideNode}};
    for (const Timing& timing : kTimings) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << Name(timing.kind) << " at " << c.at << " cut " << static_cast<int>(c.cut));
            clicks = 0;
            const Made m = Make(timing.kind);
            Step();
            const Vec3 rest = m.node->LocalPosition();
            Down(Px(0.0f, 0.0f));
            if (!c.held) {
                Up(Px(0.0f, 0.0f));
            }
            Step();
            Run(c.at * timing.motion - kDt);
            // Makes sure the button is really displaced at the cut; otherwise the check for rest
            // below would prove nothing.
            ASSERT_NE(m.node->LocalPosition().y, rest.y);
            if (c.cut == Cut::Disable) {
                m.anim->SetEnabled(false);
            } else {
                m.node->SetActive(false);
            }
            // No frame is stepped after the cut, so the position must be restored within the
            // SetEnabled or SetActive call itself. The comparison is exact, so a partly undone
            // offset would fail.
            EXPECT_EQ(m.node->LocalPosition(), rest);
            if (m.fill) {
                EXPECT_FALSE(m.fill->ActiveSelf());
            }
            // In the held cases this ends the touch that was down at the cut. It must not click,
            // and the tap further down then starts as a new touch.
            Up(Px(0.0f, 0.0f));
            Run(1.0f);
            EXPECT_EQ(clicks, 0);
            // Both switches are turned on whichever one was cut; for the other this changes
            // nothing.
            m.anim->SetEnabled(true);
            m.node->SetActive(true);
            Tap(Px(0.0f, 0.0f));
            Run(1.0f);
            EXPECT_EQ(clicks, 1) << "works again once shown";
            EXPECT_NEAR(m.node->LocalPosition().y, rest.y, 1e-4f);
            m.node->Destroy();
        }
    }
}

// The sink is a distance in world units, while the button's position is relative to a parent that
// is scaled and moves during the press.
TEST_F(ButtonFeedbackTest, AButtonOnAMovingScaledPanelStaysOnIt) {
    for (const Timing& timing : kTimings) {
        SCOPED_TRACE(Name(timing.kind));
        Node* panel = canvas->CreateChild("Panel");
        panel->SetSizeDelta({800.0f, 800.0f});
        // At twice the scale, a local offset appears doubled in the world, so the button must move
        // by only half of timing.sink locally.
        panel->SetLocalScale({2.0f, 2.0f, 1.0f});
        const Made m = Make(timing.kind, panel);
        Step();
        const Vec3 rest = m.node->LocalPosition();
        Down(Px(0.0f, 0.0f));
        Step();
        // The move comes after the press has begun. A world position remembered from the touch
        // would leave the button behind, off by the panel's travel.
        panel->SetAnchoredPosition({0.0f, 300.0f});  // the panel slides up under the finger
        Run(1.0f);
        // The first part is where the resting button would be on the panel now: the panel's height
        // plus the local rest height times the vertical scale. Subtracting the actual height
        // leaves the sink.
        const float worldSink = (panel->Position().y + rest.y * panel->WorldMatrix().d) - m.node->Position().y;
        EXPECT_NEAR(worldSink, timing.sink, 1e-4f);
        EXPECT_NEAR(m.node->LocalPosition().x, rest.x, 1e-5f);
        Up(Px(0.0f, 300.0f));
        Run(1.0f);
        EXPECT_NEAR(m.node->LocalPosition().y, rest.y, 1e-5f);
        // The button is a child of the panel and goes with it.
        panel->Destroy();
    }
}

// The handler switches off the component that is in the middle of raising the click, so this must
// be possible from within the event.
TEST_F(ButtonFeedbackTest, AClickHandlerMaySwitchTheAnimationOffAndLeaveTheButtonDead) {
    for (const Timing& timing : kTimings) {
        SCOPED_TRACE(Name(timing.kind));
        clicks = 0;
        const Made m = Make(timing.kind);
        // The handler captures m by reference, which holds because the node is destroyed before m
        // leaves the loop body.
        m.button->ClickEvent().Add([&m] { m.anim->SetEnabled(false); });
        Step();
        Tap(Px(0.0f, 0.0f));
        Run(1.0f);
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(m.anim->IsEnabled());
        // The animation is off and the button control stays disabled, so nothing is left to turn
        // this tap into a click.
        Tap(Px(0.0f, 0.0f));
        Run(1.0f);
        EXPECT_EQ(clicks, 1) << "no own click, no animation";
        m.anim->SetEnabled(true);
        Tap(Px(0.0f, 0.0f));
        Run(1.0f);
        // The handler is still attached, so this click is counted and switches the animation off
        // once more.
        EXPECT_EQ(clicks, 2);
        m.node->Destroy();
    }
}

TEST_F(ButtonFeedbackTest, ANonInteractableButtonNeitherMovesNorClicks) {
    for (const Timing& timing : kTimings) {
        SCOPED_TRACE(Name(timing.kind));
        clicks = 0;
        const Made m = Make(timing.kind);
        // Set before the touch, so the press must be refused at its start.
        m.button->SetInteractable(false);
        Step();
        const Vec3 rest = m.node->LocalPosition();
        Down(Px(0.0f, 0.0f));
        // Held for longer than either press motion, so any sink would show by now.
        Run(0.5f);
        EXPECT_EQ(m.node->LocalPosition(), rest);
        Up(Px(0.0f, 0.0f));
        Run(1.0f);
        EXPECT_EQ(clicks, 0);
        m.node->Destroy();
    }
}

// Settings must be copied to the new object, while references to child nodes must point into the
// copy and not back to the template.
TEST_F(ButtonFeedbackTest, ACopyOfATemplateButtonAnimatesItselfWithTheTemplatesSettings) {
    const Made original = Make(Kind::Outline);
    // Different from the default 0.15, so the copy can only have this value from the template.
    original.anim->delay = 0.5f;
    original.node->SetActive(false);  // a template, as list rows are made from
    Node* copy = original.node->Instantiate(canvas);
    copy->SetActive(true);
    auto* anim = copy->GetComponent<OutlineBtnsAnim>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->delay, 0.5f);
    // A reference still pointing at the template's fill would show the wrong button's background
    // when the copy is pressed.
    EXPECT_EQ(&anim->_darkBg->GetNode(), copy->Child(0));
    int copyClicks = 0;
    copy->GetComponent<Button>()->ClickEvent().Add([&copyClicks] { ++copyClicks; });
    Step();
    Down(Px(0.0f, 0.0f));
    Run(0.3f);
    EXPECT_TRUE(copy->Child(0)->ActiveSelf());
    EXPECT_FALSE(original.fill->ActiveSelf());
    Up(Px(0.0f, 0.0f));
    Run(0.5f);
    // The press ended during the hold, so 0.2 s of rise and 0.5 s of delay remain, 0.7 s in all.
    // No click has come at 0.5 s, where the default delay would already have clicked at about 0.35
    // s; by 0.8 s it has.
    EXPECT_EQ(copyClicks, 0) << "the copy's own delay";
    Run(0.3f);
    EXPECT_EQ(copyClicks, 1);
}

class ButtonsAnimTest : public UiFixture {
protected:
    // The node, button and animation pointers are set here and stay valid for the whole test. The
    // closing step runs one frame before the test body begins.
    ButtonsAnimTest() {
        node = Box("Button", {0.0f, 100.0f}, {400.0f, 150.0f});
        button = &node->AddComponent<Button>();
        button->ClickEvent().Add([this] { ++clicks; });
        anim = &node->AddComponent<ButtonsAnim>();
        Step();
    }
    Node* node;
    Button* button;
    ButtonsAnim* anim;
    int clicks = 0;
};

TEST_F(ButtonsAnimTest, SlidesDownWhilePressedAndBackWhenReleasedLeavingTheClickToTheButton) {
    Down(Px(0.0f, 100.0f));
    Run(0.3f);
    // The slide is 2.5 units, from 100 to 97.5, and must end exactly on its target.
    EXPECT_EQ(node->AnchoredPosition(), (Vec2{0.0f, 97.5f}));
    Up(Px(0.0f, 100.0f));
    Step();
    EXPECT_EQ(clicks, 1) << "the button control fires at once";
    EXPECT_TRUE(scene.WantsNextFrame()) << "the loop keeps stepping while it slides back, no finger down";
    Run(0.3f);
    EXPECT_FALSE(scene.WantsNextFrame());
    EXPECT_EQ(node->AnchoredPosition(), (Vec2{0.0f, 100.0f}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickSound->plays, 0);

    Down(Px(0.0f, 100.0f));
    Run(0.1f);
    // Hiding restores the anchored position at once, with no frame stepped in between.
    node->SetActive(false);  // hidden mid-press
    EXPECT_EQ(node->AnchoredPosition(), (Vec2{0.0f, 100.0f}));
}

TEST_F(ButtonsAnimTest, TheDelayedCallWaitsTheSlidePlusAShortPause) {
    // The pause is 0.15 s, so the call is expected after 0.35 s and, with no slide at all, after
    // 0.15 s.
    for (float duration : {0.2f, 0.0f}) {
        anim->transitionDuration = duration;
        int called = 0;
        const double start = scene.Time();
        // Stays negative if the call never comes, so the time check fails as well.
        double at = -1.0;
        anim->CallOnClickWhenBtnWillBeReleased([&] {
            ++called;
            at = scene.Time();
        });
        Run(1.0f);
        EXPECT_EQ(called, 1);
        EXPECT_NEAR(at - start, duration + 0.15, 1.5 * kDt) << duration;
    }
}

// The restarted slide takes its current position as the new start and gets its full duration
// again.
TEST_F(ButtonsAnimTest, ResetTimeRestartsTheSlideFromWhereTheButtonIs) {
    Down(Px(0.0f, 100.0f));
    Run(0.1f);
    const Vec2 midway = node->AnchoredPosition();
    ASSERT_GT(midway.y, 97.5f);
    ASSERT_LT(midway.y, 100.0f);
    anim->ResetTime();
    Step();
    EXPECT_EQ(node->AnchoredPosition(), midway) << "no jump back to the slide's start";
    // Together with the first 0.1 s this would have completed the original slide, so still being
    // above 97.5 shows that the time was restarted.
    Run(0.1f);
    EXPECT_GT(node->AnchoredPosition().y, 97.5f) << "a whole slide from midway";
    Run(0.15f);
    EXPECT_EQ(node->AnchoredPosition(), (Vec2{0.0f, 97.5f}));
}

}  // namespace
}  // namespace wp::test
