#include "platform/scene/Scene.h"

namespace {

PerRun<std::string> s_Calls;

std::string TakeCalls() {
    return std::exchange(*s_Calls, {});
}

class Probe : public Component {
    COMPONENT(Probe, Component);

public:
    Handle<Node> m_Target;
    Event<int> m_OnPoke;
    int m_Poked = 0;
    std::function<void()> onUpdate;

protected:
    void Note(const char* hook) const { *s_Calls += GetNode()->Name() + "." + hook + " "; }
    void OnCreate() override { Note("create"); }

private:
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void LateUpdate() override { Note("late"); }
    void Update() override {
        Note("update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void Poke(int amount) { m_Poked += amount; }
};
FIELDS(Probe, m_Target, m_OnPoke);
METHODS(Probe, Poke);

class SecondRoot : public Probe {
    COMPONENT(SecondRoot, Probe);
    int ExecutionOrder() const override { return -1; }
    void OnCreate() override { GetNode()->Destroy(); }
};
FIELDS(SecondRoot);

Handle<Probe> MakeProbe(const char* name, const Handle<Node>& parent = {}) {
    return Node::Create(name, parent)->AddComponent<Probe>();
}

Routine Inner(std::string* steps) {
    *steps += "b";
    co_await WaitSeconds(0.1f);
    *steps += "c";
}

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
    hidden->SetActive(false);
    hidden->AddComponent<Probe>();
    const Handle<Probe> a = MakeProbe("a");
    EXPECT_EQ(TakeCalls(), "a.create a.enable ");
    hidden->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "b.create b.enable a.start b.start a.update b.update a.late b.late ");
    hidden->SetActive(false);
    a->GetNode()->Destroy();
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "b.disable a.update a.late a.disable a.destroy ");
    EXPECT_FALSE(a);
}

TEST(Hooks, AnErrorNamesTheNodeAndTheFrameGoesOn) {
    const Handle<Probe> broken = MakeProbe("Broken", Node::Create("Root"));
    broken->onUpdate = [&] {
        broken->GetNode()->Parent()->DestroyNow();
        broken->m_Poked++;
    };
    MakeProbe("next");
    const CapturedLog log;
    RunFrames();
    EXPECT_TRUE(log.Has("Broken")) << log.Text();
    EXPECT_THAT(TakeCalls(), testing::HasSubstr("next.update"));
}

TEST(Nodes, ACloneRemapsInnerReferencesAndBindings) {
    const Handle<Probe> outside = MakeProbe("Outside");
    const Handle<Probe> source = MakeProbe("Panel");
    const Handle<Probe> child = MakeProbe("Child", source->GetNode());
    source->m_Target = child->GetNode();
    source->m_OnPoke.Bindings() = {{child, "Poke"}, {outside, "Poke", Value(10)}};

    const Handle<Probe> copy = Instantiate(source);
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
    child->SetOffsets({10, -30}, {-10, 0});
    EXPECT_EQ(child->Size(), Vector2(180, 30));
    EXPECT_EQ(child->Position(), Vector3(0, 35, 0));
    parent->SetPivot({0, 0});
    parent->SetLocalScale({-2, 2, 1});
    EXPECT_EQ(child->Position(), Vector3(-200, 170, 0));
    child->SetPosition({-200, 200, 0});
    EXPECT_EQ(child->AnchoredPosition(), Vector2());
    child->SetParent(nullptr);
    EXPECT_EQ(child->Position(), Vector3(-200, 200, 0));
    EXPECT_EQ(child->LocalScale(), Vector3(-2, 2, 1));
}

TEST(Routines, NestWaitAndStopWithTheirNode) {
    const Handle<Probe> probe = MakeProbe("a");
    std::string steps, stopped;
    const RoutineHandle routine = probe->StartRoutine(Outer(&steps));
    RunFrames(2);
    EXPECT_EQ(steps, "ab");
    RunFrames();
    EXPECT_EQ(steps, "abcde");
    probe->StartRoutine(Outer(&stopped));
    RunFrames();
    EXPECT_FALSE(routine);
    probe->GetNode()->SetActive(false);
    RunFrames(9);
    EXPECT_EQ(steps + stopped, "abcdefab");
}

TEST(Scenes, AHeldLoadParksThenReplacesAllButTheKept) {
    Scenes::Define("Next", []() -> Result<std::vector<Handle<Node>>> {
        const Handle<Node> root = Node::CreateDormant("Root");
        MakeProbe("child", root);
        root->AddComponent<SecondRoot>();
        return std::vector{root};
    });
    const Handle<Node> old = Node::Create("Old");
    const Handle<Node> kept = Node::Create("Kept");
    kept->KeepAcrossScenes();
    const Ref<SceneOperation> load = Scenes::Load("Next");
    load->SetAllowActivation(false);
    RunFrames(5);
    EXPECT_EQ(load->Progress(), 0.9f);
    load->SetAllowActivation(true);
    RunFrames();
    EXPECT_TRUE(load->IsDone() && kept && !old);
    EXPECT_THAT(TakeCalls(), testing::Not(testing::HasSubstr("child")));
    EXPECT_EQ(World::NodeCount(), 1);
}
