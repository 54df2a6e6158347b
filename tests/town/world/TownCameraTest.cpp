/*
 * Drives a TownCamera on an orthographic camera with scripted fingers, the wheel and timed keys,
 * then checks where the view ends up. The fixture wires a fresh node for each test, and frames are
 * run so that drift, zoom and keys can advance. Places are mostly compared through Pos and zooms
 * through the orthographic size, where smaller means closer. Two limits recur: a zoom that is not
 * forced stays between 3 and 5.5, and the move range narrows as the size grows, so that a zoom can
 * also shift the camera.
 */
#include "town/world/TownCamera.h"

#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"
#include "support/Finger.h"
#include "support/GameRoot.h"
#include "support/Interface.h"

namespace {

class TownCameraTest : public testing::Test {
protected:
    void SetUp() override {
        StartGameRoot();
        const auto node = Node::Create("TownCamera");
        view = node->AddComponent<Camera>();
        view->SetOrthographic(true);
        // The range the camera may move in depends on this size, so it is set before
        // BuildMoveRange runs.
        view->SetOrthographicSize(4);
        camera = node->AddComponent<TownCamera>();
        camera->m_Camera = view;
        camera->m_Transform = node;
        camera->BuildMoveRange();
    }

    Vector2 Pos() const { return camera->m_Transform->LocalPosition().XY(); }

    Handle<Camera> view;
    Handle<TownCamera> camera;
};

TEST_F(TownCameraTest, TheViewFollowsADragPastItsThresholdAndDriftsOnAfterRelease) {
    // The first move of 3 pixels stays under 3.75 and the next brings the total to 5, so the
    // threshold is held against the distance since the press, not against a single step of 2.
    EXPECT_FLOAT_EQ(camera->ThresholdMovePixel(), 3.75f);
    Finger finger;
    finger.Press({600, 300});
    finger.MoveBy({3, 0});
    EXPECT_FALSE(camera->IsDragging());
    EXPECT_EQ(Pos(), Vector2());
    finger.MoveBy({2, 0});
    EXPECT_TRUE(camera->IsDragging());
    EXPECT_EQ(Pos(), Vector2()) << "the frame the drag starts does not move";
    finger.MoveBy({-40, 20});
    // 40 pixels of 1334 on a view 2 x 4 x aspect wide.
    const float perPixel = 2 * 4 / 750.f;
    // The camera goes against the finger. At 8 / 750, about 0.0107 units a pixel, the 40 pixels in
    // x shift it by 0.427 and the 20 in y by 0.213, each with the opposite sign.
    EXPECT_TRUE(IsNear(Pos(), {40 * perPixel, -20 * perPixel}));
    const Vector2 step = camera->CameraMoveVec();
    finger.Release();
    EXPECT_FALSE(camera->IsDragging());
    // The release already drifts: the last step, damped once by 0.96, is taken off the position.
    // The next frame takes off 0.96 x 0.96 of it, so the drift dies away geometrically.
    EXPECT_TRUE(IsNear(Pos(), Vector2(40 * perPixel, -20 * perPixel) - step * 0.96f));
    const Vector2 before = Pos();
    RunFrames();
    EXPECT_TRUE(IsNear(Pos() - before, -step * 0.96f * 0.96f));
    RunFrames(400);
    // Squaring drops the sign. After 400 frames of damping, a step of 0.43 is far below the 0.0001
    // allowed here.
    EXPECT_LT(camera->CameraMoveVec().x * camera->CameraMoveVec().x, 1e-8f);
    const Rect range = camera->MoveRange();
    EXPECT_GE(Pos().x, range.Min().x);
    EXPECT_LE(Pos().y, range.Max().y);
}

TEST_F(TownCameraTest, SpreadingFingersZoomsInWithinTheLimits) {
    Finger a(1), b(2);
    a.Press({500, 375});
    b.Press({700, 375});
    EXPECT_TRUE(camera->IsPinching());
    EXPECT_FALSE(camera->IsDragging());
    b.MoveBy({100, 0});
    EXPECT_FLOAT_EQ(view->OrthographicSize(), 3) << "a ratio of 1.5 asks for 2.67, below the closest zoom";
    // The gap is now 50 pixels against 200 at the start, which asks for a size of 16, so the wide
    // limit decides.
    b.MoveBy({-250, 0});
    EXPECT_FLOAT_EQ(view->OrthographicSize(), 5.5f) << "closing the fingers zooms out to the widest";
    a.Release();
    b.Release();
    EXPECT_FALSE(camera->IsPinching());
    RunFrames();

    InputFeed::TurnWheel(2, {600, 300});
    // The wheel may take a few frames to show, hence the bounded wait. The 40 frames after it let
    // the zoom run on, and it must still not pass 3.
    ASSERT_TRUE(RunUntil([&] { return view->OrthographicSize() < 5.5f; }, 10));
    RunFrames(40);
    EXPECT_LT(view->OrthographicSize(), 5.5f);
    EXPECT_GE(view->OrthographicSize(), 3);
}

TEST_F(TownCameraTest, FingersThatComeDownOnTheInterfaceNeitherDragNorZoom) {
    const auto button = MakeBox(MakeCanvas()->GetNode(), {100, 100, 200, 200})->GetNode();
    button->SetLayer(Layers::IndexOf("UI"));
    RunFrames();
    Finger finger;
    finger.Press({150, 150});
    finger.MoveBy({40, 0});
    finger.MoveBy({40, 0});
    EXPECT_FALSE(camera->IsDragging());
    EXPECT_EQ(Pos(), Vector2());
    finger.Release();

    Finger a(1), b(2);
    // This finger comes down on the box and the other well outside it. One finger on the interface
    // is enough to rule out the pinch, although the gap changes by 200 pixels.
    a.Press({200, 200});
    b.Press({700, 375});
    b.MoveBy({200, 0});
    EXPECT_FLOAT_EQ(view->OrthographicSize(), 4) << "one finger of the pinch is on a button";
    a.Release();
    b.Release();
}

TEST_F(TownCameraTest, WhileAKeyRunsTouchesNeitherDragNorZoom) {
    // Both keys last ten frames. The finger moves 80 pixels in the meantime, far past the drag
    // threshold, so only the running keys can hold the drag back.
    camera->SetPositionKey({1, 1}, 10 * FRAME_SECONDS);
    camera->SetSizeKey(2, 10 * FRAME_SECONDS, true);
    Finger finger;
    finger.Press({600, 300});
    finger.MoveBy({40, 0});
    finger.MoveBy({40, 0});
    EXPECT_FALSE(camera->IsDragging());
    RunFrames(10);
    finger.Release();
    EXPECT_TRUE(IsNear(Pos(), {1, 1})) << "the finger moved nothing";
    EXPECT_FLOAT_EQ(view->OrthographicSize(), 2) << "a forced size stays below the limit";
    camera->SetZoom(1, false);
    EXPECT_FLOAT_EQ(view->OrthographicSize(), 3);
    // Neither value is a usable size, so both are ignored and 3 stays, even where the zoom is
    // forced.
    camera->SetZoom(std::nanf(""), false);
    camera->SetZoom(std::numeric_limits<float>::infinity(), true);
    EXPECT_FLOAT_EQ(view->OrthographicSize(), 3);
}

TEST_F(TownCameraTest, KeysEaseAlongTheirPathAndANinthIsDropped) {
    TownCameraKeyPakage keys;
    for (int i = 0; i < 9; ++i) {
        // Slots run from 0 to 7, so index 8 is refused and not counted.
        keys.EntryAction(MakeRef<TownCameraSize>(camera.Get(), 4, 5, 1), i);
    }
    EXPECT_EQ(keys.m_Num, 8);
    EXPECT_EQ(keys.GetAction(8), nullptr);
    EXPECT_NE(keys.GetAction(7), nullptr);
    keys.Relase();
    EXPECT_EQ(keys.m_Num, 0);

    const float time = 10 * FRAME_SECONDS;
    // PartsUpdate is called by hand, one frame a call, so ten calls use up the time. The tenth
    // returns false and lands on the end point.
    TownCameraMove bez(camera.Get(), {0, 0, -20}, {3, 0, -20}, {3, 0, -20}, {0, 0, -20}, time);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(bez.PartsUpdate());
    }
    // Half way along a curve whose control points both lie at 3: 0.75 x 3.
    EXPECT_NEAR(camera->m_Transform->LocalPosition().x, 2.25f, 0.05f);
    for (int i = 0; i < 4; ++i) {
        bez.PartsUpdate();
    }
    EXPECT_FALSE(bez.PartsUpdate());
    EXPECT_TRUE(IsNear(camera->m_Transform->LocalPosition(), {0, 0, -20}));
}

