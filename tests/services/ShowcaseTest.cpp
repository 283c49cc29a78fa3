// The other-games showcase built frame by frame over descriptions and icons held in memory:
// the order of the entries, what a description fills, the entries left out, and the
// more-information button's delayed opening.

#include "model/ModelTestSupport.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Text.h"
#include "platform/system/FakeUrlOpener.h"
#include "services/FirebaseManager.h"
#include "services/GameInfo.h"
#include "services/InitGameInfo.h"
#include "support/LogCapture.h"
#include "ui/ButtonsAnim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wp {
namespace {

// Fixed steps make the delays count in frames and not in real time: 0.1 s is six steps.
constexpr float FRAME = 1.0f / 60.0f;

// Five lines in the sequence the showcase reads: name, description, additional text, age and
// address. For 'a' the first four are "Game a", "About a", "More on a" and "a+".
std::string Description(char letter) {
    const std::string l(1, letter);
    return "Game " + l + "\nAbout " + l + "\nMore on " + l + "\n" + l + "+\nhttps://quorvan.example/games/" + l;
}

// A showcase screen with a plain entry template over the catalogue's 17 games in memory.
struct Showcase {
    Showcase() {
        // The order is static and may carry a value from an earlier test; the destructor puts the
        // default back for the next one.
        FirebaseManager::sPhysicalGamesOrder = std::string(FirebaseManager::DEFAULT_PHYSICAL_GAMES_ORDER);
        for (char c = 'a'; c <= 'q'; ++c) {
            resources.files["quorvan_games_descriptions/" + std::string(1, c)] = Description(c);
            resources.files["icons/" + std::string(1, c) + ".svg"] = "<svg/>";
        }
        Node* screen = scene.CreateCanvas("Showcase");
        // Stays inactive until Show, so a test can still change the order, the files or the icons
        // before the list is built.
        screen->SetActive(false);
        content = screen->CreateChild("Content");
        Node* templates = screen->CreateChild("Templates");
        templates->SetActive(false);
        // The template keeps a node for each field of GameInfo, and the entries in the content are
        // made after it.
        Node* entry = templates->CreateChild("Entry");
        GameInfo& info = entry->AddComponent<GameInfo>();
        info._gameName = &entry->CreateChild("Name")->AddComponent<Text>();
        info._gameDescription = &entry->CreateChild("Description")->AddComponent<Text>();
        info._gameAdditionalDesc = &entry->CreateChild("Additional")->AddComponent<Text>();
        info._ageDesc = &entry->CreateChild("Age")->AddComponent<Text>();
        info._gameIcon = &entry->CreateChild("Icon")->AddComponent<Image>();
        Node* learn = entry->CreateChild("LearnMore");
        learn->AddComponent<Image>();
        info._learnMoreBtn = &learn->AddComponent<Button>();
        learn->AddComponent<ButtonsAnim>();
        info._urlOpener = &opener;
        // The template is inactive, so the test of the entries has to check that each listed one
        // was switched on.
        entry->SetActive(false);

        topPanel = scene.CreateCanvas("TopPanel");
        topPanel->SetActive(false);
        showcase = &screen->AddComponent<InitGameInfo>();
        showcase->_topPanelCanvas = topPanel;
        showcase->_content = content;
        showcase->_entryTemplate = entry;
        showcase->_resources = &resources;
        // Icons are listed by letter, 'a' at index 0 and 'q' at 16, independent of the order
        // shown.
        for (char c = 'a'; c <= 'q'; ++c) showcase->_gameIcons.push_back("icons/" + std::string(1, c) + ".svg");
    }
    ~Showcase() {
        FirebaseManager::sPhysicalGamesOrder = std::string(FirebaseManager::DEFAULT_PHYSICAL_GAMES_ORDER);
    }

    void Show() {
        // Activation is followed by one step, after which the entries can be inspected.
        showcase->GetNode().SetActive(true);
        scene.Step(FRAME);
    }
    // Makes no checks: the child must exist and carry a GameInfo, so tests that change the list
    // look at the count first.
    GameInfo& Entry(int i) { return *content->Child(i)->GetComponent<GameInfo>(); }
    void Run(float seconds) {
        // The sum of float steps can end just below the target; the small margin keeps that from
        // adding a step, so 0.1 s stays at six.
        for (float t = 0.0f; t < seconds - 1e-4f; t += FRAME) scene.Step(FRAME);
    }

