/*
 * Runs an EditTopUI whose own animation is much shorter than its panel's and checks that the
 * screen goes idle while the panel still comes in, and that a leave started at that moment ends
 * only when the panel has stopped moving.
 */
#include "party/ui/EditTopUI.h"
#include "support/Fields.h"
#include "support/Interface.h"
#include "support/WorldTest.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/anim/TweenAnimParts.h"

namespace {

/// A player of one zoom that lasts `seconds`.
Handle<AnimUIPlayer> Zoom(const Handle<Node>& parent, float seconds) {
    const Handle<Node> node = MakeRect(parent, {0, 0, 100, 100});
    Field<float>(*node->AddComponent<ScaleAnimUI>(), "m_AnimDuration") = seconds;
    return node->AddComponent<AnimUIPlayer>();
}

TEST(EditTop, TakesTouchesOnceItsAnimationsHaveEndedWhileItsPanelStillComesIn) {
    const Handle<Node> root = MakeCanvas()->GetNode();
    const Handle<EditTopUI> top = MakeRect(root, {0, 0, 400, 400})->AddComponent<EditTopUI>();
    const Handle<UIGroup> panel = MakeRect(top->GetNode(), {0, 0, 400, 400}, "Main")->AddComponent<UIGroup>();
    panel->AddPlayAnim(Zoom(panel->GetNode(), 2));
    Field<Handle<UIGroup>>(*top, "m_MainGroup") = panel;
    // The list's 0.1 seconds against the panel's 2 leave a long stretch in which the step is Idle
    // and the panel still plays, which the checks below depend on.
    Field<std::vector<Handle<AnimUIPlayer>>>(*top, "m_AnimList") = {Zoom(top->GetNode(), 0.1f)};

    top->PlayIn();
    ASSERT_TRUE(RunUntil([&] { return top->Step() == EditTopUI::eStep::Idle; }, 30));
    EXPECT_TRUE(panel->IsPlayingInOut());

    // Left now, it ends only once the panel has turned round and gone.
    top->PlayOut();
    ASSERT_TRUE(RunUntil([&] { return top->IsMenuEnd(); }, 3 * 30));
    EXPECT_FALSE(panel->IsPlayingInOut());
}

} // namespace
