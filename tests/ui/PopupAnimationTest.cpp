// The popup's entrance and exit over its veil, and the reduced size on narrow displays.

#include "UiTestSupport.h"

#include "platform/engine/Image.h"
#include "ui/NarrowDeviceAdjust.h"
#include "ui/PopupAnimation.h"

namespace wp::test {
namespace {

constexpr Color kDarkVeil{0.1333333f, 0.1294118f, 0.1294118f, 0.6f};

// Channels are compared with a small tolerance, as blended floats need not match bit for bit.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

class PopupAnimationTest : public UiFixture {
protected:
    // A popup on a `width` x `height` window: a white full-screen veil (the popup's root, or a
    // child of it) and a panel, with NarrowDeviceAdjust on the panel when `narrowAdjust`.
    void Build(int width, int height, bool veilIsRoot, bool narrowAdjust = true) {
        scene.SetWindowSize(width, height);
        root = canvas->CreateChild("Popup");
        // The root stays inactive while its parts are added, so the entrance cannot start before
        // the panel, veil and animation are all in place.
        root->SetActive(false);
        root->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        root->SetSizeDelta({0.0f, 0.0f});
        Node* veilNode = root;
        if (!veilIsRoot) {
            veilNode = root->CreateChild("Veil");
            veilNode->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            veilNode->SetSizeDelta({0.0f, 0.0f});
        }
        veil = &veilNode->AddComponent<Image>();
        panel = Box("Panel", {0.0f, 0.0f}, {800.0f, 600.0f}, root);
        if (narrowAdjust) {
            // The canvas serves as the rectangle whose proportions decide whether the panel is
            // reduced.
            panel->AddComponent<NarrowDeviceAdjust>(canvas);
        }
        anim = &root->AddComponent<PopupAnimation>(panel, veil);
        root->SetActive(true);  // the entrance starts
    }
    // Reads the x axis only, which is enough while the panel is scaled evenly.
    float Scale() const { return panel->LocalScale().x; }

