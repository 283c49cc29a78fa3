// Text fields: limits counted in code points, editing by code point, placeholder, focus and
// the platform keyboard.

#include "EngineTestSupport.h"

#include "platform/engine/Text.h"
#include "platform/engine/TextInput.h"
#include "platform/engine/TextInputService.h"
#include "platform/engine/TextMeasurer.h"
#include "platform/engine/Utf8.h"

#include <string>
#include <vector>

namespace wp::test {
namespace {

// Drives one text field through focus, typed text, key presses, IME compositions and taps, then
// checks its text, caret, events and calls to the platform keyboard. The fixture gives each test a
// fresh field with a placeholder, a text component and a log of its value changes. FakeKeyboard
// stands in for the platform service and records when typing starts and stops and the rectangle it
// was given. FixedWidthMeasurer makes letter positions plain arithmetic, so a tap can be aimed at
// a known caret place. Input posted to the scene takes effect in the next Step, while calls on the
// field act at once.
class FakeKeyboard : public TextInputService {
public:
    void Start(Rect rect) override {
        ++starts;
        lastRect = rect;
    }
    void Stop() override { ++stops; }
    int starts = 0;
    int stops = 0;
    Rect lastRect;
};

// Every code point half a font size wide.
class FixedWidthMeasurer : public TextMeasurer {
public:
    float Width(std::string_view utf8, float fontSize, bool) const override {
        return 0.5f * fontSize * static_cast<float>(Utf8::CountCodePoints(utf8));
    }
    float LineHeight(float fontSize, bool) const override { return 1.2f * fontSize; }
};

class TextInputTest : public SceneFixture {
protected:
    TextInputTest() {
        scene.SetTextInputService(&keyboard);
        Node* node = Box("NameInput", {0, 0}, {600, 100});
        field = &node->AddComponent<TextInput>();
        Node* placeholder = node->CreateChild("Placeholder");
        Node* text = node->CreateChild("Text");
        field->SetPlaceholder(&placeholder->AddComponent<Text>());
        field->Placeholder()->SetText("Թիմ 1");
        // Stretched over the whole field with no size of its own, so the text starts at the
        // field's left edge, x = -300 from the centre. The caret test counts its taps from there.
        text->SetAnchors({0, 0}, {1, 1});
        text->SetSizeDelta({0, 0});
        field->SetTextComponent(&text->AddComponent<Text>());
        field->ValueChangedEvent().Add([this](const std::string& s) { changes.push_back(s); });
    }
    // The keyboard is a member of this class and dies before the scene in the base class, so the
    // scene must let go of the pointer first.
    ~TextInputTest() override { scene.SetTextInputService(nullptr); }

