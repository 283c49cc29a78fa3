// The carousel: cells placed by scroll position, the active index while dragging, gliding and
// snapping exactly onto a cell.

#include "EngineTestSupport.h"

#include "platform/engine/CarouselView.h"

#include <cmath>
#include <vector>

namespace wp::test {
namespace {

// Finger events or direct scroll calls move a deck of cards, and after some frames the tests read
// back the scroll position, the cells' positions and the indexes given to the change handler.
// Scroll position is measured in items, and a cell sits at 0.5 + 0.2 * (index - scroll), so 0.5 is
// the centre. The cards record what the view tells them, and the fixture builds a fresh six-item
// deck for each test from an inactive template cell.
class Card : public CarouselCellOf<int> {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Card>(*this); }
    void UpdateContent(const int& item) override { shown = item; }
    void UpdatePosition(float position) override {
        CarouselCell::UpdatePosition(position);
        ++updates;
        // The exact comparison catches only a cell precisely at the centre. Each such landing
        // overwrites the flag, so it tells about the last one.
        if (position == 0.5f) {
            centredWhileDragging = Carousel()->IsDragging();
        }
    }
    int shown = -1;
    int updates = 0;
    bool centredWhileDragging = false;
};

class Deck : public CarouselViewOf<int> {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Deck>(*this); }
};

class CarouselTest : public SceneFixture {
protected:
    CarouselTest() {
        Node* node = Box("Carousel", {0, 0}, {1080, 800});
        Node* cell = Box("Cell", {0, 0}, {500, 700}, node);
        cell->AddComponent<Card>();
        cell->SetActive(false);
        deck = &node->AddComponent<Deck>();
        deck->SetCellTemplate(cell);
        // A window pixel is one layout unit here, so dragging 600 pixels scrolls by one item.
        deck->SetCellSpacing(600);
        deck->SetCellInterval(0.2f);
        deck->SetSnap(true, 0.3f, 0.5f);
        // Set before the first fill, so a change reported while the deck is being filled would
        // show up in the list.
        deck->SetChangeHandler([this](int index) { changes.push_back(index); });
        deck->UpdateContents({10, 11, 12, 13, 14, 15});
        Step();
    }
    // The view returns null past the last item, so the index must be below the item count before
    // the result is used.
    Card* CardAt(int i) { return static_cast<Card*>(deck->CellAt(i)); }
    // The finger drags by `dx` pixels in `frames` frames, then rests for `rest` frames.
    void Pull(float dx, int frames, int rest) {
        // Posted touches take effect in the next Step. The finger stays down at the end, so the
        // caller must post Up; without rest frames it is released at speed.
        Down(Px(0, 0));
        Step();
        for (int i = 1; i <= frames; ++i) {
            Move(Px(dx * static_cast<float>(i) / static_cast<float>(frames), 0));
            Step();
        }
        Step(rest);
    }

    Deck* deck = nullptr;
    std::vector<int> changes;
};

TEST_F(CarouselTest, CellsArePlacedByScrollPosition) {
    ASSERT_EQ(deck->ItemCount(), 6);
    EXPECT_EQ(deck->ActiveIndex(), 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(CardAt(i)->shown, 10 + i);
        EXPECT_FLOAT_EQ(deck->CellPositionOf(i), 0.5f + 0.2f * static_cast<float>(i));
    }
    EXPECT_EQ(CardAt(0)->Position(), 0.5f);
    EXPECT_EQ(CardAt(0)->GetNode().AnchoredPosition().x, 0.0f);
    // Two items from the centre at 600 units each.
    EXPECT_NEAR(CardAt(2)->GetNode().AnchoredPosition().x, 1200.0f, 1e-3f);
    // Far from the centre a cell is hidden.
    EXPECT_TRUE(CardAt(3)->GetNode().ActiveSelf());
    // Cell 3 is at position 1.1 and still shown; cell 4 is at 1.3 and hidden.
    EXPECT_FALSE(CardAt(4)->GetNode().ActiveSelf());
    EXPECT_TRUE(changes.empty());
}

TEST_F(CarouselTest, DraggingMovesCellsAndTheActiveIndexThenSnaps) {
    Pull(-780.0f, 13, 0);  // 1.3 cells to the left, finger still down
    EXPECT_TRUE(deck->IsDragging());
    EXPECT_NEAR(deck->ScrollPosition(), 1.3f, 1e-4f);
    EXPECT_EQ(deck->ActiveIndex(), 1);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    // 0.5 + 0.2 * (1 - 1.3) = 0.44, and 0.3 of a 600 unit cell puts it 180 units left of the
    // centre.
    EXPECT_NEAR(CardAt(1)->Position(), 0.44f, 1e-4f);
    EXPECT_NEAR(CardAt(1)->GetNode().AnchoredPosition().x, -180.0f, 1e-2f);

    Step(40);  // rest until the finger's speed has died down, then let go
    Up(Px(-780, 0));
    Step();
    EXPECT_FALSE(deck->IsDragging());
    EXPECT_TRUE(deck->IsMoving());
    Step(18);  // 0.3 s of snapping
    EXPECT_FALSE(deck->IsMoving());
    // Compared exactly: the snap must end on the whole item itself, not on a sum of frame steps
    // close to it.
    EXPECT_EQ(deck->ScrollPosition(), 1.0f);
    EXPECT_EQ(CardAt(1)->Position(), 0.5f);  // exactly the centre
    EXPECT_EQ(CardAt(0)->Position(), 0.3f);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_FALSE(CardAt(1)->centredWhileDragging);  // it passed the centre under the finger, then settled free

    // Settled cells are not told their position again.
    const int updates = CardAt(1)->updates;
    Step(10);
    EXPECT_EQ(CardAt(1)->updates, updates);
}

