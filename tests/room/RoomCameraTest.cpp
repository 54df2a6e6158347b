/*
 * Checks how the room camera turns screen size, zoom and room bounds into drag thresholds and
 * movement limits. Make comes first in each test: it sets the global screen size and wires a
 * RoomGameCamera to an orthographic Camera by hand. The limits are then read directly, without
 * running a frame. The fixture's destructor restores the default size, so the change does not
 * reach later tests.
 */
#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"
#include "room/camera/RoomGameCamera.h"
#include "support/WorldTest.h"

namespace {

class RoomCamera : public testing::Test {
protected:
    void Make(int width, int height) {
        Screen::SetSize(width, height);
        const auto node = Node::Create("RoomCamera");
        view = node->AddComponent<Camera>();
        view->SetOrthographic(true);
        view->SetOrthographicSize(2);
        camera = node->AddComponent<RoomGameCamera>();
        camera->m_Camera = view;
        camera->m_Transform = node;
    }
    ~RoomCamera() override { Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT); }

    Handle<Camera> view;
    Handle<RoomGameCamera> camera;
};

TEST_F(RoomCamera, ThresholdsComeFromTheScreen) {
    // 3.75 is 750 / 200, and the edges are a quarter of each side. A slide of 3 pixels stays under
    // the threshold, one of 4 passes it.
    Make(1334, 750);
    EXPECT_FLOAT_EQ(camera->ThresholdMovePixel(), 3.75f);
    EXPECT_FLOAT_EQ(camera->EdgeWidth(), 333.5f);
    EXPECT_FLOAT_EQ(camera->EdgeHeight(), 187.5f);
    EXPECT_FALSE(camera->IsCheckTouchSlide({0, 0}, {3, 0}));
    EXPECT_TRUE(camera->IsCheckTouchSlide({0, 0}, {4, 0}));
}

TEST_F(RoomCamera, ZoomIsKeptInItsLimitsAndNonsenseIsIgnored) {
    Make(1334, 750);
    camera->SetMoveRange({-5, -4, 17.5f, 8});
    struct Case {
        float asked, size;
    } cases[] = {
        {10, 4},   {1, 1.5f}, {2.5f, 2.5f}, {std::nanf(""), 2.5f}, {std::numeric_limits<float>::infinity(), 2.5f},
        {-1, 1.5f}};
    // The cases share one camera, so NaN and infinity keep the 2.5 set just before them.
    for (const auto& c : cases) {
        camera->SetZoom(c.asked);
        EXPECT_FLOAT_EQ(camera->GetZoom(), c.size) << c.asked;
    }
    Vector3 pos{100, 100, 0};
    float size = 10;
    // Both arguments are clamped in place, while the camera's own zoom stays at the 1.5 the last
    // case left.
    camera->SimulatePosition(pos, size);
    EXPECT_FLOAT_EQ(size, 4);
    const Rect range = camera->CalcMoveRange(4);
    EXPECT_FLOAT_EQ(pos.x, range.Max().x);
    EXPECT_FLOAT_EQ(camera->GetZoom(), 1.5f);
}

TEST_F(RoomCamera, ANarrowRoomStopsSidewaysScrolling) {
    Make(1334, 750);
    camera->SetMoveRange({0, 0, 2, 20});
    // Half the view is about 3.56 wide, more than the whole room's 2, so both x limits meet at its
    // middle, 1.
    const Rect range = camera->CalcMoveRange(2);
    EXPECT_FLOAT_EQ(range.Min().x, 1);
    EXPECT_FLOAT_EQ(range.Max().x, 1);
    EXPECT_LT(range.Min().y, range.Max().y);
}

TEST_F(RoomCamera, WideScreensScaleTheViewByTheDesignWidth) {
    // 2:1 gives 1334 / 1500 of the view; 4:3 all of it.
    for (const auto& [w, h, f] : {std::tuple(1500, 750, 1334.0f / 1500), std::tuple(1000, 750, 1.0f)}) {
        Make(w, h);
        camera->SetMoveRange({-50, -50, 100, 100});
        const Rect range = camera->CalcMoveRange(2);
        EXPECT_NEAR(range.Min().x, -50 - 1 + f * view->Aspect() * 2, 1e-3f) << w;
    }
}

} // namespace
