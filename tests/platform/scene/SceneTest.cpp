/*
 * Runs the scene layer through whole frames and checks what nodes, components, routines and scene
 * loads do, by the hooks called and the state left behind. Probe components append their hooks to
 * one shared log as the world runs. A test changes the world, drives frames with RunFrames or
 * RunSeconds and then drains the log with TakeCalls, so an expectation sees what came since the
 * last drain. The tests of scale and movement use no log: they compare a kept value with one
 * worked out afresh, or count the calls that a listener gets.
 */
#include "platform/scene/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneTree.h"
#include "support/TestDevice.h"

namespace {

// One log for all probes, so that it shows the order between components as well as the order of
// one component's hooks.
PerRun<std::string> s_Calls;
/// Not put back by a reset, so that it outlives World::Quit.
std::string s_Farewells;

// Empties the log as it reads it. A test also calls it for that effect alone, to drop the hooks of
// its setup before the part that it checks.
std::string TakeCalls() {
    return std::exchange(*s_Calls, {});
}

// Writes "node.hook " to the log for the hooks it overrides. The name is the node's, not the
// component's, so two probes on one node, or on nodes of one name, cannot be told apart in the
// log.
class Probe : public Component {
    COMPONENT(Probe, Component);

public:
    Handle<Node> m_Target;
    Event<int> m_OnPoke;
    int m_Poked = 0;
    std::function<void()> onUpdate;

protected:
    // The space after each entry is part of the format: expected strings end in one too.
    void Note(const char* hook) const { *s_Calls += GetNode()->Name() + "." + hook + " "; }
    void OnCreate() override { Note("create"); }

private:
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { s_Farewells += GetNode()->Name() + ".quit "; }
    void LateUpdate() override { Note("late"); }
    void Update() override {
        Note("update");
        if (onUpdate) {
            onUpdate();
        }
    }
    // Adds instead of setting, so that a call too many shows in the sum. Event bindings reach it
    // by its name, through the METHODS line below.
    void Poke(int amount) { m_Poked += amount; }
};
FIELDS(Probe, m_Target, m_OnPoke);
METHODS(Probe, Poke);

// Destroys its own node from within its creation. It does so without a note, as this override
// replaces Probe's, and its order of -1 is meant to put it ahead of a plain probe made before it
// in the same tree.
class SecondRoot : public Probe {
    COMPONENT(SecondRoot, Probe);
    int ExecutionOrder() const override { return -1; }
    void OnCreate() override { GetNode()->Destroy(); }
};
FIELDS(SecondRoot);

/// Made last, it still goes first.
class RootProbe : public Probe {
    COMPONENT(RootProbe, Probe);
    int ExecutionOrder() const override { return -100; }
};
FIELDS(RootProbe);

/// Derives without a table of its own.
class UntabledProbe : public Probe {};

/// An interface that is no component.
class Pokeable {
public:
    virtual ~Pokeable() = default;
};

// Pokeable is the second base, so its part of the object lies at another address than the Probe
// part. A search by interface has to return the adjusted pointer.
class PokeableProbe : public Probe, public Pokeable {
    COMPONENT(PokeableProbe, Probe);
};
FIELDS(PokeableProbe);

/// Counts the moves that it hears of.
class MoveProbe : public Component {
    COMPONENT(MoveProbe, Component);

public:
    int moves = 0;

private:
    void OnMoved() override { ++moves; }
};
FIELDS(MoveProbe);

// Adds the component to a node that is already under its parent, so the hooks of creation meet the
// parent's state, such as being dormant. Without a parent the node is made on its own.
Handle<Probe> MakeProbe(const char* name, const Handle<Node>& parent = {}) {
    return Node::Create(name, parent)->AddComponent<Probe>();
}

// Takes a pointer because the text is written across several frames: the string must outlive the
// routine or the routine must be stopped first.
Routine Inner(std::string* steps) {
    *steps += "b";
    co_await WaitSeconds(0.1f);
    *steps += "c";
}

// Leaves a letter on each side of every wait, so the text shows how far it has come. The "d" can
// follow only when the whole of Inner, its wait included, is over.
Routine Outer(std::string* steps) {
    *steps += "a";
    co_await Inner(steps);
    *steps += "d";
    co_await EndOfFrame();
    *steps += "e";
    co_await NextFrame();
    *steps += "f";
}

} // namespace

TEST(Hooks, RunInOrderAndOnlyWhileActive) {
    const Handle<Node> hidden = Node::Create("b");
    // Made inactive before its component is added, so that even the creation hook is held back:
    // the log below has only a's hooks.
    hidden->SetActive(false);
    hidden->AddComponent<Probe>();
    const Handle<Probe> a = MakeProbe("a");
    EXPECT_EQ(TakeCalls(), "a.create a.enable ");
    // Creation and enabling come now, but a still starts and updates ahead of b: although b's node
    // is the older one, a was enabled first.
    hidden->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "b.create b.enable a.start b.start a.update b.update a.late b.late ");
    hidden->SetActive(false);
    // Destroy is put off to the end of the frame: the handle still holds, and a gets one more
    // update and late update before its disable and destroy. Disabling b, in contrast, takes it
    // out before the frame's updates.
    a->GetNode()->Destroy();
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "b.disable a.update a.late a.disable a.destroy ");
    EXPECT_FALSE(a);
}

