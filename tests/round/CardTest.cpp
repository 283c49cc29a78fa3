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

#include <cmath>

namespace wp::roundtest {
namespace {

using ::testing::ElementsAre;

class CardTest : public RoundFixture {
protected:
    void SetUp() override {
        cards.overrides["Cards/med/1"] = "apple\npear\nplum\nfig\nlime";
        NewMatch({CardPackageType::MED});
        StartRound();
    }
    void Tap(const Node& node) {
        const Vec2 at = node.GetWindowQuad().At(0.5f, 0.5f);
        scene.Input().Post(InputEvent::Down(at));
        scene.Input().Post(InputEvent::Up(at));
        Step(1);
    }
};

TEST_F(CardTest, AWordPlaceShowsItsPositionAndWordInTheThemesColours) {
    top->SetWords(CardReader::ReadCard("MED", 1), Theme(CardPackageType::MED));
    std::vector<std::string> labels;
    for (WordGraphic* place : top->_words) labels.push_back(place->_cardWord->GetText());
    EXPECT_THAT(labels, ElementsAre("1. apple", "2. pear", "3. plum", "4. fig", "5. lime"));
    const ThemesTypeInfo& med = *Theme(CardPackageType::MED);
    EXPECT_EQ(top->_words[0]->_cardWord->GetColor(), med.GetWordTextColor());
    EXPECT_EQ(top->_typeBgColor->GetColor(), med.GetCardBgColor());
    EXPECT_EQ(top->_typeIcon->Sprite(), "pictures/icons/med.svg");
    EXPECT_EQ(top->_words[0]->_bgColorImage->GetColor().a, 0.0f);
}

TEST_F(CardTest, ThePlacesUnderTheTopAreDarkened) {
    EXPECT_EQ(top->_topDarkBg->GetColor().a, 0.0f);
    EXPECT_EQ(second->_topDarkBg->GetColor().a, 0.15f);
    EXPECT_EQ(third->_topDarkBg->GetColor().a, 0.3f);
}

TEST_F(CardTest, MarkingFourAndRemovingOneLeavesThreeAndDoesNotFinishTheCard) {
    MarkTopCard(4);
    top->_words[2]->OnSelect();
    EXPECT_EQ(top->GetGuessedWordsCount(), 3);
    EXPECT_EQ(guessed->plays, 4);
    EXPECT_EQ(unguessed->plays, 1);
    EXPECT_TRUE(Game::instance->GetRoundCards().empty());
    EXPECT_FALSE(animations->IsAnimating());
    const ThemesTypeInfo& med = *Theme(CardPackageType::MED);
    EXPECT_EQ(top->_words[0]->_bgColorImage->GetColor(), med.GetSelectedWordColor());
    EXPECT_EQ(top->_words[2]->_bgColorImage->GetColor().a, 0.0f);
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
        card->_words[0]->OnSelect();
        EXPECT_FALSE(card->_words[0]->IsGuessed());
    }
    EXPECT_EQ(guessed->plays, 0);
}

TEST_F(CardTest, TheLastMarkFinishesTheCardAndTheStackAdvancesAfterTheAnimation) {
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
    top->_words[0]->OnSelect();
    EXPECT_TRUE(top->_words[0]->IsGuessed());  // still the finished card, unchanged
    EXPECT_EQ(Game::instance->GetRoundCards().size(), 1u);

    Step(static_cast<int>(0.1f / kDt) + 10);  // past the start delay, part of the move
    EXPECT_LT(cardNodes[0]->Position().x, topAt.x);
    EXPECT_GT(cardNodes[1]->LocalScale().x, secondScale.x);
    EXPECT_LT(std::abs(cardNodes[1]->Position().y - topAt.y), std::abs(secondAt.y - topAt.y));
    EXPECT_EQ(second->_topDarkBg->GetColor().a, 0.0f);
    EXPECT_EQ(cardNodes[1]->GetComponent<Image>()->Sprite(), "pictures/card.svg");

    int frames = 0;
    while (animations->IsAnimating() && frames < 120) {
        Step(1);
        ++frames;
    }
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
    second->_words[0]->OnSelect();
    EXPECT_FALSE(second->_words[0]->IsGuessed());
}

TEST_F(CardTest, ARoundClosedMidAnimationPutsTheCardsBack) {
    const Vec3 topAt = cardNodes[0]->Position();
    const Vec3 thirdScale = cardNodes[2]->LocalScale();
    FinishTopCard();
    Step(12);
    roundScreen->SetActive(false);
    EXPECT_EQ(cardNodes[0]->Position(), topAt);
    EXPECT_EQ(cardNodes[2]->LocalScale(), thirdScale);
}

}  // namespace
}  // namespace wp::roundtest
