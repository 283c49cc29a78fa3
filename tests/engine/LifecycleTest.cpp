// The order of the calls a component receives, and tree changes during the frame's walks.

#include "EngineTestSupport.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace wp::test {
namespace {

using Log = std::vector<std::string>;

// Test component that writes every lifecycle call it receives as "tag.Call" into a shared log, so
// a test can compare a whole sequence at once. Each hook runs after its call has been written, so
// whatever the hook causes appears behind the call that triggered it.
class Recorder : public Component {
public:
    Recorder(std::shared_ptr<Log> log, std::string tag) : _log(std::move(log)), _tag(std::move(tag)) {}
    // The member-wise copy shares the log pointer and keeps the tag, so entries from a clone look
    // just like those of its source. Tests that run both must hide one of them to tell them apart.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Recorder>(*this); }
    // The copied pointer would otherwise still lead into the template; the map redirects it to the
    // matching node of the copy.
    void RemapReferences(const CloneMap& map) override { map.Remap(partner); }

    std::function<void()> onUpdate;
    std::function<void()> onEnable;
    std::function<void()> onDisable;
    Node* partner = nullptr;

protected:
    void Awake() override { Add("Awake"); }
    void OnEnable() override {
        Add("OnEnable");
        if (onEnable) {
            onEnable();
        }
    }
    void Start() override { Add("Start"); }
    void Update(float) override {
        Add("Update");
        // An empty std::function throws when called, and most recorders have no hook set.
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate(float) override { Add("LateUpdate"); }
    void OnDisable() override {
        Add("OnDisable");
        if (onDisable) {
            onDisable();
        }
    }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* what) { _log->push_back(_tag + "." + what); }
    std::shared_ptr<Log> _log;  // shared: the scene outlives the fixture's members
    std::string _tag;
};

class LifecycleTest : public SceneFixture {
protected:
    std::shared_ptr<Log> logged = std::make_shared<Log>();
    // Bound to the vector behind the pointer above, so that member must be declared first. Tests
    // empty the log with clear() and never replace it, because the recorders hold the same vector.
    Log& log = *logged;
};

TEST_F(LifecycleTest, CallsFollowTheDocumentedOrder) {
    Node* node = canvas->CreateChild("A");
    node->AddComponent<Recorder>(logged, "A");
    // The node is already active, so both calls come from inside AddComponent; Start waits for a
    // frame.
    EXPECT_EQ(log, (Log{"A.Awake", "A.OnEnable"}));

    // Two frames give one Start, then one Update and LateUpdate pair per frame.
    Step(2);
    EXPECT_EQ(log, (Log{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}));

    log.clear();
    node->SetActive(false);
    Step();
    node->SetActive(true);
    Step();
    // Shown again: no second Awake or Start; nothing while hidden.
    EXPECT_EQ(log, (Log{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}));

    log.clear();
    node->Destroy();
    EXPECT_EQ(log, (Log{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(canvas->ChildCount(), 1);  // still listed, hidden, until the end of the frame
    EXPECT_TRUE(node->IsDestroyed());
    EXPECT_FALSE(node->ActiveInHierarchy());
    node->SetActive(true);  // cannot come back
    EXPECT_FALSE(node->ActiveInHierarchy());
    Step();
    EXPECT_EQ(canvas->ChildCount(), 0);
    // Still the two entries from Destroy: neither the refused SetActive(true) nor the removal at
    // the end of the frame makes another call.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(LifecycleTest, SetUpWaitsUntilTheNodeIsFirstShown) {
    Node* parent = canvas->CreateChild("Parent");
    parent->SetActive(false);
    Node* child = parent->CreateChild("Child");
    child->AddComponent<Recorder>(logged, "C");
    Step();
    EXPECT_TRUE(log.empty());
    // The child's own flag stays on; only the parent's flag keeps it hidden. That is why showing
    // the parent alone is enough to set it up below.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(log, (Log{"C.Awake", "C.OnEnable"}));
    // No frame has passed since the child was shown, so Start never ran, yet OnEnable still gets
    // its matching OnDisable.
    parent->SetActive(false);
    EXPECT_EQ(log.back(), "C.OnDisable");
}

TEST_F(LifecycleTest, SwitchingOneComponentOffAndOn) {
    Node* node = canvas->CreateChild("N");
    node->SetActive(false);
    auto& a = node->AddComponent<Recorder>(logged, "A");
    auto& b = node->AddComponent<Recorder>(logged, "B");
    // Switched off while the node is hidden, so before Awake: the first showing must then leave
    // out B's OnEnable.
    b.SetEnabled(false);
    node->SetActive(true);
    EXPECT_EQ(log, (Log{"A.Awake", "A.OnEnable", "B.Awake"}));  // Awake even while switched off
    log.clear();
    Step();
    EXPECT_EQ(log, (Log{"A.Start", "A.Update", "A.LateUpdate"}));

    log.clear();
    b.SetEnabled(true);
    a.SetEnabled(false);
    Step();
    // The first two entries are made by the SetEnabled calls themselves, the rest by the frame.
    // B's Start was held back in the earlier frame and comes now, in the first frame that finds B
    // enabled.
    EXPECT_EQ(log, (Log{"B.OnEnable", "A.OnDisable", "B.Start", "B.Update", "B.LateUpdate"}));
    // IsLive also depends on the component's own switch, so it differs here from the state of the
    // node.
    EXPECT_FALSE(a.IsLive());
    EXPECT_TRUE(node->ActiveInHierarchy());
}

TEST_F(LifecycleTest, TreeChangesDuringUpdateTakeEffectSafely) {
    Node* first = canvas->CreateChild("First");
    Node* second = canvas->CreateChild("Second");
    auto& a = first->AddComponent<Recorder>(logged, "A");
    second->AddComponent<Recorder>(logged, "B");
    // Uses up both Start calls, so the next frame's log begins with A.Update.
    Step();
    log.clear();

    Node* created = nullptr;
    a.onUpdate = [&] {
        second->Destroy();
        created = canvas->CreateChild("Created");
        created->AddComponent<Recorder>(logged, "C");
        // Makes the hook run for one frame only; left in place, it would add another "Created"
        // child in the next frame.
        a.onUpdate = nullptr;
    };
    Step();
    // B was destroyed before its turn and is skipped; C joins the walks from the next frame.
    EXPECT_EQ(log, (Log{"A.Update", "B.OnDisable", "B.OnDestroy", "C.Awake", "C.OnEnable", "A.LateUpdate"}));
    log.clear();
    Step();
    // C.Start stands before A.Update although A comes first in the tree: pending Start calls are
    // made ahead of the whole Update walk, not just before each component's own Update.
    EXPECT_EQ(log, (Log{"C.Start", "A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"}));
    // First and Created remain; Second left the list at the end of the previous frame. The check
    // is fatal because Child(1) relies on it.
    ASSERT_EQ(canvas->ChildCount(), 2);
    EXPECT_EQ(canvas->Child(1), created);
}

TEST_F(LifecycleTest, NestedShowAndHideReachEveryLevelOnceInTreeOrder) {
    Node* outer = canvas->CreateChild("Outer");
    outer->SetActive(false);
    auto& o = outer->AddComponent<Recorder>(logged, "O");
    Node* middle = outer->CreateChild("Middle");
    middle->AddComponent<Recorder>(logged, "M");
    Node* inner = middle->CreateChild("Inner");
    inner->AddComponent<Recorder>(logged, "I");
    inner->SetActive(false);
    middle->SetActive(false);
    middle->SetActive(true);  // under a hidden parent: nothing yet
    EXPECT_TRUE(log.empty());

    outer->SetActive(true);
    EXPECT_EQ(log, (Log{"O.Awake", "O.OnEnable", "M.Awake", "M.OnEnable"}));  // Inner stays unset
    log.clear();
    // Inner's first showing, so it gets Awake now, long after its ancestors got theirs.
    inner->SetActive(true);
    // Hiding walks from the parent down, in the same order as showing: O, M, then I.
    outer->SetActive(false);
    EXPECT_EQ(log, (Log{"I.Awake", "I.OnEnable", "O.OnDisable", "M.OnDisable", "I.OnDisable"}));

    // Hiding a child while being shown: the child is passed over, not shown and hidden.
    log.clear();
    o.onEnable = [&] { middle->SetActive(false); };
    outer->SetActive(true);
    EXPECT_EQ(log, (Log{"O.OnEnable"}));
}

TEST_F(LifecycleTest, InstantiatingAnActiveTemplateSetsUpTheCopyAtOnce) {
    Node* templ = canvas->CreateChild("Row");
    templ->AddComponent<Recorder>(logged, "R");
    templ->CreateChild("Shown")->AddComponent<Recorder>(logged, "S");
    Node* hidden = templ->CreateChild("Hidden");
    hidden->AddComponent<Recorder>(logged, "H");
    hidden->SetActive(false);
    // Lets the template's recorders start. A copy must not inherit that progress: it gets its own
    // Awake below and its own Start in its first frame.
    Step();
    templ->SetActive(false);
    log.clear();

    Node* copy = templ->Instantiate(canvas);
    EXPECT_TRUE(log.empty());  // an inactive template gives an inactive copy
    copy->SetActive(true);
    EXPECT_EQ(log, (Log{"R.Awake", "R.OnEnable", "S.Awake", "S.OnEnable"}));
    log.clear();
    Node* second = copy->Instantiate(canvas);  // a live node copied: set up at once, started next frame
    EXPECT_EQ(log, (Log{"R.Awake", "R.OnEnable", "S.Awake", "S.OnEnable"}));
    // Both copies log under the same tags, so the second is hidden to leave one set of entries in
    // the next frame.
    second->SetActive(false);
    log.clear();
    Step();
    // Each pass covers the whole tree before the next begins: both Starts, both Updates, then both
    // LateUpdates.
    EXPECT_EQ(log, (Log{"R.Start", "S.Start", "R.Update", "S.Update", "R.LateUpdate", "S.LateUpdate"}));
    // The child's own inactive flag is copied too, so showing the copy does not show this child.
    EXPECT_FALSE(copy->FindChild("Hidden")->ActiveInHierarchy());
}

Routine DestroyOwnNode(Node* node, int* undone, int* after) {
    // Runs when the coroutine's frame is destroyed, so the counter tells whether the routine was
    // really freed, and how often.
    ScopeGuard undo([undone] { ++*undone; });
    co_await NextFrame();
    node->Destroy();
    ++*after;  // the step in progress runs to its wait, then the routine ends
    co_await NextFrame();
    ++*after;
}

TEST_F(LifecycleTest, ANodeMayDestroyItselfFromItsUpdateOrItsRoutine) {
    Node* a = canvas->CreateChild("A");
    auto& ra = a->AddComponent<Recorder>(logged, "A");
    Node* b = canvas->CreateChild("B");
    auto& rb = b->AddComponent<Recorder>(logged, "B");
    Step();
    log.clear();
    ra.onUpdate = [&] { a->Destroy(); };
    Step();
    // A gets no LateUpdate after destroying itself, while its sibling B, next in the same walk,
    // still gets its full frame.
    EXPECT_EQ(log, (Log{"A.Update", "A.OnDisable", "A.OnDestroy", "B.Update", "B.LateUpdate"}));
    EXPECT_EQ(canvas->ChildCount(), 1);

    int undone = 0;
    int after = 0;
    // The first step runs here, up to the first wait; the node is destroyed only in the next
    // frame.
    rb.StartRoutine(DestroyOwnNode(b, &undone, &after));
    log.clear();
    Step(3);
    // The routine resumes after the Update walk, so B.Update is logged before the node goes and
    // LateUpdate is not. The two further frames add nothing.
    EXPECT_EQ(log, (Log{"B.Update", "B.OnDisable", "B.OnDestroy"}));
    EXPECT_EQ(after, 1);
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(canvas->ChildCount(), 0);

    // A node being destroyed cannot be shown again by its own components' OnDisable.
    Node* c = canvas->CreateChild("C");
    auto& rc = c->AddComponent<Recorder>(logged, "C");
    rc.onDisable = [&] {
        rc.onDisable = nullptr;
        c->SetActive(false);
        c->SetActive(true);
    };
    log.clear();
    c->Destroy();
    EXPECT_EQ(log, (Log{"C.OnDisable", "C.OnDestroy"}));
    EXPECT_FALSE(rc.IsLive());
    Step();
    EXPECT_EQ(canvas->ChildCount(), 0);
}

TEST_F(LifecycleTest, ALoopMayDestroyChildrenAsItGoes) {
    Node* list = canvas->CreateChild("List");
    for (int i = 0; i < 6; ++i) {
        list->CreateChild("Row" + std::to_string(i));
    }
    // Destroyed children stay listed until the end of the frame, so indexes do not shift during
    // the loop: with six rows half is 3, and i = 0, 1, 2 hits Row0, Row1 and Row2.
    const int half = list->ChildCount() / 2;
    for (int i = 0; i < half; ++i) {
        list->Child(i)->Destroy();
    }
    list->Child(0)->CreateChild("Inner")->Destroy();  // inside an already destroyed subtree
    Node* copy = list->Instantiate(canvas);  // the rows removed in this frame are not copied
    ASSERT_EQ(copy->ChildCount(), 3);
    EXPECT_EQ(copy->Child(0)->Name(), "Row3");
    Step();
    // The frame's end closes the gaps, so Row3, Row4 and Row5 now have indexes 0 to 2.
    ASSERT_EQ(list->ChildCount(), 3);
    EXPECT_EQ(list->Child(0)->Name(), "Row3");
    EXPECT_EQ(list->Child(2)->Name(), "Row5");
}

TEST_F(LifecycleTest, InstantiateCopiesComponentsAndPointsReferencesAtTheCopy) {
    Node* templ = canvas->CreateChild("Row");
    templ->SetActive(false);
    Node* label = templ->CreateChild("Label");
    label->AddComponent<Text>().SetText("քարտ");
    auto& rec = templ->AddComponent<Recorder>(logged, "R");
    rec.partner = label;
    Node* outside = canvas->CreateChild("Outside");

    Node* copy = templ->Instantiate(canvas);
    EXPECT_TRUE(log.empty());  // copied inactive, like the template
    copy->SetActive(true);
    EXPECT_EQ(log, (Log{"R.Awake", "R.OnEnable"}));

    auto* copied = copy->GetComponent<Recorder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &rec);
    // The template's partner was its own label, so the copy's partner has to be the copy's label.
    EXPECT_EQ(copied->partner, copy->FindChild("Label"));
    EXPECT_EQ(copy->Find("Label")->GetComponent<Text>()->GetText(), "քարտ");

    rec.partner = outside;  // references outside the template stay as they are
    EXPECT_EQ(templ->Instantiate(canvas)->GetComponent<Recorder>()->partner, outside);
}

TEST_F(LifecycleTest, FindActiveSkipsHiddenAndSwitchedOffInstances) {
    Node* hidden = canvas->CreateChild("Hidden");
    hidden->AddComponent<Recorder>(logged, "H");
    hidden->SetActive(false);
    Node* off = canvas->CreateChild("Off");
    off->AddComponent<Recorder>(logged, "O").SetEnabled(false);
    Node* live = canvas->CreateChild("Live");
    auto& expected = live->AddComponent<Recorder>(logged, "L");
    // Hidden and Off come earlier in the tree, so a search that ignored either state would return
    // one of them instead.
    EXPECT_EQ(scene.FindActive<Recorder>(), &expected);
    live->SetActive(false);
    EXPECT_EQ(scene.FindActive<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, TreeDumpNamesActivityAndComponents) {
    Node* panel = canvas->CreateChild("Panel");
    panel->AddComponent<Text>().SetEnabled(false);
    Node* button = panel->CreateChild("PlayButton");
    button->AddComponent<Image>();
    panel->SetActive(false);
    // Two spaces of indent per level. A node whose own flag is off reads "[inactive]", one that is
    // on under an inactive parent "[hidden by parent]", and a disabled component gets "(off)".
    const std::string dump = scene.DescribeTree();
    EXPECT_NE(dump.find("  Canvas\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("    Panel [inactive] {Text (off)}\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("      PlayButton [hidden by parent] {Image}\n"), std::string::npos) << dump;
}

TEST_F(LifecycleTest, SiblingOrderAndReparenting) {
    Node* a = canvas->CreateChild("A");
    Node* b = canvas->CreateChild("B");
    Node* c = canvas->CreateChild("C");
    // Moves the last child to the front: A, B, C becomes C, A, B, so A is now at index 1.
    c->SetSiblingIndex(0);
    EXPECT_EQ(canvas->Child(0), c);
    EXPECT_EQ(a->SiblingIndex(), 1);

    a->SetAnchoredPosition({100.0f, 50.0f});
    // With a scaled parent, keeping the world position needs a real conversion; copying the local
    // position across would put A in the wrong place.
    b->SetLocalScale({2.0f, 2.0f, 1.0f});
    const Vec3 world = a->Position();
    // The flag asks for the world position to be kept, hence the comparison with the value read
    // before the move.
    a->SetParent(b, true);
    EXPECT_EQ(a->Parent(), b);
    EXPECT_NEAR(a->Position().x, world.x, 1e-5f);
    EXPECT_NEAR(a->Position().y, world.y, 1e-5f);

    // A is B's child by now, so accepting this would close a loop in the tree.
    b->SetParent(a);  // into its own subtree: refused
    EXPECT_EQ(b->Parent(), canvas);
    Node* gone = canvas->CreateChild("Gone");
    gone->Destroy();
    a->SetParent(gone);  // into a node on its way out: refused
    EXPECT_EQ(a->Parent(), b);
}

}  // namespace
}  // namespace wp::test