TEST(Hooks, TheTickListsAreSweptOnlyAfterOneHasLeftThem) {
    const Handle<Probe> a = MakeProbe("a");
    const Handle<Probe> b = MakeProbe("b");
    // The first frames start them, and a fixed step shows that neither writes its hook.
    RunFrames(3);
    TakeCalls();
    // Reads the counter afresh at each call. The test compares differences only, as the count need
    // not start at zero.
    const auto sweeps = [] { return SceneTree::tickListSweeps; };
    uint64_t before = sweeps();
    RunFrames(4);
    EXPECT_EQ(sweeps(), before) << "nobody left";
    TakeCalls();

    // One component leaves, and one sweep follows. When b comes back it is enabled again but not
    // started again, and takes its place behind a.
    b->GetNode()->SetActive(false);
    RunFrames();
    EXPECT_EQ(sweeps(), before + 1);
    EXPECT_EQ(TakeCalls(), "b.disable a.update a.late ");
    b->GetNode()->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "b.enable a.update b.update a.late b.late ");

    before = sweeps();
    // Two frames but one sweep: a still updates in the first, leaves at its end, and the second
    // frame runs b alone.
    a->GetNode()->Destroy();
    RunFrames(2);
    EXPECT_EQ(sweeps(), before + 1);
    EXPECT_EQ(TakeCalls(), "a.update b.update a.late b.late a.disable a.destroy b.update b.late ");
}

TEST(Hooks, AnErrorNamesTheNodeAndTheFrameGoesOn) {
    const Handle<Probe> broken = MakeProbe("Broken", Node::Create("Root"));
    broken->onUpdate = [&] {
        // Destroying the parent at once takes this component's node along while its own update is
        // running. The next use of the handle then finds it empty, which is the error that the log
        // has to name.
        broken->GetNode()->Parent()->DestroyNow();
        broken->m_Poked++;
    };
    // Made after the broken probe, so its update comes later in the same frame and shows that the
    // error ended one update and not the frame.
    MakeProbe("next");
    const CapturedLog log;
    RunFrames();
    EXPECT_TRUE(log.Has("Broken")) << log.Text();
    EXPECT_THAT(TakeCalls(), testing::HasSubstr("next.update"));
}

/// A panel whose pictures a layout wires.
class IllustPanel : public Component {
    COMPONENT(IllustPanel, Component);

public:
    Handle<Node> m_ViewIllust;
    Handle<Node> m_Frame;
    Handle<Node> m_Shadow;
};
FIELDS(IllustPanel, m_ViewIllust, m_Frame, m_Shadow);
// Listing m_Frame alone lets the test tell two messages apart: an unlisted empty reference is also
// told of REQUIRED, a listed one is not.
REQUIRED(IllustPanel, m_Frame);

TEST(Hooks, AnEmptyListedReferenceIsNamedWithWhatToDo) {
    const Handle<IllustPanel> panel = Node::Create("Panel")->AddComponent<IllustPanel>();
    panel->m_Shadow = Node::Create("Shadow");
    // The handle was filled once and is now dead, which must read differently from one that was
    // never wired.
    panel->m_Shadow->DestroyNow();
    // No field of the panel, so the message can name only the type that it refers to.
    const Handle<Node> local;
    const struct {
        std::function<void()> use;
        std::string said;
    } cases[] = {
        {[&] { (void)panel->m_ViewIllust->Name(); },
         "m_ViewIllust is not wired: wire it in the layout or list it in REQUIRED"},
        {[&] { (void)panel->m_Frame->Name(); }, "m_Frame is not wired: wire it in the layout\n"},
        {[&] { (void)panel->m_Shadow->Name(); }, "m_Shadow was wired, but what it points at has been destroyed"},
        {[&] { (void)local->Name(); }, "used a reference to Node that is empty or destroyed"},
    };
    for (const auto& each : cases) {
        const CapturedLog log;
        // Runs the use on the panel's behalf, which is where the "IllustPanel on Panel" at the
        // front of the message comes from.
        World::Guard(panel.Get(), each.use);
        // Compares the start of the log only. That is why the m_Frame case ends in a line break:
        // without it, the longer message that goes on to REQUIRED would pass as well.
        EXPECT_EQ(log.Text().find("IllustPanel on Panel: " + each.said), 0u) << log.Text();
    }
}

