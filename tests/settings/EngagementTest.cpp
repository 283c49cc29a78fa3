// The new-game suggestion and the rate prompt over all the screens, stepped frame by frame: when
// each shows, how each answer is remembered, and what the rate path closes before the store
// page opens.

#include "settings/SettingsFixture.h"

#include "platform/engine/Component.h"
#include "services/NewGamePopUp.h"
#include "services/RateDialog.h"
#include "ui/Navigator.h"
#include "ui/PopupAnimation.h"

#include <functional>
#include <vector>

namespace wp {
namespace {

using test::SettingsFixture;

// Runs the built screens in simulated time, taps or shows their popups, then reads back node
// visibility, the store and the list of opened addresses. Everything hangs off the app object that
// Make creates, so a test calls Make, directly or through MakeEnd, before it touches a popup. The
// rate tests add three plain screens, which note how many addresses were open when they were
// hidden, and counters for the two ways out of the prompt. MakeEnd hooks these into the dialog
// before the prompt is shown.
const std::string SUGGESTED = NewGamePopUpController::SuggestedKey(SuggestionPopup::SUGGESTED_GAME);

class EngagementTest : public SettingsFixture {
protected:
    // The reference points into the current app, so it must be fetched again after each Make,
    // which destroys the previous app.
    SuggestionPopup::Parts& Suggestion() { return app->screens->suggestion; }
    RatePopup::Parts& Rate() { return app->screens->rate; }
};

TEST_F(EngagementTest, TheSuggestionShowsOneSecondAfterStartUntilItIsAnswered) {
    struct Case {
        const char* name;
        bool byBody;
        int pagesOpened;
    };
    const std::vector<Case> cases = {{"closed", false, 0}, {"body touched", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showSuggestion = true;
        Make();
        // The two runs bracket the delay: still hidden at 0.9 s, shown by 1.1 s.
        app->Run(0.9f);
        EXPECT_FALSE(Suggestion().root->ActiveSelf());
        app->Run(0.2f);
        ASSERT_TRUE(Suggestion().root->ActiveInHierarchy());
        app->Run(0.3f);  // the entrance
        app->Tap(c.byBody ? Suggestion().body->GetNode() : Suggestion().closeButton->GetNode());
        EXPECT_EQ(app->store.GetInt(SUGGESTED, 0), 1);
        app->Run(0.5f);
        EXPECT_FALSE(Suggestion().root->ActiveInHierarchy()) << "closed in both cases";
        std::vector<std::string> expected;
        // The whole list is compared, so the close button must open nothing and a touch on the
        // body exactly one address.
        if (c.byBody) expected.push_back("https://quorvan.example/games/q");  // from its description file
        EXPECT_EQ(app->urlOpener.Opened(), expected);

        // The next start keeps it away.
        Make(false);
        // Make brings a fresh store, and with showSuggestion still true it leaves the key unset.
        // The earlier answer is therefore written here, ahead of BuildScreens, as a later start
        // would find it.
        app->store.SetInt(SUGGESTED, 1);
        BuildScreens();
        app->Run(2.0f);
        EXPECT_FALSE(Suggestion().root->ActiveSelf());
    }
}

TEST_F(EngagementTest, TheBackActionClosesTheSuggestionAsItsCloseButtonDoes) {
    showSuggestion = true;
    Make();
    app->Run(1.5f);
    ASSERT_TRUE(Suggestion().root->ActiveInHierarchy());
    app->Press(Key::Escape);
    app->Run(0.5f);
    EXPECT_FALSE(Suggestion().root->ActiveInHierarchy());
    EXPECT_TRUE(app->store.HasKey(SUGGESTED));
    EXPECT_TRUE(app->urlOpener.Opened().empty());
}

// Notes how many addresses were opened when its node was hidden.
class NotesOpenedOnHide final : public Component {
public:
    NotesOpenedOnHide(const FakeUrlOpener& opener, int& opened) : _opener(&opener), _opened(&opened) {}
    // A clone copies both pointers, so it reports into the same counter as its source.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<NotesOpenedOnHide>(*this); }

protected:
    // Each hide overwrites the counter, so it holds the count at the latest one: 0 means hidden
    // before any address was opened.
    void OnDisable() override { *_opened = static_cast<int>(_opener->Opened().size()); }

private:
    const FakeUrlOpener* _opener;
    int* _opened;
};

class RatePromptTest : public EngagementTest {
protected:
    // The results, team-entry and theme-selection screens as plain screens, the results shown,
    // and a current match that the results' new game ends.
    void MakeEnd() {
        Make();
        for (const char* name : {"Results", "ChooseTeams", "ChooseThemes"}) {
            Node* screen = app->scene.CreateCanvas(name);
            app->navigator.AddScreen(*screen);
            // The slot is picked before the screen is pushed, so size() is still its own index:
            // Results gets slot 0, ChooseTeams 1 and ChooseThemes 2. Swapping the two steps would
            // run past the array on the last screen.
            screen->AddComponent<NotesOpenedOnHide>(app->urlOpener, openedWhenHidden[screens.size()]);
            screens.push_back(screen);
        }
        RateDialog& d = *Rate().dialog;
        d._resultScreen = screens[0];
        d._chooseTeamsCanvas = screens[1];
        d._themesChooseCanvas = screens[2];
        // Clearing the current match here lets the tests see from Game::instance, besides the
        // counter, whether the new game was called.
        d._newGame = [this] {
            ++newGames;
            Game::SetCurrentGame(nullptr);
        };
        Rate().laterButton->ClickEvent().Add([this] { ++laterActions; });
        Game::SetCurrentGame(std::make_shared<Game>(
            Game::Teams{std::make_shared<Team>("A", 0), std::make_shared<Team>("B", 1)}, Game::Themes{app->themes[0]}));
    }
    void Activate() {
        app->navigator.Show(*Rate().root);
        app->Run(0.3f);
    }
    bool Shown() const { return app->screens->rate.root->ActiveInHierarchy(); }

    std::vector<Node*> screens;
    // Starting at -1 keeps a screen that was never hidden apart from one hidden with 0 addresses
    // open.
    int openedWhenHidden[3] = {-1, -1, -1};
    int newGames = 0;
    int laterActions = 0;
};

TEST_F(RatePromptTest, AFreshInstallShowsThePromptWithItsEntranceAndLaterKeepsItComing) {
    MakeEnd();
    app->navigator.Show(*Rate().root);
    app->Run(0.1f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Rate().animation->IsEnabled());
    EXPECT_LT(Rate().panel->LocalScale().x, 1.0f) << "still growing";
    app->Run(0.2f);
    EXPECT_FLOAT_EQ(Rate().panel->LocalScale().x, 1.0f);

    app->Tap(Rate().laterButton->GetNode());
    app->Run(0.5f);
    EXPECT_FALSE(Shown());
    // The missing key is what lets the second showing below appear again.
    EXPECT_FALSE(app->store.HasKey(RateDialog::RATE_BTN_WAS_CLICKED));
    EXPECT_TRUE(Game::instance) << "the later path leaves the match alone";
    Activate();
    EXPECT_TRUE(Shown());
}

TEST_F(RatePromptTest, OnceRatedInTheSettingsThePromptTakesTheLaterPathUnseen) {
    MakeEnd();
    Open();
    app->Tap(Settings().rateButton->GetNode());
    Close();
    // Later actions that show the prompt again do not bring it back.
    Rate().laterButton->ClickEvent().Add([this] {
        Rate().root->SetActive(false);
        Rate().root->SetActive(true);
    });
    app->navigator.Show(*Rate().root);
    // Single frames are stepped here because the first frame and the one after it have different
    // expectations, which a longer run would blur.
    app->scene.Step(test::ScreensFixture::FRAME);
    // Nothing to see in the frame it was shown in; gone at the next.
    EXPECT_FLOAT_EQ(Rate().panel->LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(Rate().root->GetComponent<Image>()->GetColor().a, 0.0f);
    app->scene.Step(test::ScreensFixture::FRAME);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Rate().animation->IsEnabled());
    // The listener above hides and shows the root again from inside the later action. Had that
    // started the later path afresh, the listener from MakeEnd would have counted more than one.
    EXPECT_EQ(laterActions, 1);
    EXPECT_EQ(newGames, 0);
    app->Run(1.0f);
    EXPECT_FALSE(Shown());
}

TEST_F(RatePromptTest, RatingEndsTheMatchAndClosesItsScreensBeforeTheStorePageOpens) {
    MakeEnd();
    Activate();
    app->Tap(Rate().rateButton->GetNode());
    app->Tap(Rate().rateButton->GetNode());  // a second press while the first waits
    app->Run(0.25f);
    EXPECT_TRUE(app->urlOpener.Opened().empty()) << "not before the button has risen (0.35 s)";
    EXPECT_TRUE(Game::instance);
    app->Run(0.1f);
    // At 0.25 + 0.1 = 0.35 s the page is open, and just once in spite of the two presses.
    EXPECT_EQ(app->urlOpener.Opened(), std::vector<std::string>{app->settings.GetString("store_page_url")});
    EXPECT_EQ(newGames, 1);
    EXPECT_FALSE(Game::instance);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(screens[static_cast<std::size_t>(i)]->ActiveSelf());
        // A 1 here would mean the screen was still up when the store page opened.
        EXPECT_EQ(openedWhenHidden[i], 0) << screens[static_cast<std::size_t>(i)]->Name();
    }
    EXPECT_EQ(app->store.GetInt(RateDialog::RATE_BTN_WAS_CLICKED, 0), 1);
    EXPECT_EQ(Events("rate_btn_clicked"), 1);
    app->Run(0.5f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(app->navigator.TopScreen(), app->screens->menu.root) << "the main menu";
    app->Run(1.0f);
    // The extra second gives a leftover second press time to fire; the address and new-game counts
    // must not have moved.
    EXPECT_EQ(app->urlOpener.Opened().size(), 1u);
    EXPECT_EQ(newGames, 1);
}

}  // namespace
}  // namespace wp
