// The card views and the next-card animation: labels, colours and overlays, marking words by
// touch, and the stack moving up.

#include "round/RoundFixture.h"

#include "model/CardReader.h"
#include "model/Team.h"
#include "model/Word.h"
#include "platform/engine/Image.h"
#include "platform/engine/InputEvent.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "round/Card.h"
#include "round/CardsAnimations.h"
#include "round/GameplayController.h"
#include "round/WordGraphic.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace wp::roundtest {
namespace {

using ::testing::ElementsAre;

class CardTest : public RoundFixture {
protected:
    void SetUp() override {
        // Must be in place before NewMatch, so that the match finds these five known words as the
        // first medium card.
        cards.overrides["Cards/med/1"] = "apple\npear\nplum\nfig\nlime";
        NewMatch({CardPackageType::MED});
        StartRound();
    }
    // Presses and lifts at the middle of the node, then runs one step in which both events are
    // handled. Unlike a direct OnSelect call, this also tests that the touch reaches the right
    // node.
    void Tap(const Node& node) {
        const Vec2 at = node.GetWindowQuad().At(0.5f, 0.5f);
        scene.Input().Post(InputEvent::Down(at));
        scene.Input().Post(InputEvent::Up(at));
        Step(1);
    }
};

TEST_F(CardTest, AWordPlaceShowsItsPositionAndWordInTheThemesColours) {
    top->SetWords(CardReader::ReadCard("MED", 1), Theme(CardPackageType::MED));
    // The labels count from 1 while the places count from 0, so the place at index 0 reads "1.
    // apple".
    std::vector<std::string> labels;
    for (WordGraphic* place : top->_words) labels.push_back(place->_cardWord->GetText());
    EXPECT_THAT(labels, ElementsAre("1. apple", "2. pear", "3. plum", "4. fig", "5. lime"));
    const ThemesTypeInfo& med = *Theme(CardPackageType::MED);
    EXPECT_EQ(top->_words[0]->_cardWord->GetColor(), med.GetWordTextColor());
    EXPECT_EQ(top->_typeBgColor->GetColor(), med.GetCardBgColor());
    EXPECT_EQ(top->_typeIcon->Sprite(), "pictures/icons/med.svg");
    EXPECT_EQ(top->_words[0]->_bgColorImage->GetColor().a, 0.0f);
}

TEST_F(CardTest, APlaceWithoutAnImageOfItsOwnIsFilledAndNamedInTheLog) {
    Node* bare = cardNodes[0]->CreateChild("BarePlace");
    auto& place = bare->AddComponent<WordGraphic>();
    // Index 2 gives the label "3. kiwi". The missing image must not stop the text from being set;
    // it only leaves a log line with the node's name.
    place.SetWordInfo(2, std::make_shared<Word>(2, "kiwi"), {}, {});
    EXPECT_EQ(place._word, "3. kiwi");
    EXPECT_TRUE(log.Contains("NPE_ BarePlace"));
}

// Each place further down adds 0.15 of darkness: 0, 0.15, 0.3.
TEST_F(CardTest, ThePlacesUnderTheTopAreDarkened) {
    EXPECT_EQ(top->_topDarkBg->GetColor().a, 0.0f);
    EXPECT_EQ(second->_topDarkBg->GetColor().a, 0.15f);
    EXPECT_EQ(third->_topDarkBg->GetColor().a, 0.3f);
}

TEST_F(CardTest, MarkingFourAndRemovingOneLeavesThreeAndDoesNotFinishTheCard) {
    // Four of five words leave the card one short of finished, so it is still open when one mark
    // is taken back.
    MarkTopCard(4);
    top->_words[2]->OnSelect();
    EXPECT_EQ(top->GetGuessedWordsCount(), 3);
    // Taking a mark back plays the other sound, so this count stays at four although only three
    // words remain marked.
    EXPECT_EQ(guessed->plays, 4);
    EXPECT_EQ(unguessed->plays, 1);
    EXPECT_TRUE(Game::instance->GetRoundCards().empty());
    EXPECT_FALSE(animations->IsAnimating());
    const ThemesTypeInfo& med = *Theme(CardPackageType::MED);
    EXPECT_EQ(top->_words[0]->_bgColorImage->GetColor(), med.GetSelectedWordColor());
    EXPECT_EQ(top->_words[2]->_bgColorImage->GetColor().a, 0.0f);
}

TEST_F(CardTest, AMarkedWordDiffersByItsFillItsTextColourAndATick) {
    const ThemesTypeInfo& med = *Theme(CardPackageType::MED);
    WordGraphic& place = *top->_words[0];
    EXPECT_FALSE(place._tick->GetNode().ActiveSelf());
    place.OnSelect();
    EXPECT_EQ(place._bgColorImage->GetColor(), med.GetSelectedWordColor());
    EXPECT_EQ(place._cardWord->GetColor(), med.GetSelectedTextColor());
    EXPECT_TRUE(place._tick->GetNode().ActiveSelf());
    EXPECT_EQ(place._tick->GetColor(), med.GetSelectedTextColor());
    // OnSelect toggles: the second call must bring back the fill, the text colour and the tick
    // together.
    place.OnSelect();
    EXPECT_EQ(place._bgColorImage->GetColor().a, 0.0f);
    EXPECT_EQ(place._cardWord->GetColor(), med.GetWordTextColor());
    EXPECT_FALSE(place._tick->GetNode().ActiveSelf());
}

TEST_F(CardTest, AHeldWordPlaceLooksPressedUntilTheFingerLiftsOrLeaves) {
    const ThemesTypeInfo& med = *Theme(CardPackageType::MED);
    WordGraphic& place = *top->_words[1];
    const Vec2 at = place.GetNode().GetWindowQuad().At(0.5f, 0.5f);
    // The quad runs from 0 to 1, so -0.5 lies half a card outside it, clear of every word place on
    // the card.
    const Vec2 off = cardNodes[0]->GetWindowQuad().At(0.5f, -0.5f);
    scene.Input().Post(InputEvent::Down(at));
    Step(1);
    EXPECT_TRUE(place.IsPressed());
    EXPECT_FLOAT_EQ(place.GetNode().LocalScale().x, WordGraphic::PRESSED_SCALE);
    EXPECT_FLOAT_EQ(place._bgColorImage->GetColor().a, WordGraphic::PRESSED_HIGHLIGHT);
    EXPECT_FALSE(place.IsGuessed()) << "marked when lifted, not before";
    scene.Input().Post(InputEvent::Move(off));
    Step(1);
    EXPECT_FALSE(place.IsPressed()) << "the finger slid off";
    scene.Input().Post(InputEvent::Move(at));
    Step(1);
    EXPECT_TRUE(place.IsPressed()) << "and back";
    scene.Input().Post(InputEvent::Up(at));
    Step(1);
    EXPECT_FALSE(place.IsPressed());
    EXPECT_FLOAT_EQ(place.GetNode().LocalScale().x, 1.0f);
    EXPECT_TRUE(place.IsGuessed());
    EXPECT_EQ(place._bgColorImage->GetColor(), med.GetSelectedWordColor());

    // A place that takes no touches (the card finished, the time up) does not look pressed,
    // and one held when touches end lets go.
    scene.Input().Post(InputEvent::Down(at));
    Step(1);
    // Without a held place the next check would pass without proving anything.
    ASSERT_TRUE(place.IsPressed());
    top->EnableTouches(false);
    // The place lets go inside the call, before any further step.
    EXPECT_FALSE(place.IsPressed());
    scene.Input().Post(InputEvent::Up(at));
    scene.Input().Post(InputEvent::Down(at));
    Step(1);
    EXPECT_FALSE(place.IsPressed());
    // Neither the late lift nor the new press may toggle the mark made earlier.
    EXPECT_EQ(place._bgColorImage->GetColor(), med.GetSelectedWordColor());
}

TEST_F(CardTest, ATapOnAWordOfTheTopCardMarksIt) {
    Tap(top->_words[1]->GetNode());
    EXPECT_TRUE(top->_words[1]->IsGuessed());
    EXPECT_TRUE(top->_words[1]->_selected);
    Tap(top->_words[1]->GetNode());
    EXPECT_FALSE(top->_words[1]->IsGuessed());
}

TEST_F(CardTest, TheCardsUnderTheTopTakeNoTouches) {
    for (Card* card : {second, third}) {
        // Called directly, past the hit test, so the refusal comes from the card's own state and
        // not from the top card covering it. No sound may play either.
        card->_words[0]->OnSelect();
        EXPECT_FALSE(card->_words[0]->IsGuessed());
    }
    EXPECT_EQ(guessed->plays, 0);
}

TEST_F(CardTest, TheLastMarkFinishesTheCardAndTheStackAdvancesAfterTheAnimation) {
    // The words move up the stack while the nodes return to their places, so the content and the
    // positions are remembered separately and compared at the end.
    const std::vector<std::string> under = Shown(*second);
    const std::vector<std::string> third0 = Shown(*third);
    const Vec3 topAt = cardNodes[0]->Position();
    const Vec3 secondAt = cardNodes[1]->Position();
    const Vec3 secondScale = cardNodes[1]->LocalScale();
    FinishTopCard();
    EXPECT_EQ(Game::instance->GetLastRoundScore(), 5);
    EXPECT_EQ(Game::instance->GetCurrTeam()->GetScore(), 5);
    ASSERT_TRUE(animations->IsAnimating());

    // Touches are off while it runs, on the top card and the one under it.
    Step(3);
    // A toggle let through here would unmark a word of a card that is already counted, or record
    // the card twice.
    top->_words[0]->OnSelect();
    EXPECT_TRUE(top->_words[0]->IsGuessed());  // still the finished card, unchanged
    EXPECT_EQ(Game::instance->GetRoundCards().size(), 1u);

    Step(static_cast<int>(0.1f / kDt) + 10);  // past the start delay, part of the move
    EXPECT_LT(cardNodes[0]->Position().x, topAt.x);
    EXPECT_GT(cardNodes[1]->LocalScale().x, secondScale.x);
    EXPECT_LT(std::abs(cardNodes[1]->Position().y - topAt.y), std::abs(secondAt.y - topAt.y));
    // The rising card loses its shade while it is still moving, not on arrival.
    EXPECT_EQ(second->_topDarkBg->GetColor().a, 0.0f);
    EXPECT_EQ(cardNodes[1]->GetComponent<Image>()->Sprite(), "pictures/card.svg");

    int frames = 0;
    // The cap of 120 keeps an animation that never ends from hanging the test.
    while (animations->IsAnimating() && frames < 120) {
        Step(1);
        ++frames;
    }
    // The whole run should take 0.45 s, the 0.1 s wait plus the 0.35 s move, give or take 0.06 s
    // for whole frames.
    EXPECT_NEAR((frames + 16) * kDt, 0.45f, 0.06f);
    EXPECT_EQ(Shown(*top), under);
    EXPECT_EQ(Shown(*second), third0);
    EXPECT_EQ(cardNodes[0]->Position(), topAt);
    EXPECT_EQ(cardNodes[0]->LocalEulerAngles().z, 0.0f);
    EXPECT_EQ(cardNodes[1]->Position(), secondAt);
    EXPECT_EQ(cardNodes[1]->LocalScale(), secondScale);
    EXPECT_EQ(second->_topDarkBg->GetColor().a, 0.15f);
    EXPECT_EQ(third->_topDarkBg->GetColor().a, 0.3f);
    top->_words[0]->OnSelect();
    EXPECT_TRUE(top->_words[0]->IsGuessed());
    // Touches return only for the top place; the second refuses them again even though it now
    // shows a new card.
    second->_words[0]->OnSelect();
    EXPECT_FALSE(second->_words[0]->IsGuessed());
}

TEST_F(CardTest, TheNextCardAnimationFollowsItsTimelineFrameByFrame) {
    // Frames of 1/64 s keep the times exact: the 0.1 s wait ends on frame 7, the 0.35 s move
    // takes frames 7 to 29 (elapsed 1/64 to 23/64), and frame 30 shows the advanced stack.
    constexpr float dt = 1.0f / 64.0f;
    const Vec3 topAt = cardNodes[0]->Position();
    const Vec3 pos2 = cardNodes[1]->Position(), scale2 = cardNodes[1]->LocalScale();
    const Vec3 pos3 = cardNodes[2]->Position(), scale3 = cardNodes[2]->LocalScale();
    const Vec3 pos4 = cardNodes[3]->Position(), scale4 = cardNodes[3]->LocalScale();
    const std::vector<std::string> finished = Shown(*top), under = Shown(*second);
    FinishTopCard();
    // Six frames are 6/64 = 0.094 s, still inside the 0.1 s wait, so nothing moves and the swipe
    // sound has not played; the seventh reaches 0.109 s.
    for (int frame = 1; frame <= 6; ++frame) {
        scene.Step(dt);
        EXPECT_EQ(cardNodes[0]->Position(), topAt) << frame;
        EXPECT_EQ(swipe->plays, 0) << frame;
    }
    float rotation = 0.0f;
    for (int k = 1; k <= 23; ++k) {
        scene.Step(dt);
        const float elapsed = static_cast<float>(k) * dt;
        // Capped because the last frame overshoots: 22/64 s gives t = 0.982, while 23/64 = 0.359 s
        // would give more than 1.
        const float t = std::min(1.0f, elapsed / 0.35f);
        // The turn adds the whole elapsed time on every frame, so it speeds up while the move
        // stays even. After three frames it is (1 + 2 + 3)/64 = 0.094 degrees, after all 23 it is
        // 276/64 = 4.31. The result depends on the number of frames, which is why the step is
        // fixed.
        rotation += elapsed;
        const Vec3 moved = cardNodes[0]->Position();
        // The finished card slides 10 units to the left over the whole move; y stays put.
        EXPECT_NEAR(moved.x, topAt.x - 10.0f * t, 1e-4f) << k;
        EXPECT_NEAR(moved.y, topAt.y, 1e-4f) << k;
        EXPECT_NEAR(cardNodes[0]->LocalEulerAngles().z, rotation, 1e-3f) << k;
        struct Move { Node* node; Vec3 fromPos, fromScale, toPos, toScale; };
        // Each card heads for the place and scale of the one above it: the second for the top at
        // full scale, the third for where the second began.
        for (const Move& m : {Move{cardNodes[1], pos2, scale2, topAt, {1.0f, 1.0f, 1.0f}},
                              Move{cardNodes[2], pos3, scale3, pos2, scale2}}) {
            EXPECT_NEAR(m.node->Position().x, m.fromPos.x + (m.toPos.x - m.fromPos.x) * t, 1e-4f) << k;
            EXPECT_NEAR(m.node->Position().y, m.fromPos.y + (m.toPos.y - m.fromPos.y) * t, 1e-4f) << k;
            EXPECT_EQ(m.node->Position().z, 0.0f);
            EXPECT_NEAR(m.node->LocalScale().x, m.fromScale.x + (m.toScale.x - m.fromScale.x) * t, 1e-5f) << k;
            EXPECT_NEAR(m.node->LocalScale().y, m.fromScale.y + (m.toScale.y - m.fromScale.y) * t, 1e-5f) << k;
            // Only x and y are interpolated; z is exactly zero in both position and scale during
            // the move.
            EXPECT_EQ(m.node->LocalScale().z, 0.0f);
        }
        // The fourth card does not glide: from the first frame of the move it stands where the
        // third began and fills the gap behind it.
        EXPECT_EQ(cardNodes[3]->Position(), pos3) << k;
        EXPECT_EQ(cardNodes[3]->LocalScale(), scale3) << k;
        EXPECT_EQ(second->_topDarkBg->GetColor().a, 0.0f);
        // The third card already has the shade of the second place, one level lighter than at
        // rest.
        EXPECT_EQ(third->_topDarkBg->GetColor().a, 0.15f);
        EXPECT_EQ(Shown(*top), finished) << "the words move only at the end";
    }
    // One swipe for the whole move; a sound started on each frame would count 23.
    EXPECT_EQ(swipe->plays, 1);

    // Frame 30 swaps the words and puts all four nodes back in one step, so the moved stack and
    // the reset one look alike.
    scene.Step(dt);
    EXPECT_FALSE(animations->IsAnimating());
    EXPECT_EQ(Shown(*top), under);
    EXPECT_EQ(cardNodes[0]->Position(), topAt);
    EXPECT_EQ(cardNodes[0]->LocalEulerAngles().z, 0.0f);
    EXPECT_EQ(cardNodes[1]->Position(), pos2);
    EXPECT_EQ(cardNodes[1]->LocalScale(), scale2);
    EXPECT_EQ(cardNodes[2]->Position(), pos3);
    EXPECT_EQ(cardNodes[2]->LocalScale(), scale3);
    EXPECT_EQ(cardNodes[3]->Position(), pos4);
    EXPECT_EQ(cardNodes[3]->LocalScale(), scale4);
}

TEST_F(CardTest, ARoundClosedMidAnimationPutsTheCardsBack) {
    const Vec3 topAt = cardNodes[0]->Position();
    const Vec3 thirdScale = cardNodes[2]->LocalScale();
    FinishTopCard();
    Step(12);
    // Closing the screen must undo the animation by itself: no step follows, and a card left
    // halfway would be out of place in the next round.
    roundScreen->SetActive(false);
    EXPECT_EQ(cardNodes[0]->Position(), topAt);
    EXPECT_EQ(cardNodes[2]->LocalScale(), thirdScale);
}

}  // namespace
}  // namespace wp::roundtest