TEST(Nodes, ACloneRemapsInnerReferencesAndBindings) {
    const Handle<Probe> outside = MakeProbe("Outside");
    const Handle<Probe> source = MakeProbe("Panel");
    const Handle<Probe> child = MakeProbe("Child", source->GetNode());
    source->m_Target = child->GetNode();
    // The first binding has no value of its own and passes on what the event is called with; the
    // second has a fixed 10. One target lies inside the tree to be cloned, the other outside it.
    source->m_OnPoke.Bindings() = {{child, "Poke"}, {outside, "Poke", Value(10)}};

    const Handle<Probe> copy = Instantiate(source);
    // Called with 3 on the copy: the copy's child gets 3, the original child stays at 0 as the
    // inner binding was remapped, and the outside probe gets its fixed 10 instead of 3.
    copy->m_OnPoke(3);
    EXPECT_EQ(copy->m_Target->Path(), "Panel(Clone)/Child");
    EXPECT_EQ(copy->m_Target->GetComponent<Probe>()->m_Poked, 3);
    EXPECT_EQ(child->m_Poked, 0);
    EXPECT_EQ(outside->m_Poked, 10);
}

TEST(Nodes, RectAndPlacementAgreeAfterEveryWrite) {
    const Handle<Node> parent = Node::Create("Parent");
    parent->SetSizeDelta({200, 100});
    const Handle<Node> child = Node::Create("Child", parent);
    child->SetAnchors({0, 1}, {1, 1});
    // Stretched along the parent's top edge: 200 wide less 10 at each side gives 180, and from 30
    // below the edge up to it gives 30. The parent's top is at 50, so the middle of the child is
    // at 35.
    child->SetOffsets({10, -30}, {-10, 0});
    EXPECT_EQ(child->Size(), Vector2(180, 30));
    EXPECT_EQ(child->Position(), Vector3(0, 35, 0));
    parent->SetPivot({0, 0});
    // With the pivot in the corner the parent spans 0 to 200 and 0 to 100, which puts the child's
    // middle at (100, 85). The scale of (-2, 2) takes it to (-200, 170).
    parent->SetLocalScale({-2, 2, 1});
    EXPECT_EQ(child->Position(), Vector3(-200, 170, 0));
    // Divided by the parent's scale this is (100, 100), the middle of the top edge that the child
    // is anchored to, so nothing is left for the anchored position.
    child->SetPosition({-200, 200, 0});
    EXPECT_EQ(child->AnchoredPosition(), Vector2());
    // Without a parent the child has to take the mirrored scale on itself to stay as it was in the
    // world.
    child->SetParent(nullptr);
    EXPECT_EQ(child->Position(), Vector3(-200, 200, 0));
    EXPECT_EQ(child->LocalScale(), Vector3(-2, 2, 1));
}

TEST(Routines, NestWaitAndStopWithTheirNode) {
    const Handle<Probe> probe = MakeProbe("a");
    std::string steps, stopped;
    const RoutineHandle routine = probe->StartRoutine(Outer(&steps));
    // The routine has begun and is still in Inner's wait after two frames. The third ends the wait
    // and runs on through the end of that frame, to "e", in one go.
    RunFrames(2);
    EXPECT_EQ(steps, "ab");
    RunFrames();
    EXPECT_EQ(steps, "abcde");
    probe->StartRoutine(Outer(&stopped));
    RunFrames();
    EXPECT_FALSE(routine);
    // The first routine has ended with "f"; the second is in Inner's wait at "ab". Nine more
    // frames would outlast that wait, so its text stays as it is only because the inactive node
    // stopped it.
    probe->GetNode()->SetActive(false);
    RunFrames(9);
    EXPECT_EQ(steps + stopped, "abcdefab");
}

TEST(Scenes, AHeldLoadParksThenReplacesAllButTheKept) {
    Scenes::Define("Next", []() -> Result<std::vector<Handle<Node>>> {
        // The root is built dormant, so that the probe below it gets no hooks while the scene is
        // still being put together.
        const Handle<Node> root = Node::CreateDormant("Root");
        MakeProbe("child", root);
        // Added after the child's probe, yet it must go first when the scene is activated: it
        // destroys the root before the child is created, and the child never shows in the log.
        root->AddComponent<SecondRoot>();
        return std::vector{root};
    });
    const Handle<Node> old = Node::Create("Old");
    const Handle<Node> kept = Node::Create("Kept");
    kept->KeepAcrossScenes();
    const Ref<SceneOperation> load = Scenes::Load("Next");
    load->SetAllowActivation(false);
    RunFrames(5);
    // All but the activation is done, and the load stays at 0.9 for as long as it is held, however
    // many frames pass.
    EXPECT_EQ(load->Progress(), 0.9f);
    load->SetAllowActivation(true);
    RunFrames();
    EXPECT_TRUE(load->IsDone() && kept && !old);
    EXPECT_THAT(TakeCalls(), testing::Not(testing::HasSubstr("child")));
    // Only the kept node is left: the old one went with its scene, and the new root destroyed
    // itself together with its child.
    EXPECT_EQ(World::NodeCount(), 1);
}

