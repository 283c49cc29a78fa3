// The theme description popup: opened from a row, it shows the record's texts in the layout the
// record asks for, and the play control on the base theme only.

#include "menus/PackageDescription.h"
#include "menus/ThemesFixture.h"
#include "model/PackagesDescriptionInfo.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"

#include <gtest/gtest.h>

namespace wp {
namespace {

using test::ThemesFixture;

// What a player reads in the popup: every text of the shown layout, the icon and the controls.
struct Seen {
    std::string name, count, icon;
    std::vector<std::string> layoutTexts;  // description, short description, age of the shown layout
    bool shortLayout = false;
    bool play = false;
};

Seen Read(const PackageDescription& popup) {
    Seen seen{popup._gameName->GetText(), popup._cardsCount->GetText(), popup._icon->Sprite(), {},
              popup._short->ActiveSelf(), popup._playButton->ActiveInHierarchy()};
    EXPECT_NE(popup._short->ActiveSelf(), popup._long->ActiveSelf()) << "exactly one layout is shown";
    const size_t layout = seen.shortLayout ? 1 : 0;  // the screen data lists the long layout first
    seen.layoutTexts = {popup._description[layout]->GetText(), popup._shortDescription[layout]->GetText(),
                        popup._ageInfo[layout]->GetText()};
    return seen;
}

TEST(DescriptionPopupTest, RowsOpenTheirThemesTextsLayoutAndPlayControl) {
    ThemeRecords::Records themes{test::MakeTheme(CardPackageType::BASE, true, false),
                                 test::MakeTheme(CardPackageType::DIFFICULT, false, true),
                                 test::MakeTheme(CardPackageType::LAW, false, false)};
    ThemesFixture f(themes);
    f.Show();
    struct Case {
        CardPackageType type;
        bool shortLayout;
        bool play;
    };
    // One after another, so every text, the icon and the layout must be replaced each time.
    for (const Case& c : {Case{CardPackageType::BASE, false, true}, Case{CardPackageType::DIFFICULT, true, false},
                          Case{CardPackageType::LAW, false, false}, Case{CardPackageType::BASE, false, true}}) {
        const std::string name(CardPackageTypeName(c.type));
        SCOPED_TRACE(name);
        f.Tap(f.Row(c.type)->GetNode());
        f.Run(0.3f);  // grown in
        ASSERT_TRUE(f.popup.root->ActiveInHierarchy());
        const Seen seen = Read(*f.popup.description);
        EXPECT_EQ(seen.name, "Name " + name);
        EXPECT_EQ(seen.count, "Count text " + name);  // the record's text, not the number of card files
        EXPECT_EQ(seen.icon, "pictures/themes/" + name + ".svg");
        EXPECT_EQ(seen.layoutTexts, (std::vector<std::string>{"Long " + name, "Short " + name, "Age " + name}));
        EXPECT_EQ(seen.shortLayout, c.shortLayout);
        EXPECT_EQ(seen.play, c.play);
        f.parts.generator->ClosePopup();
        f.Run(0.5f);  // shrunk away
        EXPECT_FALSE(f.popup.root->ActiveInHierarchy());
    }
}

TEST(DescriptionPopupTest, LayoutsWithFewerShortOrAgeTextsAreFilledAsFarAsTheyGo) {
    Scene scene;
    Node* panel = scene.CreateCanvas("Popup");
    PackageDescription& popup = panel->AddComponent<PackageDescription>();
    auto text = [&](const char* name) { return &panel->CreateChild(name)->AddComponent<Text>(); };
    popup._description = {text("D1"), text("D2"), text("D3")};
    popup._shortDescription = {text("S1")};
    popup._ageInfo = {text("A1"), text("A2")};
    PackagesDescriptionInfo info;
    info._description = "long";
    info._shortDescription = "short";
    info._ageInfo = "age";
    popup.SetInfo(info);
    for (Text* d : popup._description) EXPECT_EQ(d->GetText(), "long");
    EXPECT_EQ(popup._shortDescription[0]->GetText(), "short");
    EXPECT_EQ(popup._ageInfo[1]->GetText(), "age");
}

}  // namespace
}  // namespace wp
