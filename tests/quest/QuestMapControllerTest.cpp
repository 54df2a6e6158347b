/*
 * Drives the quest map controller through a real camera node and reads the results back from that
 * camera. The fixture sets a 1920 by 1080 screen, builds an orthographic camera that stands off
 * centre, and attaches it, so its tests start with the map already fitted. From there they detach,
 * ask for move ranges, or set zooms and read the size and position. The last test uses a
 * controller that was given no camera.
 */
#include "quest/map/QuestMapController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"
#include "support/WorldTest.h"

namespace {

class QuestMapCamera : public testing::Test {
protected:
    explicit QuestMapCamera(int width = 1920, int height = 1080) {
        Screen::SetSize(width, height);
        const auto node = Node::Create("MainCamera");
        // Off centre on purpose: attaching is expected to move x and y to 0 and to keep the depth
        // of -50.
        node->SetPosition({0.5f, -0.5f, -50});
        camera = node->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetCullingMask(LayerMask::Of("Default"));
        controller.AttachCamera(camera);
    }
    // The screen size outlives the fixture, so it is put back for the tests that run afterwards.
    ~QuestMapCamera() override { Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT); }

    Handle<Camera> camera;
    QuestMapController controller;
};

TEST_F(QuestMapCamera, AttachingFitsTheWholeMapAndShowsOnlyIt) {
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.4f);
    EXPECT_EQ(camera->GetNode()->Position(), Vector3(0, 0, -50));
    EXPECT_EQ(camera->CullingMask(), LayerMask::Of("QuestMap"));
    controller.DetachCamera();
    EXPECT_EQ(camera->CullingMask(), LayerMask::Of("Default"));
    EXPECT_FALSE(controller.EnableCamera());
}

TEST_F(QuestMapCamera, TheViewStaysInsideTheMapAtEverySize) {
    // At size 4 the view reaches 4 up and 4 × 16 / 9 = 7.1111 sideways. The map reaches 5.4 and
    // 9.6, which leaves 1.4 and 2.4889 to move. At 9 the view is larger than the map, and the
    // range closes to zero instead of turning negative.
    struct Case {
        float size, halfWidth, halfHeight;
    } cases[] = {{5.4f, 0, 0}, {3.2f, 3.9111f, 2.2f}, {4, 2.4889f, 1.4f}, {9, 0, 0}};
    for (const Case& c : cases) {
        const Rect range = controller.CalcMoveRange(c.size);
        EXPECT_NEAR(range.Max().x, c.halfWidth, 1e-3f) << c.size;
        EXPECT_NEAR(range.Min().x, -c.halfWidth, 1e-3f) << c.size;
        EXPECT_NEAR(range.Max().y, c.halfHeight, 1e-3f) << c.size;
        EXPECT_NEAR(range.Min().y, -c.halfHeight, 1e-3f) << c.size;
    }
}

TEST_F(QuestMapCamera, ZoomStaysBetweenTheCloseUpAndTheWholeMapUnlessForced) {
    // The cases share one controller, so their order counts: not-a-number and infinity expect 4
    // because the case before them left 4. Force lifts the lower limit of 3.2 but does not let an
    // infinite size through.
    struct Case {
        float asked;
        bool isForce;
        float size;
    } cases[] = {{2, false, 3.2f},          {9, false, 5.4f},    {4, false, 4},
                 {std::nanf(""), false, 4}, {INFINITY, true, 4}, {2, true, 2}};
    for (const Case& c : cases) {
        controller.SetZoom(c.asked, c.isForce);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.size) << c.asked;
    }
    // A forced size still pulls the camera back inside the range of that size.
    camera->GetNode()->SetLocalPosition({20, -20, -50});
    controller.SetZoom(4, true);
    EXPECT_NEAR(camera->GetNode()->LocalPosition().x, 2.4889f, 1e-3f);
    EXPECT_NEAR(camera->GetNode()->LocalPosition().y, -1.4f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->GetNode()->LocalPosition().z, -50);
}

TEST(QuestMapCameraAlone, WithoutACameraZoomDoesNothing) {
    QuestMapController controller;
    controller.SetZoom(4, true);
    controller.CorrectCameraTransform();
    EXPECT_FALSE(controller.EnableCamera());
}

} // namespace