/// Done when the test says so.
class Gate : public AsyncOperation {
public:
    bool IsDone() const override { return isOpen; }
    bool isOpen = false;
};

// Holds the gates in the order in which the preparations were asked for, so a test can open the
// one of a given load by its index.
PerRun<std::vector<Ref<Gate>>> s_Gates;

/// Offers "Prepared", which waits for a gate of its own before each build.
SceneRecipe PreparedScenes(std::string_view name) {
    // An empty recipe tells that this source does not have the scene, as it is asked by name.
    if (name != "Prepared")
        return {};
    return {.build = []() -> Result<std::vector<Handle<Node>>> {
                *s_Calls += "build ";
                return std::vector{Node::CreateDormant("Prepared")};
            },
            .prepare = [] { return s_Gates->emplace_back(MakeRef<Gate>()); }};
}

// The variable is there for its initializer, which adds the source as the program starts, before a
// test runs. Nothing reads it, hence the attribute.
[[maybe_unused]] const bool s_OffersPreparedScenes = Scenes::AddSource(&PreparedScenes);

TEST(Scenes, ABuildWaitsForItsPreparationAndACancelledLoadBuildsNothing) {
    const Ref<SceneOperation> load = Scenes::Load("Prepared");
    const Ref<SceneOperation> cancelled = Scenes::Load("Prepared", SceneMode::Additive);
    // Both gates are there before a frame has run: a load asks for its preparation at once and
    // waits only with the build.
    ASSERT_EQ(s_Gates->size(), 2u);
    RunFrames(3);
    EXPECT_EQ(load->Progress(), 0);
    EXPECT_EQ(TakeCalls(), "");
    // Cancelled while it still waits. Its gate is opened all the same, and even first, so a second
    // "build " would show if the cancelled load went on.
    cancelled->Cancel();
    (*s_Gates)[1]->isOpen = true;
    (*s_Gates)[0]->isOpen = true;
    RunFrames();
    EXPECT_EQ(TakeCalls(), "build ");
    // Building and activating fall into different frames: the scene is built after this one and
    // done after the next.
    EXPECT_TRUE(load->IsBuilt());
    RunFrames();
    EXPECT_TRUE(load->IsDone() && Scenes::Find("Prepared"));
    EXPECT_TRUE(cancelled->IsDone() && Scenes::Loaded().size() == 1u);
}

TEST(Hooks, TheRootGoesFirstAndPauseResumeAndQuitReachEveryone) {
    MakeProbe("a");
    // Made after a, so creation and enabling come second. The order of -100 counts from the start
    // hook on, and for the pause, resume and quit hooks too.
    Node::Create("root")->AddComponent<RootProbe>();
    RunFrames();
    EXPECT_EQ(TakeCalls(), "a.create a.enable root.create root.enable root.start a.start root.update a.update "
                           "root.late a.late ");
    World::SetPaused(true);
    // No frame runs between the two, so both hooks must be called from within SetPaused.
    World::SetPaused(false);
    EXPECT_EQ(TakeCalls(), "root.pause a.pause root.resume a.resume ");
    // Other tests may have left entries here, as this text is not reset between them.
    s_Farewells.clear();
    World::Quit();
    EXPECT_EQ(s_Farewells, "root.quit a.quit ");
    EXPECT_EQ(World::NodeCount(), 0);
}

// The frames' clock leaves a suspend of the machine out: the world is told of it as of a pause and a resume, so that
// what mends itself after a return does so after a laptop's lid is opened again.
TEST(Hooks, AMachineSuspendedForASecondOrMoreIsTakenAsAPauseAndAResume) {
    using namespace std::chrono_literals;
    MakeProbe("a");
    RunFrames();
    TakeCalls();
    // The two middle cases lie on either side of the one second from which a suspend counts; the
    // last shows that a long one is still told once.
    const std::pair<std::chrono::milliseconds, const char*> cases[] = {
        {0ms, ""}, {900ms, ""}, {1100ms, "a.pause a.resume "}, {8h, "a.pause a.resume "}};
    for (const auto& [asleep, told] : cases) {
        // The time asleep adds up over the cases: 0, then 0.9, then 2 seconds. The world has to go
        // by the growth since its last frame, as the sum would also count what was there before.
        TestDevice::Get().asleep += asleep;
        RunFrames();
        EXPECT_EQ(TakeCalls(), std::string(told) + "a.update a.late ") << asleep.count();
    }
}