TEST_F(TownCameraTest, TheMoveRangeShrinksWithTheViewAndCollapsesWhenItIsWider) {
    const float aspect = view->Aspect();
    const struct {
        // The figures are a field of 19.2 by 14.4 less a view of 2 x size x aspect by 2 x size,
        // never below 0. The height at size 3 is 14.4 - 6 = 8.4; at 8 the view is taller than the
        // field.
        float size, w, h;
    } cases[] = {{3, 19.2f - 6 * aspect, 8.4f}, {5.5f, std::max(0.f, 19.2f - 11 * aspect), 3.4f}, {8, 0, 0}};
    for (const auto& c : cases) {
        const Rect range = camera->CalcMoveRange(c.size);
        EXPECT_NEAR(range.width, c.w, 1e-3f) << c.size;
        EXPECT_NEAR(range.height, c.h, 1e-3f) << c.size;
        EXPECT_NEAR(range.Min().x, -c.w / 2, 1e-3f) << c.size;
    }
    // At size 8 the range has no extent, so the zoom itself pulls the camera back to the centre
    // and leaves z alone.
    camera->m_Transform->SetLocalPosition({50, -50, -20});
    camera->SetZoom(8, true);
    EXPECT_TRUE(IsNear(camera->m_Transform->LocalPosition(), {0, 0, -20}));
}

TEST_F(TownCameraTest, TheNextSceneStartsWhereTheLastLeftUnlessItMayNotOverwrite) {
    camera->m_Transform->SetLocalPosition({1.5f, -0.5f, -20});
    view->SetOrthographicSize(3.5f);
    camera->PushPopBackUpData();
    camera->m_Transform->SetLocalPosition({});
    view->SetOrthographicSize(4);
    camera->PopBackUpData(true);
    EXPECT_EQ(Pos(), Vector2());
    // This push keeps the origin at size 4, so a pop that gave (1.5, -0.5) would still be using
    // the first one.
    camera->PushPopBackUpData();
    camera->m_Transform->SetLocalPosition({1.5f, -0.5f, -20});
    camera->PopBackUpData(false);
    EXPECT_EQ(Pos(), Vector2());
    EXPECT_FLOAT_EQ(view->OrthographicSize(), 4);
    // The kept place is a component on the GameSystem node. A pop removes it, which is why the
    // next one has nothing to apply.
    EXPECT_FALSE(GameSystem::Inst()->GetNode()->GetComponent<TownCameraBackUpKey>());
    camera->PopBackUpData(false);
    EXPECT_EQ(Pos(), Vector2()) << "without a kept place nothing changes";
}

} // namespace
