// Fitting screens to the safe area, to narrow canvases (team rows) and to short rules pages.

#include "UiTestSupport.h"

#include "platform/system/FakeDisplay.h"
#include "ui/CanvasSafeAreaHelper.h"
#include "ui/ChooseTeamsLayoutAdjust.h"
#include "ui/HelpScreenPageAdjust.h"
#include "ui/ScreenLayout.h"
#include "ui/StartGameLayoutAdjust.h"

#include <vector>

namespace wp::test {
namespace {

// Compares each component within 1e-4, since the expected anchors and sizes come from float
// divisions such as 60 / 2340 that need not match bit for bit.
void ExpectVec(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class ScreenFittingTest : public UiFixture {};

// Runs each case along two paths, a helper added to a hand-built root and ScreenLayout::SafeArea,
// and expects the same anchors from both.
TEST_F(ScreenFittingTest, TheSafeAreaChildSpansExactlyTheSafeArea) {
    struct Case {
        PixelSize size;
        Insets insets;  // left, top, right, bottom
        Vec2 min, max;
    };
    // Anchors are fractions of the window with y counted from the bottom: in the second case the
    // bottom inset gives a minimum of 60 / 2340, and the top inset a maximum of (2340 - 120) /
    // 2340. In the last case the top inset of 1920 leaves no height, and the child must stay fully
    // stretched instead of collapsing.
    const Case cases[] = {
        {{1080, 1920}, {}, {0.0f, 0.0f}, {1.0f, 1.0f}},  // no notch
        {{1080, 2340}, {0, 120, 0, 60}, {0.0f, 60.0f / 2340.0f}, {1.0f, 2220.0f / 2340.0f}},
        {{2340, 1080}, {90, 0, 45, 30}, {90.0f / 2340.0f, 30.0f / 1080.0f}, {2295.0f / 2340.0f, 1.0f}},
        {{0, 0}, {}, {0.0f, 0.0f}, {1.0f, 1.0f}},         // a zero-sized window: left stretched
        {{1080, 1920}, {0, 1920, 0, 0}, {0.0f, 0.0f}, {1.0f, 1.0f}},  // no safe area at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width << "x" << c.size.height << " top " << c.insets.top);
        scene.SetWindowSize(c.size.width, c.size.height);
        FakeDisplay display(c.size, c.insets);
        // By hand on a screen root, and through the layout kit.
        Node* root = ScreenLayout::Stretched(canvas, "Screen");
        // The child exists before the helper is added, and this test makes no ApplySafeArea call,
        // so adding the component has to be enough to place it.
        Node* safe = ScreenLayout::Stretched(root, "SafeArea");
        root->AddComponent<CanvasSafeAreaHelper>(&display);
        Node* kitSafe = ScreenLayout::SafeArea(ScreenLayout::Stretched(canvas, "Other"), display);
        for (Node* n : {safe, kitSafe}) {
            ExpectVec(n->AnchorMin(), c.min);
            ExpectVec(n->AnchorMax(), c.max);
        }
        // The helper holds on to a display that lives only for this iteration, so both screens are
        // destroyed before `display` goes out of scope.
        root->Destroy();
        kitSafe->Parent()->Destroy();
        Step();
    }
}

TEST_F(ScreenFittingTest, ARootWithoutASafeAreaChildIsLeftAlone) {
    FakeDisplay display({1080, 2340}, {0, 120, 0, 60});
    Node* root = ScreenLayout::Stretched(canvas, "Screen");
    Node* other = ScreenLayout::Stretched(root, "Content");
    auto& helper = root->AddComponent<CanvasSafeAreaHelper>(&display);
    // Applied once more by hand: with no child to place, the call must leave the sibling's full
    // stretch alone, although the display has insets of 120 and 60.
    helper.ApplySafeArea();
    EXPECT_EQ(helper.safeAreaTransform, nullptr);
    ExpectVec(other->AnchorMin(), {0.0f, 0.0f});
    ExpectVec(other->AnchorMax(), {1.0f, 1.0f});
}

// Team rows of `rowWidth` x 200 on the 1080-wide canvas, stacked 250 apart from y = 400.
class TeamRowsTest : public UiFixture {
protected:
    // Row i sits at 400 - 250 * i, so the default four are at 400, 150, -100 and -350. They become
    // children of whatever `screen` points to at the time of the call.
    std::vector<Node*> Rows(float rowWidth, int count = 4) {
        std::vector<Node*> rows;
        for (int i = 0; i < count; ++i) {
            rows.push_back(Box("Team", {0.0f, 400.0f - 250.0f * static_cast<float>(i)}, {rowWidth, 200.0f}, screen));
        }
        return rows;
    }
    // The base fixture is constructed before this initialiser runs, so `canvas` is ready. The
    // tests below replace the screen after each case.
    Node* screen = ScreenLayout::Stretched(canvas, "Screen");
};

TEST_F(TeamRowsTest, TeamEntryFitsOnceAtTheEndOfItsFirstShowingOnlyWhenRowsAreWiderThanTheCanvas) {
    struct Case {
        float rowWidth;
        bool fitted;
    };
    // The aspect is canvas width over row width: 1080 / 1080 = 1.0 is left alone and 1080 / 1200 =
    // 0.9 is fitted. A width of 0 gives no aspect to work with and must change nothing.
    const Case cases[] = {{1080.0f, false}, {1200.0f, true}, {0.0f, false}};  // aspect 1.0 stays
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowWidth);
        // The screen stays hidden until the component has all its references, so that its first
        // showing finds them set.
        screen->SetActive(false);
        const std::vector<Node*> rows = Rows(c.rowWidth);
        Node* scores = Box("Scores", {0.0f, 0.0f}, {c.rowWidth, 900.0f}, screen);
        Node* buttons = Box("Buttons", {0.0f, -700.0f}, {1000.0f, 300.0f}, screen);
        Node* add = Box("Add", {0.0f, 50.0f}, {500.0f, 120.0f}, buttons);
        Node* play = Box("Play", {-20.0f, -80.0f}, {500.0f, 120.0f}, buttons);
        auto& adjust = screen->AddComponent<ChooseTeamsLayoutAdjust>();
        adjust._canvas = canvas;
        adjust._teams = rows;
        adjust._playButton = play;
        adjust._addButton = add;
        adjust._btnsPanel = buttons;
        adjust._scoresPanel = scores;
        screen->SetActive(true);
        EXPECT_EQ(rows[1]->LocalPosition().y, 150.0f) << "waits for the end of the frame";
        Step();
        // For rows of 1200 the target width is 1080 / 1.14 = 947.4, which makes the scale 0.7895.
        const float s = c.fitted ? (1080.0f / 1.14f) / c.rowWidth : 1.0f;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_NEAR(rows[i]->LocalScale().x, s, 1e-5f);
            // The first row keeps its place and the others close up beneath it, 200 * 0.7895 *
            // 1.14 = 180 apart: 400, 220, 40, -140.
            const float expectedY = c.fitted ? 400.0f - 200.0f * s * static_cast<float>(i) * 1.14f
                                             : 400.0f - 250.0f * static_cast<float>(i);
            EXPECT_NEAR(rows[i]->LocalPosition().y, expectedY, 1e-3f) << i;
        }
        // The scores panel is narrowed through its size, 1200 to 947.4, whereas the rows are
        // scaled.
        EXPECT_NEAR(scores->Size().x, c.rowWidth * s, 1e-3f);
        // The buttons panel rises by the height of one scaled row, 157.9, from -700 to -542.1.
        EXPECT_NEAR(buttons->LocalPosition().y, c.fitted ? -700.0f + 200.0f * s : -700.0f, 1e-3f);
        EXPECT_NEAR(add->LocalScale().x, s, 1e-5f);
        EXPECT_NEAR(play->LocalScale().x, s, 1e-5f);
        // The play button moves from -80 to 50 - 78.9 = -28.9, and its x must stay as it was.
        EXPECT_NEAR(play->LocalPosition().y, c.fitted ? 50.0f - 100.0f * s : -80.0f, 1e-3f);
        EXPECT_EQ(play->LocalPosition().x, -20.0f);