TEST(Nodes, DestroyWaitsForTheFrameOrItsDelayUnlessItIsNow) {
    const Handle<Node> node = Node::Create("node");
    const Handle<Probe> first = node->AddComponent<Probe>();
    const Handle<Probe> second = node->AddComponent<Probe>();
    EXPECT_EQ(node->GetComponents<Probe>().size(), 2u);
    // The handle stays good until the frame has run; only then does the search find the second
    // probe instead.
    first->DestroyComponent();
    EXPECT_TRUE(first);
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(node->GetComponent<Probe>(), second);

    second->DestroyComponent(0.2f);
    // Checked on both sides of the delay of 0.2 seconds: still there after 0.15, gone after 0.35.
    RunSeconds(0.15f);
    EXPECT_TRUE(second);
    RunSeconds(0.2f);
    EXPECT_FALSE(second);

    const Handle<Node> later = Node::Create("later");
    later->Destroy(0.5f);
    // No frame runs before the check, unlike for the node destroyed with a delay of 0.5, which is
    // there after 0.4 seconds and gone after 0.6.
    node->DestroyNow();
    EXPECT_FALSE(node);
    RunSeconds(0.4f);
    EXPECT_TRUE(later);
    RunSeconds(0.2f);
    EXPECT_FALSE(later);
}

TEST(Nodes, SearchesGoDepthFirstSelfFirstAndSkipInactiveOnlyWhenAsked) {
    const Handle<Node> root = Node::Create("Root");
    const Handle<Probe> own = root->AddComponent<Probe>();
    const Handle<Node> shelf = Node::Create("Shelf", root);
    const Handle<Probe> deep = MakeProbe("Item", Node::Create("Box", shelf));
    const Handle<Probe> late = MakeProbe("Item", root);
    // Hides the deeper of two nodes called "Item". It comes first in depth order, so each search
    // below shows by its result whether it looked into the inactive branch.
    shelf->SetActive(false);

    EXPECT_FALSE(deep->GetNode()->IsActiveInHierarchy());
    EXPECT_TRUE(deep->GetNode()->IsActiveSelf());
    EXPECT_EQ(root->FindDescendant("Item"), deep->GetNode());
    EXPECT_EQ(root->FindDescendant("Item", Inactive::Skip), late->GetNode());
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), own);
    // The root's own probe and the late one: without an argument this search skips inactive nodes,
    // while FindDescendant above includes them.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(Inactive::Include)[1], deep);
    EXPECT_EQ(deep->GetComponentInParent<Probe>(Inactive::Include), deep);
    EXPECT_EQ(root->Find("Shelf/Box/Item"), deep->GetNode());
    // Each step goes up one node: from Item to Box, to Shelf, to Root.
    EXPECT_EQ(deep->GetNode()->Find("../../.."), root);
    EXPECT_EQ(Node::FindInWorld("Root/Item"), late->GetNode());

    // Moves the active item ahead of the shelf, so the same search now meets it first and the
    // shelf's index becomes 1.
    late->GetNode()->SetAsFirstSibling();
    EXPECT_EQ(root->FindDescendant("Item"), late->GetNode());
    EXPECT_EQ(shelf->SiblingIndex(), 1);

    const int layer = Layers::IndexOf("Characters");
    EXPECT_EQ(Layers::IndexOf("Characters"), layer);
    EXPECT_EQ(Layers::NameOf(layer), "Characters");
    EXPECT_EQ(Layers::IndexOf("Default"), 0);
    root->SetLayerRecursively(layer);
    EXPECT_EQ(deep->GetNode()->Layer(), layer);
}

TEST(Nodes, AComponentIsFoundByItsOwnTypeItsBasesAndItsInterfacesButNotByADerivedOne) {
    const Handle<Node> node = Node::Create("Node");
    const Handle<Probe> plain = node->AddComponent<Probe>();
    const Handle<RootProbe> derived = node->AddComponent<RootProbe>();
    // Has no table of its own to be known by, and must still be found by its exact type and
    // counted among the probes.
    const Handle<UntabledProbe> untabled = node->AddComponent<UntabledProbe>();
    const Handle<PokeableProbe> pokeable = node->AddComponent<PokeableProbe>();

    EXPECT_EQ(node->GetComponent<Probe>(), plain);
    EXPECT_EQ(node->GetComponents<Probe>().size(), 4u);
    EXPECT_EQ(node->GetComponent<Component>(), plain);
    EXPECT_EQ(node->GetComponents<RootProbe>(), std::vector{derived});
    EXPECT_EQ(node->GetComponents<UntabledProbe>(), std::vector{untabled});
    EXPECT_EQ(node->GetComponents<PokeableProbe>(), std::vector{pokeable});
    const Handle<Pokeable> byInterface = node->GetComponent<Pokeable>();
    EXPECT_EQ(byInterface.Get(), static_cast<Pokeable*>(pokeable.Get()));
    EXPECT_FALSE(Node::Create("Other")->GetComponent<RootProbe>());
}