    Node* root = nullptr;
    Node* panel = nullptr;
    Image* veil = nullptr;
    PopupAnimation* anim = nullptr;
};

// Hiding is a pause of 0.2 s at full size followed by a shrink of 0.25 s, so the popup is gone
// after about 0.45 s.
TEST_F(PopupAnimationTest, GrowsOverADarkVeilAndAfterHidePausesShrinksAndRemovesTheVeil) {
    struct Case {
        int width, height;
        float full;
    };
    // 1080 / 2160 is 0.5, below 9 / 16 = 0.5625, so that panel's full size is 0.8. The entrance
    // must grow to that size and not to 1.
    const Case cases[] = {{1080, 1920, 1.0f}, {1080, 2160, 0.8f}};  // 9:16, and narrower than 9:16
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Build(c.width, c.height, true);
        EXPECT_LT(Scale(), 0.1f * c.full);
        Run(0.3f);
        EXPECT_FLOAT_EQ(Scale(), c.full);
        EXPECT_EQ(panel->LocalScale(), (Vec3{c.full, c.full, c.full}));
        ExpectColor(veil->GetColor(), kDarkVeil);  // white in the screen data, dark once shown

        anim->Hide();
        const double hidden = scene.Time();
        double gone = -1.0;
        float largestAfterPause = 0.0f;
        // The frame limit ends the loop even if the popup never goes; gone then stays negative and
        // fails the check below.
        for (int i = 0; i < 60 && gone < 0.0; ++i) {
            Step();
            const double since = scene.Time() - hidden;
            if (since < 0.2 - 0.5 * kDt) {
                EXPECT_FLOAT_EQ(Scale(), c.full) << "full size during the pause, at " << since;
            }
            // Frames close to the end of the pause are left unchecked, as the shrink may begin a
            // frame or two after 0.2 s.
            if (since > 0.2 + 2.5 * kDt) {
                largestAfterPause = std::max(largestAfterPause, Scale());
                EXPECT_LT(Scale(), c.full);
            }
            if (!root->ActiveSelf()) {
                gone = since;
            }
        }
        EXPECT_GE(gone, 0.45 - 0.5 * kDt);
        EXPECT_LE(gone, 0.45 + 4.5 * kDt);
        EXPECT_EQ(Scale(), 0.0f);
        EXPECT_EQ(veil->GetColor().a, 0.0f);
        root->Destroy();
        Step();
    }
}

// The exit starts from the scale and veil alpha reached so far, so an early hide never makes the
// popup larger or the veil darker.
TEST_F(PopupAnimationTest, HideDuringTheEntranceStopsItAndShrinksFromWhereItWas) {
    Build(1080, 1920, true);
    Run(0.1f);
    const float atHide = Scale();
    const float veilAtHide = veil->GetColor().a;
    ASSERT_GT(atHide, 0.1f);
    ASSERT_LT(atHide, 0.9f);
    anim->Hide();
    // Stops one frame short of the pause's end, so neither value may have changed yet.
    Run(0.2f - kDt);
    EXPECT_EQ(Scale(), atHide) << "the entrance no longer grows it";
    EXPECT_EQ(veil->GetColor().a, veilAtHide);
    float largest = 0.0f;
    // The time limit keeps the loop finite if the popup never hides.
    while (root->ActiveSelf() && scene.Time() < 5.0) {
        Step();
        largest = std::max(largest, Scale());
        EXPECT_LE(veil->GetColor().a, veilAtHide + 1e-6f);
    }
    EXPECT_LE(largest, atHide) << "no jump to full size";
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(PopupAnimationTest, ASecondHideWhileHidingOrHiddenDoesNothing) {
    // The veil is a child here, so hiding switches off the veil and leaves the root active. The
    // animation is therefore still live and can be asked to hide again.
    Build(1080, 1920, false);
    Run(0.3f);
    anim->Hide();
    // This is 0.1 s into the shrink. A second hide that restarted the sequence would hold the
    // scale through a new pause, and the next check would fail.
    Run(0.3f);
    const float shrinking = Scale();
    anim->Hide();
    Step();
    EXPECT_LT(Scale(), shrinking) << "the first hide carries on";
    Run(0.2f);
    EXPECT_FALSE(veil->GetNode().ActiveSelf());
    EXPECT_TRUE(anim->IsLive());
    anim->Hide();
    Run(0.5f);
    EXPECT_EQ(Scale(), 0.0f) << "a hidden popup does not pop back";
}

// Cutting a hide short must finish it at once, with the veil off and the panel at zero, and leave
// the popup able to make its entrance again.
TEST_F(PopupAnimationTest, CutDuringAHideItEndsAtOnceAndShowsAgainWhenEnabled) {
    enum class Cut { DisableComponent, HideRoot };
    for (Cut cut : {Cut::DisableComponent, Cut::HideRoot}) {
        SCOPED_TRACE(static_cast<int>(cut));
        Build(1080, 1920, false);
        Run(0.3f);
        anim->Hide();
        Run(0.3f);
        if (cut == Cut::DisableComponent) {
            anim->SetEnabled(false);
        } else {
            root->SetActive(false);
        }
        // ActiveSelf is the veil's own flag, which hiding the root does not change by itself, so
        // the animation has to switch the veil off in both cases.
        EXPECT_FALSE(veil->GetNode().ActiveSelf()) << "no invisible veil left to eat touches";
        EXPECT_EQ(Scale(), 0.0f);

        anim->SetEnabled(true);
        root->SetActive(true);
        EXPECT_TRUE(veil->GetNode().ActiveSelf());
        Run(0.3f);
        EXPECT_EQ(Scale(), 1.0f);
        ExpectColor(veil->GetColor(), kDarkVeil);
        root->Destroy();
        Step();
    }
}

class NarrowDeviceAdjustTest : public UiFixture {};

// A rectangle below 9:16 multiplies the object's own scale by 0.8 once; others leave the object as
// it is.
TEST_F(NarrowDeviceAdjustTest, OnlyRectanglesNarrowerThan9By16ShrinkTheirObjectOnce) {
    struct Case {
        Vec2 rect;
        float ownScale;
        float expected;  // GetScale on every axis
        float shownScale;
    };
    const Case cases[] = {
        {{900.0f, 1600.0f}, 1.0f, 1.0f, 1.0f},  // exactly 9:16
        {{900.0f, 1800.0f}, 1.0f, 0.8f, 0.8f},  // 9:18
        {{900.0f, 1600.0f}, 2.0f, 1.0f, 2.0f},  // own scale 2, wide: not its scale
        {{900.0f, 1800.0f}, 2.0f, 1.6f, 1.6f},
        {{1600.0f, 900.0f}, 1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.x << "x" << c.rect.y << " own " << c.ownScale);
        Node* rect = Box("Device", {0.0f, 0.0f}, c.rect);
        Node* object = Box("Object", {0.0f, 0.0f}, {100.0f, 100.0f});
        object->SetLocalScale({c.ownScale, c.ownScale, c.ownScale});
        auto& adjust = object->AddComponent<NarrowDeviceAdjust>(rect);
        EXPECT_TRUE(adjust._scaleIsCalculated);
        EXPECT_EQ(adjust.GetScale(), (Vec3{c.expected, c.expected, c.expected}));
        // Calculating again must not reduce the object a second time, which would turn 0.8 into
        // 0.64.
        adjust.Calculate();
        EXPECT_EQ(adjust.GetScale(), (Vec3{c.expected, c.expected, c.expected}));
        EXPECT_EQ(object->LocalScale(), (Vec3{c.shownScale, c.shownScale, c.shownScale})) << "shrunk once";
        rect->Destroy();
        object->Destroy();
    }
}

TEST_F(NarrowDeviceAdjustTest, ARectangleWithoutSizeLeavesTheTestForLater) {
    // Without both sides there is no usable ratio: a zero width would look narrow and a zero
    // height has no ratio at all.
    for (Vec2 empty : {Vec2{0.0f, 0.0f}, Vec2{900.0f, 0.0f}, Vec2{0.0f, 1800.0f}}) {
        Node* rect = Box("Device", {0.0f, 0.0f}, empty);
        Node* object = Box("Object", {0.0f, 0.0f}, {100.0f, 100.0f});
        auto& adjust = object->AddComponent<NarrowDeviceAdjust>(rect);
        EXPECT_EQ(adjust.GetScale(), (Vec3{1.0f, 1.0f, 1.0f}));
        // The flag stays false, so a scale of 1 is only a provisional answer and the test is made
        // again later.
        EXPECT_FALSE(adjust._scaleIsCalculated);
        rect->SetSizeDelta({900.0f, 1800.0f});
        // GetScale itself repeats the test once the rectangle has a size, and applies the result
        // to the object.
        EXPECT_EQ(adjust.GetScale(), (Vec3{0.8f, 0.8f, 0.8f}));
        EXPECT_EQ(object->LocalScale(), (Vec3{0.8f, 0.8f, 0.8f}));
        rect->Destroy();
        object->Destroy();
    }
}

}  // namespace
}  // namespace wp::test