        screen->SetActive(false);  // a second showing does not shrink them again
        screen->SetActive(true);
        Step();
        EXPECT_NEAR(rows[0]->LocalScale().x, s, 1e-5f);
        for (Node* n : rows) n->Destroy();
        for (Node* n : {scores, buttons}) n->Destroy();
        // The next case needs a first showing of its own, so the whole screen is replaced together
        // with its component.
        screen->Destroy();
        Step();
        screen = ScreenLayout::Stretched(canvas, "Screen");
    }
}

TEST_F(TeamRowsTest, TheTurnScreenIsFittedWhenBuiltBelowAnAspectOf11405RestackingUpwards) {
    struct Case {
        float rowWidth;
        bool fitted;
    };
    // The limit corresponds to a row width of 1080 / 1.1405 = 946.953. Rows of 946.95 are a hair
    // narrower, so they pin the boundary from the side that is not fitted; rows as wide as the
    // canvas are fitted here, unlike on team entry.
    const Case cases[] = {{1080.0f, true}, {900.0f, false}, {946.95f, false}, {0.0f, false}};  // aspect 1.0, 1.2, 1.1405
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowWidth);
        screen->SetActive(false);  // built hidden, fitted before its first showing
        const std::vector<Node*> rows = Rows(c.rowWidth, 3);
        Node* play = Box("Play", {0.0f, -700.0f}, {500.0f, 120.0f}, screen);
        auto& adjust = screen->AddComponent<StartGameLayoutAdjust>();
        adjust._canvas = canvas;
        adjust._teams = rows;
        adjust._playButton = play;
        // The result tells whether the rows had a width to work with, not whether they were
        // scaled: 900 returns true and changes nothing, 0 returns false.
        EXPECT_EQ(adjust.Adjust(), c.rowWidth > 0.0f);
        const float s = c.fitted ? (1080.0f / 1.1405f) / c.rowWidth : 1.0f;
        // The y of the last of the three rows, -100, which stays fixed while the others are
        // restacked above it.
        const float bottom = 400.0f - 250.0f * 2.0f;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_NEAR(rows[i]->LocalScale().x, s, 1e-5f);
            // For rows of 1080 the scale is 0.8768 and the step 200 * 0.8768 * 1.14 = 199.9,
            // giving about 299.8, 99.9 and -100 from first to last. With three rows the unsigned 2
            // - i cannot wrap.
            const float expectedY = c.fitted ? bottom + 200.0f * s * static_cast<float>(2 - i) * 1.14f
                                             : 400.0f - 250.0f * static_cast<float>(i);
            EXPECT_NEAR(rows[i]->LocalPosition().y, expectedY, 1e-3f) << i;
        }
        EXPECT_NEAR(play->LocalScale().x, s, 1e-5f);
        screen->SetActive(true);  // waking it does not fit it twice
        EXPECT_NEAR(rows[0]->LocalScale().x, s, 1e-5f);
        for (Node* n : rows) n->Destroy();
        play->Destroy();
        screen->Destroy();
        Step();
        screen = ScreenLayout::Stretched(canvas, "Screen");
    }
}