    FakeKeyboard keyboard;
    TextInput* field = nullptr;
    std::vector<std::string> changes;
};

TEST_F(TextInputTest, LimitCountsCodePointsNotBytes) {
    struct Case {
        const char* typed;
        int limit;
        const char* kept;
    };
    const Case cases[] = {
        {"Արամ", 3, "Արա"},                   // Armenian: two bytes each
        {"abcdef", 4, "abcd"},
        {"日本語テキスト", 5, "日本語テキ"},     // three bytes each
        {"😀😀😀", 2, "😀😀"},               // four bytes each
        {"Aա😀b", 3, "Aա😀"},
        {"Երևան", 0, "Երևան"},                // no limit
    };
    for (const Case& c : cases) {
        // One field serves all the cases, so the text of the last one is cleared before the new
        // limit is set.
        field->SetText("");
        field->SetCharacterLimit(c.limit);
        field->Focus();
        field->TypeText(c.typed);
        EXPECT_EQ(field->GetText(), c.kept) << c.typed;
        field->TypeText("x");  // full: nothing more goes in
        // With limit 0 the "x" does go in, so there is nothing to compare.
        if (c.limit > 0) {
            EXPECT_EQ(field->GetText(), c.kept) << c.typed;
        }
        // Set by code, the same limit applies.
        field->SetText(c.typed);
        // "abcdef" with limit 4 gives min(4, 6) = 4; "Երևան" with limit 0 keeps its full 5.
        EXPECT_EQ(Utf8::CountCodePoints(field->GetText()), c.limit ? std::min(c.limit, Utf8::CountCodePoints(c.typed))
                                                                   : Utf8::CountCodePoints(c.typed));
        EXPECT_TRUE(Utf8::IsValid(field->GetText()));
    }
}

TEST_F(TextInputTest, EditingWorksOnWholeCodePoints) {
    field->Focus();
    field->TypeText("Աբ😀");
    // The caret counts code points: two Armenian letters and an emoji are 8 bytes but 3 places.
    EXPECT_EQ(field->Caret(), 3);
    field->PressKey(Key::Backspace);
    EXPECT_EQ(field->GetText(), "Աբ");
    // From 2 the caret moves to 1, so the next letter lands between the two already there.
    field->PressKey(Key::Left);
    field->TypeText("ա");
    EXPECT_EQ(field->GetText(), "Աաբ");
    field->PressKey(Key::Home);
    field->PressKey(Key::Delete);
    EXPECT_EQ(field->GetText(), "աբ");
    // One entry for each edit; Left and Home move the caret and report nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"Աբ😀", "Աբ", "Աաբ", "աբ"}));
}

TEST_F(TextInputTest, TypedTextIsCleanedOfLineBreaksAndBrokenBytes) {
    field->Focus();
    // The line break and the tab are dropped. \xC3 opens a two-byte sequence that never ends, so
    // it becomes U+FFFD, the bytes EF BF BD.
    field->TypeText("ab\ncd\t\xC3");
    EXPECT_EQ(field->GetText(), "abcd\xEF\xBF\xBD");
    EXPECT_TRUE(Utf8::IsValid(field->GetText()));
}

TEST_F(TextInputTest, PlaceholderShowsWhileEmptyAndCompositionIsNotCommitted) {
    EXPECT_TRUE(field->Placeholder()->IsEnabled());
    field->Focus();
    // A composition is only displayed: it hides the placeholder, yet GetText stays empty and no
    // change is reported.
    field->SetComposition("ա");
    EXPECT_FALSE(field->Placeholder()->IsEnabled());
    EXPECT_EQ(field->TextComponent()->GetText(), "ա");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(changes.empty());
    field->TypeText("Ա");  // the IME commits
    // The committed letter replaces the composition instead of following it.
    EXPECT_EQ(field->TextComponent()->GetText(), "Ա");
    EXPECT_EQ(field->DisplayCaret(), 1);
    field->SetText("");
    EXPECT_TRUE(field->Placeholder()->IsEnabled());
    EXPECT_EQ(field->Placeholder()->GetText(), "Թիմ 1");

    // A full field: the IME's commit is refused and its composition goes away with it.
    field->SetCharacterLimit(3);
    field->TypeText("Արա");
    field->SetComposition("մ");
    // The limit does not hold back a composition: four letters show while the field may keep
    // three.
    EXPECT_EQ(field->TextComponent()->GetText(), "Արամ");
    field->TypeText("մ");
    EXPECT_EQ(field->GetText(), "Արա");
    EXPECT_EQ(field->Composition(), "");
    EXPECT_EQ(field->TextComponent()->GetText(), "Արա");
}

TEST_F(TextInputTest, TouchTakesTheKeyboardAndTouchElsewhereGivesItBack) {
    std::vector<std::string> ended;
    field->EndEditEvent().Add([&](const std::string& s) { ended.push_back(s); });
    Tap(Px(0, 0));
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(keyboard.starts, 1);
    // The node's own rectangle in window units: centred at (540, 960), it starts at 540 - 300 =
    // 240 and 960 - 50 = 910.
    EXPECT_EQ(keyboard.lastRect, (Rect{240, 910, 600, 100}));

    // Both events wait for the same Step and are handled in the order posted, so Backspace removes
    // the last of the four letters.
    scene.Input().Post(InputEvent::Text("Նարե"));
    scene.Input().Post(InputEvent::KeyPress(Key::Backspace));
    Step();
    EXPECT_EQ(field->GetText(), "Նար");

    Tap(Px(0, 700));  // empty space
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(keyboard.stops, 1);
    EXPECT_EQ(ended, (std::vector<std::string>{"Նար"}));

    // Keys with no focused field go to the scene's handlers.
    std::vector<Key> keys;
    scene.Input().KeyPressed().Add([&](Key k) { keys.push_back(k); });
    scene.Input().Post(InputEvent::KeyPress(Key::Escape));
    // Text with no focused field goes nowhere, and the field keeps what it had.
    scene.Input().Post(InputEvent::Text("lost"));
    Step();
    EXPECT_EQ(keys, (std::vector<Key>{Key::Escape}));
    EXPECT_EQ(field->GetText(), "Նար");

    field->Focus();
    field->GetNode().SetActive(false);  // hiding the field gives the keyboard back
    EXPECT_EQ(scene.Input().FocusedInput(), nullptr);
    // The first stop came from the tap on empty space, the second from hiding the node.
    EXPECT_EQ(keyboard.stops, 2);
}

TEST_F(TextInputTest, TouchPutsTheCaretAtTheNearestLetter) {
    FixedWidthMeasurer measurer;
    scene.SetTextMeasurer(&measurer);
    Text& shown = *field->TextComponent();
    shown.SetFontSize(40);  // 20 units a letter
    shown.SetAlignment(Text::HAlign::Left, Text::VAlign::Middle);
    field->SetText("Արամ");
    // 45 units in is 2.25 letters, so the boundary at 40 is nearer than the one at 60.
    Tap(Px(-300 + 45, 0));  // between the 2nd and 3rd letters, nearer the 2nd boundary
    EXPECT_EQ(field->Caret(), 2);
    field->TypeText("x");
    EXPECT_EQ(field->GetText(), "Արxամ");

    shown.SetAlignment(Text::HAlign::Center, Text::VAlign::Middle);  // 100 units wide, centred
    // Five letters now span -50 to 50; 3 units in, the nearest boundary is the start.
    Tap(Px(-50 + 3, 0));
    EXPECT_EQ(field->Caret(), 0);
    Tap(Px(280, 0));  // far right of the text: its end
    EXPECT_EQ(field->Caret(), 5);
    // The measurer is local to this test and the scene outlives it, so it is detached before it
    // goes.
    scene.SetTextMeasurer(nullptr);
}

}  // namespace
}  // namespace wp::test
