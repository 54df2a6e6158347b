/*
 * Checks that a HomeMenuBuildLabel keeps its target at a stored XY position divided by the main
 * camera's orthographic size, so the target is placed anew when the zoom changes.
 */
#include "town/home/HomeMenuBuildLabel.h"

#include "platform/render/Camera.h"
#include "support/Fields.h"
#include "support/WorldTest.h"

namespace {

TEST(HomeMenuBuildLabel, ItsTargetKeepsToTheTownPlaceDividedByTheZoom) {
    const Handle<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->SetMain(true);
    camera->SetOrthographic(true);
    const Handle<Node> holder = Node::Create("Holder");
    holder->SetPosition({0, 0, 5});
    const Handle<Node> target = Node::Create("Target", holder);
    const Handle<HomeMenuBuildLabel> label = Node::Create("Label")->AddComponent<HomeMenuBuildLabel>();
    Field<Vector2>(*label, "m_Position") = {3, -1.5f};
    Field<Handle<Node>>(*label, "m_TargetRectTransform") = target;
    // At size 1.5 the target belongs at (2, -1), at size 3 at (1, -0.5). Changing the size on one
    // live label shows that the place isn't worked out just once.
    for (const float size : {1.5f, 3.0f}) {
        camera->SetOrthographicSize(size);
        RunFrames();
        EXPECT_TRUE(IsNear(target->Position().XY(), Vector2(3, -1.5f) / size)) << size;
        EXPECT_FLOAT_EQ(target->LocalPosition().z, 0);
    }
}

} // namespace