TEST(Nodes, AKeptWorldScaleFollowsEveryChangeAbove) {
    // The world scale is kept between changes: after each, asked at the bottom first, then the middle, or the middle
    // first, it is the product of the scales above, bit for bit.
    const std::function<Vector3(const Node&)> product = [&](const Node& node) {
        const Node* above = node.ParentOrNull();
        return above ? product(*above) * node.LocalScale() : node.LocalScale();
    };
    const Handle<Node> top = Node::Create("Top");
    const Handle<Node> middle = Node::Create("Middle", top);
    const Handle<Node> leaf = Node::Create("Leaf", middle);
    const Handle<Node> other = Node::Create("Other");
    other->SetLocalScale({5, 5, 5});
    // Each change starts from what the one before left. With the first three made, the leaf's
    // scale is (2, 3, 1) times (0.5, 7, 1) times (3, 3, 3), which is (3, 63, 3).
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"the top's scale",
         [&] {
             top->SetLocalScale({2, 3, 1});
         }},
        {"the middle's scale",
         [&] {
             middle->SetLocalScale({0.5f, 7, 1});
         }},
        {"the leaf's own",
         [&] {
             leaf->SetLocalScale({3, 3, 3});
         }},
        {"the top moved and turned only",
         [&] {
             top->SetLocalPosition({4, 0, 0});
             top->SetLocalEulerAngles({0, 0, 9});
         }},
        {"a new parent, the local scale kept", [&] { middle->SetParent(other, Keep::Local); }},
        {"a new parent, the world scale kept", [&] { middle->SetParent(top, Keep::World); }},
        {"the new parent's scale",
         [&] {
             top->SetLocalScale({1.5f, 1, 1});
         }},
        {"no parent", [&] { middle->SetParent(nullptr, Keep::Local); }},
    };
    for (const bool leafFirst : {true, false}) {
        for (const auto& [what, change] : changes) {
            // Fills the kept values before the change, so that one which the change fails to drop
            // is read again as a stale result.
            leaf->WorldScale(), middle->WorldScale();
            change();
            if (leafFirst)
                EXPECT_EQ(leaf->WorldScale(), product(*leaf)) << what;
            EXPECT_EQ(middle->WorldScale(), product(*middle)) << what;
            EXPECT_EQ(leaf->WorldScale(), product(*leaf)) << what;
        }
    }
}

TEST(Nodes, EveryListenerHearsOfEveryMoveWhateverTheComponentsBesideItDoNot) {
    // Each node holds a component that does not listen, which a first move finds out; listeners come later, in every
    // way that one can, and each hears of every move of its node and of the nodes above.
    const Handle<Node> top = MakeProbe("Top")->GetNode();
    const Handle<Node> middle = MakeProbe("Middle", top)->GetNode();
    const Handle<Node> leaf = MakeProbe("Leaf", middle)->GetNode();
    leaf->MakeRect();
    const Handle<Node> other = MakeProbe("Other")->GetNode();
    const Handle<Node> below = MakeProbe("Below", other)->GetNode();
    std::vector<Handle<Node>> nodes = {top, middle, leaf, other, below};
    // Brings every matrix and scale up to date, so that the next move starts from settled values
    // and not from ones already waiting to be worked out again.
    const auto readAll = [&] {
        for (const Handle<Node>& node : nodes) {
            node->LocalToWorld(), node->WorldScale();
        }
    };
    readAll();
    top->SetLocalPosition({1, 0, 0});
    other->SetLocalPosition({1, 0, 0});

    struct Listener {
        std::string_view name;
        Handle<MoveProbe> probe;
        /// A move that it must hear of.
        std::function<bool(std::string_view move)> hears;
    };
    // Added to a node that has found no listener, beside one, and as a clone's.
    const Handle<MoveProbe> onLeaf = leaf->AddComponent<MoveProbe>();
    const Handle<MoveProbe> onMiddle = middle->AddComponent<MoveProbe>();
    // The copy takes the middle and the leaf below it, each with its MoveProbe, and stands beside
    // the original under the top.
    const Handle<Node> copy = Instantiate(middle, top);
    nodes.push_back(copy);
    nodes.push_back(copy->Child(0));
    // Told only while live: a move that finds it disabled leaves it a listener.
    const Handle<MoveProbe> sleeping = below->AddComponent<MoveProbe>();
    sleeping->SetEnabled(false);
    // The order matters: the middle is under the other node only from the move that puts it there
    // to the one that takes it back.
    const std::pair<std::string_view, std::function<void()>> moves[] = {
        {"the other moved, its child's listener disabled",
         [&] {
             other->SetLocalPosition({0, 3, 0});
         }},
        {"the listener enabled, the other moved",
         [&] {
             sleeping->SetEnabled(true);
             other->SetLocalPosition({0, 4, 0});
         }},
        {"the top moved",
         [&] {
             top->SetLocalPosition({2, 0, 0});
         }},
        {"the middle turned",
         [&] {
             middle->SetLocalEulerAngles({0, 0, 10});
         }},
        {"the leaf scaled",
         [&] {
             leaf->SetLocalScale({2, 2, 2});
         }},
        {"the leaf's rectangle moved",
         [&] {
             leaf->SetAnchoredPosition({5, 5});
         }},
        {"the middle's size moved the leaf's anchors",
         [&] {
             // Both anchors go to the parent's corner, which shifts when the parent's size
             // changes. The read in between settles the leaf, so the new size meets it up to date.
             leaf->SetAnchors({}, {});
             readAll();
             middle->SetSizeDelta({40, 40});
         }},
        {"the middle under the other", [&] { middle->SetParent(other, Keep::Local); }},
        {"the other moved with the middle",
         [&] {
             other->SetLocalPosition({0, 5, 0});
         }},
        {"the middle back, kept in the world", [&] { middle->SetParent(top, Keep::World); }},
    };
    const auto has = [](std::string_view text, std::string_view part) { return text.find(part) != text.npos; };
    // What a listener must hear is decided by the text of the move, so a reworded move can change
    // the expectation. Even the comma counts: "the other moved," is ruled out for the leaf, while
    // "the other moved with the middle" is not.
    const Listener listeners[] = {
        {"the leaf's", onLeaf,
         [&](std::string_view move) { return !has(move, "the other moved,") && !has(move, "enabled"); }},
        {"the middle's", onMiddle,
         [&](std::string_view move) {
             return !has(move, "leaf") && !has(move, "other moved,") && !has(move, "enabled");
         }},
        {"the clone's", copy->GetComponent<MoveProbe>(),
         [&](std::string_view move) { return move == "the top moved"; }},
        {"the one enabled late", sleeping,
         [&](std::string_view move) {
             return move == "the listener enabled, the other moved" || has(move, "other moved with");
         }},
    };
    for (const auto& [what, move] : moves) {
        std::vector<int> before;
        for (const Listener& listener : listeners) {
            before.push_back(listener.probe->moves);
        }
        readAll();
        move();
        for (size_t i = 0; i < std::size(listeners); ++i) {
            if (listeners[i].hears(what)) {
                // More than before, not exactly one more, as a single change may be told in
                // several steps. Listeners that need not hear a move are not checked here.
                EXPECT_GT(listeners[i].probe->moves, before[i]) << what << ": " << listeners[i].name;
            }
        }
    }
    // The one exact count: the move made right after enabling it, and the later move of the other
    // node. The move made while it was disabled must not be made up for.
    EXPECT_EQ(sleeping->moves, 2) << "not while disabled";
}