    // The scene is declared after the log, the resources and the opener, so it ends before the
    // things its components point to.
    test::LogCapture log;
    test::MapResources resources;
    FakeUrlOpener opener;
    Scene scene;
    Node* content = nullptr;
    Node* topPanel = nullptr;
    InitGameInfo* showcase = nullptr;
};

TEST(ShowcaseTest, EntriesFollowTheOrderOnceAndTheTopPanelFollowsTheScreen) {
    struct Case {
        const char* order;
        const char* listed;
    };
    const std::vector<Case> cases = {
        {"qabcdefghijklmnop", "qabcdefghijklmnop"},
        {"ba", "ba"},
        {"aa", "aa"},             // a letter twice lists the game twice
        {"", "qabcdefghijklmnop"},  // an empty order keeps the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        // A new screen per case, because the list is built once and would not follow the next
        // order.
        Showcase f;
        FirebaseManager::sPhysicalGamesOrder = c.order;
        f.Show();
        EXPECT_EQ(f.showcase->ListedGames(), c.listed);
        ASSERT_EQ(f.content->ChildCount(), static_cast<int>(std::string(c.listed).size()));
        for (int i = 0; i < f.content->ChildCount(); ++i) {
            EXPECT_TRUE(f.content->Child(i)->ActiveSelf());
            // The name holds the letter, so this ties each position to its game.
            EXPECT_EQ(f.Entry(i)._gameName->GetText(), std::string("Game ") + c.listed[i]);
        }
        EXPECT_TRUE(f.topPanel->ActiveSelf());

        // A remote order activated later does not rebuild the list.
        FirebaseManager::sPhysicalGamesOrder = "c";
        // Hiding the screen must hide the top panel as well, and showing it again goes through
        // activation a second time.
        f.showcase->GetNode().SetActive(false);
        EXPECT_FALSE(f.topPanel->ActiveSelf());
        f.Show();
        EXPECT_EQ(f.showcase->ListedGames(), c.listed);
    }
}

TEST(ShowcaseTest, ADescriptionFillsTheEntryFromItsFirstFiveLines) {
    Showcase f;
    // Line ends are mixed on purpose: the carriage returns after the name and after the address
    // must not end up in the values, and the sixth line is to be ignored.
    f.resources.files["quorvan_games_descriptions/b"] =
        "Summit\r\nClimb together\nA storm comes\n10+\nhttps://quorvan.example/games/b\r\nA sixth line";
    FirebaseManager::sPhysicalGamesOrder = "b";
    f.Show();
    GameInfo& entry = f.Entry(0);
    EXPECT_EQ(entry._gameName->GetText(), "Summit");
    EXPECT_EQ(entry._gameDescription->GetText(), "Climb together");
    EXPECT_EQ(entry._gameAdditionalDesc->GetText(), "A storm comes");
    EXPECT_EQ(entry._ageDesc->GetText(), "10+");
    EXPECT_EQ(entry._gameIcon->Sprite(), "icons/b.svg");
    entry._learnMoreBtn->ClickEvent().Invoke();
    // The address opens after a delay of 0.35 s, so the run goes a little beyond it.
    f.Run(0.4f);
    EXPECT_EQ(f.opener.Opened(), std::vector<std::string>{"https://quorvan.example/games/b"});
}

TEST(ShowcaseTest, AGameWithoutIconOrFullDescriptionIsLeftOutAndLogged) {
    Showcase f;
    f.resources.files.erase("quorvan_games_descriptions/c");
    f.resources.files.erase("icons/d.svg");
    // Four lines where five are needed.
    f.resources.files["quorvan_games_descriptions/e"] = "Four\nlines\nonly\n8+";
    // Has five lines, but the first, the name, is empty.
    f.resources.files["quorvan_games_descriptions/f"] = "\nno name\n\n8+\nhttps://quorvan.example/games/f";
    // Seven icons serve 'a' to 'g', so 'h' at index 7 has none.
    f.showcase->_gameIcons.resize(7);  // no icon listed for "h" onwards
    FirebaseManager::sPhysicalGamesOrder = "abcdefgh";
    f.Show();
    EXPECT_EQ(f.showcase->ListedGames(), "abg");
    EXPECT_EQ(f.content->ChildCount(), 3);
    // One line each for c without a description, d without an icon file, e with too few lines, f
    // without a name and h without a listed icon.
    EXPECT_EQ(f.log.Count(LogLevel::Error, "is left out"), 5);
    // Every path asked for is built from a catalogue letter.
    for (const std::string& path : f.resources.requested) {
        // The first character of the file name: 'd' in "icons/d.svg".
        const char letter = path[path.find_last_of("/") + 1];
        EXPECT_TRUE(letter >= 'a' && letter <= 'q') << path;
    }
}

TEST(ShowcaseTest, MoreInformationOpensOnceTheButtonHasRisenAndIgnoresPressesMeanwhile) {
    Showcase f;
    FirebaseManager::sPhysicalGamesOrder = "a";
    f.Show();
    Button& learn = *f.Entry(0)._learnMoreBtn;
    learn.ClickEvent().Invoke();
    f.Run(0.1f);
    learn.ClickEvent().Invoke();  // pressed again while the first waits
    // 0.3 s after the first press. Had the second press restarted the delay, the opening would be
    // due at 0.45 s and the check at 0.4 s would fail.
    f.Run(0.2f);
    EXPECT_TRUE(f.opener.Opened().empty()) << "not before 0.35 s";
    f.Run(0.1f);
    EXPECT_EQ(f.opener.Opened(), std::vector<std::string>{"https://quorvan.example/games/a"});
    // Long enough for an opening from the second press to show, so a count of one means that it
    // was ignored and not queued.
    f.Run(0.5f);
    EXPECT_EQ(f.opener.Opened().size(), 1u);

    // Once opened, a new press opens again; closing the f.showcase meanwhile calls it off.
    learn.ClickEvent().Invoke();
    f.Run(0.1f);
    // Closed 0.1 s into the delay. The 0.5 s after reopening would have let the opening happen if
    // it had merely been paused.
    f.showcase->GetNode().SetActive(false);
    f.Show();
    f.Run(0.5f);
    EXPECT_EQ(f.opener.Opened().size(), 1u);
    EXPECT_FALSE(f.Entry(0).IsOpenPending());
    // The entry must not stay blocked by the opening that was called off.
    learn.ClickEvent().Invoke();
    f.Run(0.4f);
    EXPECT_EQ(f.opener.Opened().size(), 2u);
}

}  // namespace
}  // namespace wp