// A rules page of `pageHeight` in a rules panel that stretches over the canvas.
class RulesPageTest : public UiFixture {
protected:
    // Builds the page under a hidden panel and shows it once the component has its references. The
    // tests read the result without a Step, so the fit has to happen on activation. Each call
    // overwrites the node members, so a page must be destroyed before the next is built.
    HelpScreenPageAdjust& Page(float pageHeight, float imageHeight, float textHeight) {
        panel = ScreenLayout::Stretched(canvas, "HelpScreen");
        panel->SetActive(false);
        page = Box("Page", {0.0f, 0.0f}, {1000.0f, pageHeight}, panel);
        image = Box("Image", {15.0f, 300.0f}, {900.0f, imageHeight}, page);
        text = Box("Text", {-15.0f, -300.0f}, {900.0f, textHeight}, page);
        auto& adjust = page->AddComponent<HelpScreenPageAdjust>();
        adjust._imageTransform = image;
        adjust._textTransform = text;
        adjust._helpScreen = panel;
        panel->SetActive(true);
        return adjust;
    }
    Node* panel = nullptr;
    Node* page = nullptr;
    Node* image = nullptr;
    Node* text = nullptr;
};

TEST_F(RulesPageTest, APageTallEnoughForItsPictureOrItsTextSizesThePanelInstead) {
    struct Case {
        float imageHeight, textHeight;
    };
    // Page 1500: the picture fits up to 1500 / 2.1153 = 709, the text up to 1500 / 1.81 = 829.
    const Case cases[] = {{700.0f, 1200.0f}, {900.0f, 800.0f}, {600.0f, 500.0f}};
    // The cases cover a fitting picture alone, a fitting text alone and both together; one that
    // fits is enough to resize the panel and keep both heights.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imageHeight);
        Page(1500.0f, c.imageHeight, c.textHeight);
        // The first case gives (700 + 1200) * 1.5 = 2850, taller than the canvas; the last gives
        // 1650, shorter than it.
        const float panelHeight = (c.imageHeight + c.textHeight) * 1.5f;
        ExpectVec(panel->Size(), {1080.0f, panelHeight});
        ExpectVec(panel->AnchorMin(), {0.5f, 0.5f});
        // The offset changes sign with the height: +465 for 2850 and -135 for 1650. With a centred
        // pivot this keeps the bottom edges of panel and canvas level.
        ExpectVec(panel->AnchoredPosition(), {0.0f, -0.5f * (1920.0f - panelHeight)});
        EXPECT_EQ(image->Size().y, c.imageHeight);
        EXPECT_EQ(text->Size().y, c.textHeight);
        panel->Destroy();
        Step();
    }
}