TEST(Nodes, ARenderersListenerHearsEveryChangeOfItsMeshsScaleAndNoMoveOrTurn) {
    // A model keeps each mesh's world scale and looks at it again only when its renderer tells: after every frame of
    // changes, what the listener kept is the product of the scales above, bit for bit, in every order of moves, turns,
    // scales and reads; and turns and moves alone, a clip's every frame, tell it nothing.
    const std::function<Vector3(const Node&)> product = [&](const Node& node) {
        const Node* above = node.ParentOrNull();
        return above ? product(*above) * node.LocalScale() : node.LocalScale();
    };
    const Handle<Node> top = Node::Create("Top");
    const Handle<Node> joint = Node::Create("Joint", top);
    const Handle<Node> mesh = Node::Create("Mesh", joint);
    const Handle<Node> other = Node::Create("Other");
    other->SetLocalScale({4, 4, 4});
    const Handle<MeshRenderer> renderer = mesh->AddComponent<MeshRenderer>();
    int told = 0;
    renderer->SetChangeListener([&] { ++told; });
    Vector3 kept = mesh->WorldScale();
    // What a frame reads after its changes: the push looks at the scale only when told, the draw at every matrix.
    const auto push = [&](bool wasTold) {
        if (wasTold)
            kept = mesh->WorldScale();
        mesh->LocalToWorld();
    };
    // A frame marked as changing the scale need not be told by count; the comparison of the kept
    // scale catches a missed one. The mark only leaves its calls out of the sum that has to stay
    // zero.
    const struct {
        std::string_view what;
        std::function<void()> change;
        bool changesScale;
    } frames[] = {
        {"the joint turned",
         [&] {
             joint->SetLocalEulerAngles({0, 0, 30});
         },
         false},
        {"the top moved and turned, the joint turned",
         [&] {
             top->SetLocalPosition({3, 0, 0});
             top->SetLocalEulerAngles({0, 0, 5});
             joint->SetLocalEulerAngles({0, 0, 40});
         },
         false},
        {"the joint's rectangle moved",
         [&] {
             joint->SetAnchoredPosition({2, 2});
         },
         false},
        {"the joint scaled",
         [&] {
             joint->SetLocalScale({2, 2, 1});
         },
         true},
        {"the joint turned, then scaled",
         [&] {
             // The turn has already put the matrix out of date when the scale comes, with no read
             // in between. The scale must be told nevertheless.
             joint->SetLocalEulerAngles({0, 0, 50});
             joint->SetLocalScale({3, 2, 1});
         },
         true},
        {"the top turned, then the joint scaled",
         [&] {
             top->SetLocalEulerAngles({0, 0, 15});
             joint->SetLocalScale({1.5f, 2, 1});
         },
         true},
        {"the joint scaled, then turned",
         [&] {
             joint->SetLocalScale({0.5f, 2, 1});
             joint->SetLocalEulerAngles({0, 0, 60});
         },
         true},
        {"the top turned, the matrix read, the top scaled",
         [&] {
             top->SetLocalEulerAngles({0, 0, 25});
             // Brings the matrix up to date between the two changes, so the scale arrives on a
             // settled mesh, unlike in the frames before.
             mesh->LocalToWorld();
             top->SetLocalScale({2, 3, 1});
         },
         true},
        {"the joint under another, its local scale kept", [&] { joint->SetParent(other, Keep::Local); }, true},
        {"the other moved with the joint",
         [&] {
             other->SetLocalPosition({0, 7, 0});
         },
         false},
        {"the joint back, kept in the world", [&] { joint->SetParent(top, Keep::World); }, true},
        {"the mesh's own scale",
         [&] {
             mesh->SetLocalScale({5, 1, 1});
         },
         true},
    };
    int turnsTold = 0;
    for (const auto& [what, change, changesScale] : frames) {
        const int before = told;
        change();
        push(told > before);
        EXPECT_EQ(kept, product(*mesh)) << what;
        if (!changesScale)
            turnsTold += told - before;
    }
    EXPECT_EQ(turnsTold, 0) << "moves and turns told";
    // It counts into this test's own frame, which the world's reset after the test must not reach.
    renderer->SetChangeListener({});
}

