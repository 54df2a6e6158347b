/*
 * Checks the battle camera's framing, zooms and shakes on an orthographic camera with hand-made
 * settings. MakeCamera builds the node, places it and fills in the parameter lists, and the tests
 * then start a move, let time run and read the node's position. Zooms and shakes move the same
 * node, so where one leaves it is where the next begins.
 */
#include "battle/action/BattleCamera.h"
#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "support/Fields.h"
#include "support/WorldTest.h"

namespace {

using Zoom = BattleCamera::eZoomType;
using ZoomParams = std::vector<BattleCamera::ZoomParam>;
using ShakeParams = std::vector<BattleCamera::ShakeParam>;

// The screen size and the node's position are set before the component is added, and they are the
// default view that ResetDefault returns to. Each list has just two entries, so later zoom and
// shake types have no settings.
Handle<BattleCamera> MakeCamera() {
    Screen::SetSize(1920, 1080);
    const Handle<Node> node = Node::Create("BattleCamera");
    node->SetPosition({0, 1, -10});
    node->AddComponent<Camera>()->SetOrthographic(true);
    const auto camera = node->AddComponent<BattleCamera>();
    Field<ZoomParams>(*camera, "m_ZoomParams") = {{{10, 1, -10}, 3, 1}, {{-4, 0, -10}, 4, 0}};
    Field<ShakeParams>(*camera, "m_ShakeParams") = {{{0.3f, 0.3f, 0.5f}, Ease::Linear},
                                                    {{0.2f, 0.1f, 0.2f}, Ease::OutQuad}};
    return camera;
}

} // namespace

// The base is 1920 by 1080 with a size of 5.4, half its height, and so a half width of 9.6. A
// wider screen keeps 5.4. At 1600 by 1200 the ratio is 4:3, and 9.6 divided by 4/3 gives 7.2.
TEST(BattleCamera, TheDefaultSizeKeepsTheWholeBaseWidthInView) {
    for (const auto& [width, height, size] :
         std::vector<std::tuple<int, int, float>>{{2000, 1000, 5.4f}, {1600, 1200, 7.2f}, {1920, 1080, 5.4f}}) {
        Screen::SetSize(width, height);
        const auto camera = Node::Create("BattleCamera")->AddComponent<BattleCamera>();
        EXPECT_NEAR(camera->CalcDefaultOrthographic(), size, 1e-4f) << width << "x" << height;
    }
}

// The other layers are checked too, as an empty mask would also leave out the interface.
TEST(BattleCamera, LeavesTheInterfacesLayerToTheInterfacesCameras) {
    const auto camera = MakeCamera()->GetNode()->GetComponent<Camera>();
    EXPECT_FALSE(camera->CullingMask().Has(Layers::IndexOf(BattleCamera::INTERFACE_LAYER)));
    for (const char* seen : {"Default", "Character"}) {
        EXPECT_TRUE(camera->CullingMask().Has(Layers::IndexOf(seen))) << seen;
    }
}

TEST(BattleCamera, AZoomEasesNinetyNineNinePercentOfTheWayAndStays) {
    const auto camera = MakeCamera();
    camera->ZoomStart(Zoom::ToPlayer);
    EXPECT_TRUE(camera->IsMoving());
    RunSeconds(1);
    EXPECT_FALSE(camera->IsMoving());
    EXPECT_TRUE(camera->IsZoomed());
    // The move runs from 0 to 10 and ends at 99.9 percent, which is 9.99. It is not snapped to 10
    // afterwards, so code that waits for the exact target would never see it.
    EXPECT_NEAR(camera->GetNode()->Position().x, 9.99f, 0.01f);
    EXPECT_LT(camera->GetNode()->Position().x, 10);
    RunSeconds(0.5f);
    EXPECT_LT(camera->GetNode()->Position().x, 10);

    // A zoom of no time is there in its first frame.
    camera->ZoomStart(Zoom::ToEnemy);
    RunFrames(1);
    EXPECT_FALSE(camera->IsMoving());
    EXPECT_EQ(camera->GetNode()->Position(), Vector3(-4, 0, -10));
    EXPECT_FLOAT_EQ(camera->GetCamera()->OrthographicSize(), 4);

    camera->ToDefault(0.8f);
    RunSeconds(0.7f);
    EXPECT_TRUE(camera->IsMoving());
    RunSeconds(0.1f);
    EXPECT_FALSE(camera->IsMoving());
    EXPECT_FALSE(camera->IsZoomed());

    camera->ZoomStart(Zoom::ToPlayer);
    // A time of 0 does not mean an instant return here, unlike in the zoom settings: the camera is
    // still moving after 0.9 seconds and done after 1.
    camera->ToDefault(0);
    RunSeconds(0.9f);
    EXPECT_TRUE(camera->IsMoving());
    RunSeconds(0.1f);
    EXPECT_FALSE(camera->IsZoomed());
    // Puts the camera exactly on its default position and size, where an eased move stops just
    // short.
    camera->ResetDefault();
    EXPECT_EQ(camera->GetNode()->Position(), Vector3(0, 1, -10));
    EXPECT_FLOAT_EQ(camera->GetCamera()->OrthographicSize(), 5.4f);
}

// A hit shake brings x to 0 even though the camera stood at 2, and leaves y and z where the shake
// began.
TEST(BattleCamera, AHitShakeEndsOnTheCentreLineAndOutOfRangeTypesDoNothing) {
    const auto camera = MakeCamera();
    camera->GetNode()->SetPosition({2, 1, -10});
    camera->Shake(BattleCamera::eShakeType::Hit_Regist);
    RunSeconds(0.1f);
    // A second hit stops the first where it is and comes to rest from there.
    const Vector3 second = camera->GetNode()->Position();
    camera->Shake(BattleCamera::eShakeType::Hit_Regist);
    RunSeconds(0.3f);
    EXPECT_FALSE(Tween::IsPlaying(camera->GetNode()));
    EXPECT_EQ(camera->GetNode()->Position(), Vector3(0, second.y, second.z));

    // The last blow differs from a hit: it comes back to the place it started from, x included.
    camera->GetNode()->SetPosition({2, 1, -10});
    camera->Shake(BattleCamera::eShakeType::LastBlow);
    RunSeconds(0.6f);
    EXPECT_EQ(camera->GetNode()->Position(), Vector3(2, 1, -10));

    // None of these types has an entry in the lists, so no tween starts and the camera does not
    // count as moving.
    camera->Shake(BattleCamera::eShakeType::Stun);
    camera->ZoomStart(Zoom::WaveOut);
    camera->SetZoom(Zoom::Num);
    EXPECT_FALSE(Tween::IsPlaying(camera->GetNode()));
    EXPECT_FALSE(camera->IsMoving());
}