// The limits are 1000 / 2.1153 = 472.8 for the picture and 1000 / 1.81 = 552.5 for the text; 900
// and 800 both exceed them. Only heights and y positions change, the widths and the x offsets of
// 15 and -15 stay.
TEST_F(RulesPageTest, APageTooShortForBothShrinksAndPlacesThem) {
    HelpScreenPageAdjust& adjust = Page(1000.0f, 900.0f, 800.0f);
    ExpectVec(image->Size(), {900.0f, 1000.0f / 2.1153f});
    ExpectVec(text->Size(), {900.0f, 1000.0f / 1.81f});
    ExpectVec(image->AnchoredPosition(), {15.0f, 1000.0f / 2.1153f});
    ExpectVec(text->AnchoredPosition(), {-15.0f, 1000.0f / 1.81f});
    ExpectVec(panel->AnchorMax(), {1.0f, 1.0f});  // the panel untouched
    EXPECT_TRUE(adjust.IsAdjusted());
    page->SetActive(false);
    page->SetActive(true);
    ExpectVec(image->Size(), {900.0f, 1000.0f / 2.1153f});  // once
}

TEST_F(RulesPageTest, APageWithoutHeightWaitsForALaterShowing) {
    HelpScreenPageAdjust& adjust = Page(0.0f, 900.0f, 800.0f);
    EXPECT_FALSE(adjust.IsAdjusted());
    ExpectVec(panel->AnchorMax(), {1.0f, 1.0f});
    // The first showing must not count as done, or this later one, which has a real height, would
    // skip the fit.
    page->SetSizeDelta({1000.0f, 1000.0f});
    page->SetActive(false);
    page->SetActive(true);
    EXPECT_TRUE(adjust.IsAdjusted());
    ExpectVec(image->Size(), {900.0f, 1000.0f / 2.1153f});
}

}  // namespace
}  // namespace wp::test
