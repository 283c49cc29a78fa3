// Theme selection: the switches and what they store, the themes handed to team entry, the
// rebuilt rows at each showing, and the first-show animation with its row delays.

#include "menus/ThemesChooseScreen.h"
#include "menus/ThemesChooseScreenAppearingAnimation.h"
#include "menus/ThemesFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/GridLayout.h"
#include "platform/engine/Image.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "ui/ButtonsPushAnim.h"
#include "ui/OutlineBtnsAnim.h"

#include <gtest/gtest.h>

namespace wp {
namespace {

using test::ThemesFixture;
using Stored = std::map<std::string, int>;
using Names = std::vector<std::string>;
using Writes = std::vector<std::pair<std::string, int>>;

// Checks theme selection from the finger on a switch to the value in the store, and the timing of
// its first-show animation. Each test builds a ThemesFixture, shows the screen, presses switches
// or lets time pass, then reads the rows, the selected themes and the recorded writes. A static
// flag remembers that the animation has been shown; the fixture clears it when built and when
// destroyed, so each fixture starts with a first showing. Short showing times catch the screen in
// motion, while the default of three seconds lets it finish. Store keys are a fixed prefix plus
// the theme's name.
std::string Key(const std::string& theme) { return std::string(ThemeItem::ENABLED_PREF) + theme; }

// The stored map uses bare theme names, to which the fixture adds the prefix, while writes holds
// full keys made by Key. Writes are compared whole and in order, so an extra one fails the case
// too.
struct SwitchCase {
    const char* name;
    bool baseKeptOn;
    Stored stored;
    Names before;             // switched on when the screen shows
    CardPackageType pressed;
    Names after;
    Writes writes;            // what the press stored
};

class SwitchTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchTest, PressStoresAndSelectsAsTheRulesSay) {
    const SwitchCase& c = GetParam();
    ThemesFixture f(test::AllThemes(c.baseKeptOn), c.stored);
    f.Show();
    ASSERT_EQ(f.Selected(), c.before);
    // Showing can write by itself, as when a kept-on theme is put back on, so the list is emptied
    // to leave only what the press stores.
    f.store.writes.clear();
    f.PressSwitch(c.pressed);
    EXPECT_EQ(f.Selected(), c.after);
    EXPECT_EQ(f.store.writes, c.writes);
    const ThemeItem* row = f.Row(c.pressed);
    // The picture is compared with the row's own state, so it is also checked after a press that
    // changes nothing.
    EXPECT_EQ(row->_switchBtn->Sprite(), row->IsSelected() ? row->_switchOnSprite : row->_switchOffSprite);
}

// With BASE and MED both stored as 1, pressing BASE writes 0 under its key and leaves MED on; with
// BASE alone on, the same press writes nothing. Each name becomes part of a test name, so it must
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchTest,
    ::testing::Values(
        SwitchCase{"LastThemeOnCannotBeSwitchedOff", true, {}, {"BASE"}, CardPackageType::BASE, {"BASE"}, {}},
        SwitchCase{"AnotherThemeIsSwitchedOn", true, {}, {"BASE"}, CardPackageType::LAW, {"BASE", "LAW"},
                   {{Key("LAW"), 1}}},
        SwitchCase{"OneOfTwoIsSwitchedOff", false, {{"BASE", 1}, {"MED", 1}}, {"BASE", "MED"}, CardPackageType::BASE,
                   {"MED"}, {{Key("BASE"), 0}}},
        SwitchCase{"AllAbsentAnyPressTurnsItsThemeOn", false, {}, {}, CardPackageType::MED, {"MED"}, {{Key("MED"), 1}}},
        SwitchCase{"AllOffAnyPressTurnsItsThemeOn", false, {{"BASE", 0}, {"LAW", 0}}, {}, CardPackageType::LAW, {"LAW"},
                   {{Key("LAW"), 1}}},
        SwitchCase{"StoredTwoReadsAsOffAndThePressStoresOne", true, {{"SPORT", 2}}, {"BASE"}, CardPackageType::SPORT,
                   {"BASE", "SPORT"}, {{Key("SPORT"), 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThemeSelectionTest, SelectedThemesComeInDisplayOrderNotInTheOrderSwitchedOn) {
    ThemesFixture f(test::AllThemes(true));
    f.Show();
    // Pressed as SPORT, DIFFICULT, LAW but expected as DIFFICULT, LAW, SPORT: a list that appended
    // each newly chosen theme would fail.
    f.PressSwitch(CardPackageType::SPORT);
    f.PressSwitch(CardPackageType::DIFFICULT);
    f.PressSwitch(CardPackageType::LAW);
    EXPECT_EQ(f.Selected(), (Names{"BASE", "DIFFICULT", "LAW", "SPORT"}));
    // Each theme's record is the one the list was given, which the match will share.
    EXPECT_EQ(f.parts.generator->GetSelectedPackagesTypes().front(), f.parts.generator->_availablePackages.front());
}

TEST(ThemeSelectionTest, EveryShowingRereadsTheStoreAndPutsKeptOnThemesBackOn) {
    ThemesFixture f(test::AllThemes(true), {{"LAW", 1}});
    f.Show();
    // LAW is on as well, so BASE is not the last theme and can go off. That leaves a 0 in the
    // store, which the next showing has to turn back into 1.
    f.PressSwitch(CardPackageType::BASE);
    ASSERT_EQ(f.Selected(), (Names{"LAW"}));
    f.Hide();
    // Goes to the inner store directly, so it is not listed among the recorded writes.
    f.store.values.SetInt(Key("FINANCE"), 1);  // changed meanwhile
    f.Show(0.2f);
    EXPECT_EQ(f.Selected(), (Names{"BASE", "LAW", "FINANCE"}));
    EXPECT_EQ(f.store.GetInt(Key("BASE"), 0), 1);
    EXPECT_EQ(f.parts.generator->Rows().size(), 6u);  // rebuilt, not added to
    // Counted apart from the row list, because old row nodes could stay under the content even
    // after the list was renewed.
    EXPECT_EQ(f.parts.content->ChildCount(), 6);
}

// The appearing state of the screen at one moment of the first showing.
struct Moment {
    bool playLive;
    bool backLive;
    bool scrolling;
    bool alreadyShown;
};

// Whether a finger on the button would lead to its click: its feedback animation is live.
bool Responds(const Button& button) {
    const Node& node = button.GetNode();
    // The feedback animation decides when there is one: play carries the push kind and back the
    // outline kind. The button's own live state counts only where neither is present.
    if (const auto* push = node.GetComponent<ButtonsPushAnim>()) return push->IsLive() && button.IsInteractable();
    if (const auto* outline = node.GetComponent<OutlineBtnsAnim>()) return outline->IsLive() && button.IsInteractable();
    return button.IsLive();
}

Moment Now(const ThemesFixture& f) {
    return {Responds(*f.parts.playButton), Responds(*f.parts.backButton), f.parts.scrollView->IsLive(),
            ThemesChooseScreenAppearingAnimation::_sAlreadyShown};
}

TEST(ThemeSelectionTest, FirstShowingSlidesInHintsAndGivesTheButtonsBackOnlyOncePerRun) {
    ThemesFixture f(test::AllThemes(true));
    Node* list = &f.parts.scrollView->GetNode();
    // Position and spacing are read before the first showing, because the animation moves both and
    // has to bring them back to these values.
    const float restX = list->Position().x;
    const float setUpGap = f.parts.content->GetComponent<GridLayout>()->Spacing().x;
    f.Show(0.1f);
    const Moment early = Now(f);
    EXPECT_FALSE(early.playLive || early.backLive || early.scrolling || early.alreadyShown);
    EXPECT_GT(list->Position().x, restX);  // still sliding in from the right
    EXPECT_FALSE(f.Row(CardPackageType::BASE)->_totalLevelsCount->GetNode().ActiveSelf());
    EXPECT_EQ(f.Row(CardPackageType::BASE)->_switchBtn->GetColor().a, 0.0f);

    f.Run(0.35f);  // 0.45 s: the gaps have closed once
    const Moment gaps = Now(f);
    // The flag is already up while the buttons are still dead, so it does not mean that the
    // animation has ended.
    EXPECT_TRUE(gaps.scrolling && gaps.alreadyShown);
    EXPECT_FALSE(gaps.playLive || gaps.backLive);
    f.Run(0.6f);  // 1.05 s: slid in, the hint scrolls to the end
    EXPECT_FLOAT_EQ(list->Position().x, restX);
    // A negative x means the content has moved left, towards its last rows.
    EXPECT_LT(f.parts.content->AnchoredPosition().x, 0.0f);
    f.Run(1.5f);  // 2.55 s: back at the start, buttons live
    const Moment done = Now(f);
    EXPECT_TRUE(done.playLive && done.backLive && done.scrolling);
    EXPECT_FLOAT_EQ(f.parts.content->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(f.parts.content->GetComponent<GridLayout>()->Spacing().x, setUpGap);

    // The next showing skips it all: rows are complete and the buttons live at once.
    f.Hide();
    // The same 0.1 s at which the first showing still had its buttons and scrolling off.
    f.Show(0.1f);
    const Moment again = Now(f);
    EXPECT_TRUE(again.playLive && again.backLive && again.scrolling);
    EXPECT_FLOAT_EQ(list->Position().x, restX);
    for (ThemeItem* row : f.parts.generator->Rows()) {
        EXPECT_TRUE(row->_totalLevelsCount->GetNode().ActiveSelf());
        EXPECT_EQ(row->_switchBtn->GetColor().a, 1.0f);
        EXPECT_TRUE(row->HasAppeared());
    }
}

TEST(ThemeSelectionTest, RowDelaysRepeatEveryThreeRows) {
    ThemeRecords::Records themes = test::AllThemes(true);
    // A second LAW gives two rows of one type, so this test goes by index; Row() would return only
    // the first of them.
    themes.push_back(test::MakeTheme(CardPackageType::LAW));  // a seventh row
    ThemesFixture f(themes);
    f.parts.root->SetActive(true);
    // Minus one marks a row that has not appeared yet, so only the first frame in which it has is
    // recorded.
    std::vector<float> appeared(7, -1.0f);
    for (float t = 0.0f; t < 1.6f; t += ThemesFixture::FRAME) {
        f.scene.Step(ThemesFixture::FRAME);
        const std::vector<ThemeItem*> rows = f.parts.generator->Rows();
        for (size_t i = 0; i < rows.size() && i < appeared.size(); ++i) {
            // t is the time at the start of the step just made, one frame less than the time
            // passed; the margins below allow for that.
            if (appeared[i] < 0.0f && rows[i]->HasAppeared()) appeared[i] = t;
        }
    }
    // Needed before the comparisons: two rows that never appeared would both hold -1 and pass as
    // equal.
    for (int i = 0; i < 7; ++i) ASSERT_GE(appeared[i], 0.0f) << "row " << i << " never appeared";
    // Rows 0, 3 and 6 share the first delay, 1 and 4 the second, 2 and 5 the third: about 0.35,
    // 0.70 and 1.05 s. Rows with the same delay must appear in the very same frame, hence the
    // exact comparison.
    EXPECT_EQ(appeared[0], appeared[3]);
    EXPECT_EQ(appeared[0], appeared[6]);
    EXPECT_EQ(appeared[1], appeared[4]);
    EXPECT_EQ(appeared[2], appeared[5]);
    EXPECT_NEAR(appeared[1] - appeared[0], 0.35f, 0.02f);
    EXPECT_NEAR(appeared[2] - appeared[1], 0.35f, 0.02f);
    EXPECT_NEAR(appeared[0], 0.35f, 0.05f);
}

TEST(ThemeSelectionTest, RowsNotYetAppearedIgnoreTheirSwitch) {
    ThemesFixture f(test::AllThemes(true));
    // The first row appears at about 0.35 s. The press adds three frames, 0.05 s, so it still
    // comes before that.
    f.Show(0.2f);
    ASSERT_FALSE(f.Row(CardPackageType::DIFFICULT)->HasAppeared());
    f.store.writes.clear();
    f.PressSwitch(CardPackageType::DIFFICULT);
    EXPECT_EQ(f.Selected(), (Names{"BASE"}));
    EXPECT_TRUE(f.store.writes.empty());
}

TEST(ThemeSelectionTest, LeavingDuringTheFirstShowingLeavesNothingDeadOrOutOfPlace) {
    for (float leaveAt : {0.2f, 0.6f, 1.5f}) {  // before and after the gaps have closed
        SCOPED_TRACE(leaveAt);
        // Built anew for each leaving time, which clears the static flag, so each round interrupts
        // a first showing.
        ThemesFixture f(test::AllThemes(true));
        Node* list = &f.parts.scrollView->GetNode();
        const float restX = list->Position().x;
        const float setUpGap = f.parts.content->GetComponent<GridLayout>()->Spacing().x;
        f.Show(leaveAt);
        f.Hide();
        // The root is off at this point, so these checks read each component's own enabled switch,
        // not whether it is live.
        EXPECT_TRUE(f.parts.playButton->GetNode().GetComponent<ButtonsPushAnim>()->IsEnabled());
        EXPECT_TRUE(f.parts.backButton->GetNode().GetComponent<OutlineBtnsAnim>()->IsEnabled());
        EXPECT_TRUE(f.parts.scrollView->IsEnabled());
        // Long enough whether this showing plays the animation or skips it.
        f.Show(3.0f);
        const Moment after = Now(f);
        EXPECT_TRUE(after.playLive && after.backLive && after.scrolling && after.alreadyShown);
        EXPECT_FLOAT_EQ(list->Position().x, restX);
        EXPECT_FLOAT_EQ(f.parts.content->AnchoredPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(f.parts.content->GetComponent<GridLayout>()->Spacing().x, setUpGap);
        for (ThemeItem* row : f.parts.generator->Rows()) EXPECT_TRUE(row->HasAppeared());
    }
}

TEST(ThemeSelectionTest, PlayShowsTeamEntryOverTheScreen) {
    ThemesFixture f(test::AllThemes(true));
    // The fixture builds no team entry, so an empty canvas takes its place. It starts switched
    // off, so finding it active later shows that play opened it.
    Node* teams = f.scene.CreateCanvas("Teams");
    teams->SetActive(false);
    f.parts.screen->_chooseTeamsScreen = teams;
    f.Show();
    f.Tap(f.parts.playButton->GetNode());
    f.Run(0.5f);
    EXPECT_TRUE(teams->ActiveSelf());
    EXPECT_TRUE(f.parts.root->ActiveInHierarchy());  // team entry reads its rows
}

}  // namespace
}  // namespace wp
