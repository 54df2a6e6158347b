#include "platform/scene/FrameAccount.h"

#include <gtest/gtest.h>

namespace {

using Clock = std::chrono::steady_clock;

/// Works as long as it is told in each of its updates.
class Worker : public Component {
    COMPONENT(Worker, Component);

public:
    std::chrono::milliseconds work{0};

private:
    void Update() override {
        for (const Clock::time_point until = Clock::now() + work; Clock::now() < until;) {
        }
    }
};
FIELDS(Worker);

class Idler : public Component {
    COMPONENT(Idler, Component);
    void Update() override {}
};
FIELDS(Idler);

const FrameStep* StepNamed(std::string_view name) {
    const std::vector<FrameStep>& steps = FrameAccount::LastSteps();
    const auto found = std::ranges::find(steps, name, &FrameStep::name);
    return found == steps.end() ? nullptr : &*found;
}

TEST(FrameAccount, NamesTheSlowestComponentTheServicesAndTheNodesSwept) {
    Node::Create("Quick")->AddComponent<Idler>();
    Node::Create("Slow")->AddComponent<Worker>()->work = std::chrono::milliseconds(3);
    Node::Create("Quick too")->AddComponent<Idler>();
    const Handle<Node> doomed = Node::Create("Doomed");
    for (const char* child : {"a", "b", "c"}) {
        Node::Create(child, doomed);
    }
    FrameAccount::SetOn(true);
    World::RunFrame(Time::FIXED_STEP);
    doomed->Destroy();
    World::RunFrame(Time::FIXED_STEP);

    const FrameStep* update = StepNamed("update");
    ASSERT_TRUE(update);
    EXPECT_EQ(update->count, 3);
    EXPECT_EQ(update->slowest, "Worker");
    EXPECT_GE(update->slowestMs, 3);
    EXPECT_GE(update->milliseconds, update->slowestMs);
    const FrameStep* sweep = StepNamed("sweep");
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->count, 4);
    // The platform's services by their names, in the frame's order.
    const auto& steps = FrameAccount::LastSteps();
    const auto mixer = std::ranges::find(steps, "mixer", &FrameStep::name);
    ASSERT_NE(mixer, steps.end());
    EXPECT_LT(std::ranges::find(steps, "layout", &FrameStep::name), mixer);
    EXPECT_GT(std::ranges::find(steps, "sweep", &FrameStep::name), mixer);

    FrameAccount::SetOn(false);
    World::RunFrame(Time::FIXED_STEP);
    EXPECT_TRUE(FrameAccount::LastSteps().empty());
}

} // namespace