TEST(Nodes, AClonedCloneIsLiveAndReparentingKeepsWhatWasAsked) {
    const Handle<Probe> source = MakeProbe("Panel");
    MakeProbe("Child", source->GetNode());
    TakeCalls();
    // The inner call's copy is live before it is cloned itself, so the log has two full rounds of
    // hooks, parent before child. The suffix goes to the copied root alone; the child keeps its
    // name.
    const Handle<Probe> copy = Instantiate(Instantiate(source));
    EXPECT_EQ(copy->GetNode()->Name(), "Panel(Clone)(Clone)");
    EXPECT_EQ(TakeCalls(), "Panel(Clone).create Panel(Clone).enable Child.create Child.enable "
                           "Panel(Clone)(Clone).create Panel(Clone)(Clone).enable Child.create Child.enable ");

    const Handle<Node> parent = Node::Create("Parent");
    parent->SetLocalPosition({10, 0, 0});
    // Flat on x: whatever a child's local x is, its world x is 10. The local (1, 1) therefore
    // lands at (10, 2).
    parent->SetLocalScale({0, 2, 1});
    const Handle<Node> kept = Node::Create("Kept");
    kept->SetLocalPosition({1, 1, 0});
    kept->SetParent(parent, Keep::Local);
    EXPECT_EQ(kept->LocalPosition(), Vector3(1, 1, 0));
    EXPECT_TRUE(IsNear(kept->Position(), {10, 2, 0}));
    kept->SetParent(nullptr, Keep::World);
    EXPECT_TRUE(IsNear(kept->Position(), {10, 2, 0}));

    // Under a flat parent the world place cannot be kept on its flat axis, but nothing becomes NaN.
    kept->SetParent(parent, Keep::World);
    EXPECT_TRUE(IsNear(kept->Position(), {10, 2, 0}));
    EXPECT_FALSE(std::isnan(kept->LocalPosition().x) || std::isnan(kept->LocalScale().x));
}

TEST(Scenes, AnAdditiveSceneJoinsTheOthersAndAWaitingRoutineSeesItDone) {
    Scenes::Define("Extra",
                   []() -> Result<std::vector<Handle<Node>>> { return std::vector{Node::CreateDormant("Extra")}; });
    const Handle<Probe> waiter = MakeProbe("Waiter");
    std::string steps;
    // The string comes in as a parameter and not as a capture: the lambda is gone at the end of
    // this statement, while its parameters live on in the routine's own frame.
    waiter->StartRoutine([](std::string* steps) -> Routine {
        const Ref<SceneOperation> load = Scenes::Load("Extra", SceneMode::Additive);
        co_await WaitFor(load);
        *steps += Node::FindInWorld("Extra") ? "loaded" : "missing";
    }(&steps));
    EXPECT_TRUE(RunUntil([&] { return !steps.empty(); }));
    EXPECT_EQ(steps, "loaded");
    EXPECT_TRUE(waiter);
    // The additive load adds to the scene that was already there, and the waiter in that one lives
    // on.
    EXPECT_EQ(Scenes::Loaded().size(), 2u);

    const RoutineHandle stopped = waiter->StartRoutine([](std::string* steps) -> Routine {
        co_await WaitSeconds(1);
        *steps += " late";
    }(&steps));
    stopped.Stop();
    // Twice the wait of the stopped routine, so its " late" would be in the text by now had it
    // gone on.
    RunSeconds(2);
    EXPECT_EQ(steps, "loaded");
}