TEST_F(CarouselTest, AFlingGlidesOnThenLandsExactlyOnACell) {
    // 1.5 cells in six frames with no rest, so the finger is still fast when it lifts.
    Pull(-900.0f, 6, 0);
    Up(Px(-900, 0));
    Step();
    const float released = deck->ScrollPosition();
    EXPECT_TRUE(deck->IsMoving());
    Step(300);
    EXPECT_FALSE(deck->IsMoving());
    // Snapping back to the nearest cell behind the release point would fail here; the glide has to
    // carry the deck further.
    EXPECT_GT(deck->ScrollPosition(), released);
    EXPECT_EQ(deck->ScrollPosition(), std::round(deck->ScrollPosition()));
    const int active = deck->ActiveIndex();
    EXPECT_EQ(CardAt(active)->Position(), 0.5f);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), active);
    for (size_t i = 1; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i], changes[i - 1] + 1);  // one step at a time, in the fling's direction
    }
}

TEST_F(CarouselTest, DraggingStopsAtTheEnds) {
    Pull(900.0f, 6, 40);  // to the right, before the first item
    EXPECT_EQ(deck->ScrollPosition(), 0.0f);
    Up(Px(900, 0));
    Step(30);
    EXPECT_EQ(deck->ScrollPosition(), 0.0f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(CarouselTest, FewerItemsClampTheActiveIndex) {
    // A zero duration jumps at once. No frame is stepped in this test, so the clamping, the
    // handler call and the new cell contents must all happen inside the calls themselves.
    deck->ScrollTo(4, 0.0f);
    EXPECT_EQ(deck->ActiveIndex(), 4);
    deck->UpdateContents({20, 21});
    EXPECT_EQ(deck->ItemCount(), 2);
    EXPECT_EQ(deck->ActiveIndex(), 1);
    EXPECT_EQ(changes, (std::vector<int>{4, 1}));
    EXPECT_EQ(CardAt(1)->shown, 21);
    EXPECT_EQ(CardAt(1)->Position(), 0.5f);
    EXPECT_EQ(deck->CellAt(2), nullptr);
}

TEST_F(CarouselTest, FewerItemsDuringASnapStillLandOnACell) {
    deck->ScrollTo(5, 0.3f);
    Step(2);
    // Makes sure the deck is still short of the new last item, so it is the snap's target, 5, that
    // no longer exists after the update, not the current position.
    ASSERT_LT(deck->ScrollPosition(), 2.0f);
    deck->UpdateContents({20, 21, 22});
    Step(30);
    EXPECT_FALSE(deck->IsMoving());
    EXPECT_EQ(deck->ScrollPosition(), 2.0f);
    EXPECT_EQ(deck->ActiveIndex(), 2);
    EXPECT_EQ(CardAt(2)->Position(), 0.5f);
}

TEST_F(CarouselTest, FlingsAtTheEdgesEndOnAnItem) {
    struct Case {
        int items;
        float pull;  // pixels in three frames, then released at speed
        float scroll;
    };
    // 4000 pixels are about 6.7 cells, further than six items reach in either direction. One item
    // or none leaves nowhere to scroll, so both stay at 0.
    const Case cases[] = {{6, -4000.0f, 5.0f}, {6, 4000.0f, 0.0f}, {1, -4000.0f, 0.0f}, {0, -4000.0f, 0.0f}};
    for (const Case& c : cases) {
        std::vector<int> items(static_cast<size_t>(c.items), 7);
        deck->UpdateContents(items);
        deck->SetScrollPosition(0.0f);
        // Cleared after the refill and the reset, so that changes they report are not counted as
        // the fling's.
        changes.clear();
        Pull(c.pull, 3, 0);
        Up(Px(c.pull, 0));
        Step(300);
        EXPECT_FALSE(deck->IsMoving()) << c.items << " items, " << c.pull;
        EXPECT_EQ(deck->ScrollPosition(), c.scroll) << c.items << " items, " << c.pull;
        EXPECT_EQ(deck->ActiveIndex(), static_cast<int>(c.scroll));
        if (c.items > 0) {
            EXPECT_EQ(CardAt(deck->ActiveIndex())->Position(), 0.5f);
        } else {
            EXPECT_EQ(deck->CellAt(0), nullptr);
        }
        for (int index : changes) {
            // With no items no index can pass, so the handler must stay silent in that case.
            EXPECT_TRUE(index >= 0 && index < c.items) << index;
        }
    }
}

TEST_F(CarouselTest, ASecondFingerDoesNotTakeOverTheDrag) {
    Down(Px(0, 0), 0);
    Move(Px(-300, 0), 0);
    Step();
    // If this finger counted, its 300 pixels to the right would cancel the first finger's 300 to
    // the left, and its release would end the drag.
    Down(Px(200, 0), 1);
    Move(Px(500, 0), 1);
    Step();
    Up(Px(500, 0), 1);
    Step();
    EXPECT_TRUE(deck->IsDragging());
    EXPECT_NEAR(deck->ScrollPosition(), 0.5f, 1e-4f);  // half a cell, under the first finger
}

TEST_F(CarouselTest, HidingDuringASnapFinishesIt) {
    deck->ScrollTo(2, 0.3f);
    Step(5);
    EXPECT_TRUE(deck->IsMoving());
    deck->GetNode().SetActive(false);
    // Only 5 of the snap's 18 frames have run and none follows, so hiding itself must move the
    // deck to its target.
    EXPECT_EQ(deck->ScrollPosition(), 2.0f);
    deck->GetNode().SetActive(true);
    EXPECT_EQ(CardAt(2)->Position(), 0.5f);
}

}  // namespace
}  // namespace wp::test
