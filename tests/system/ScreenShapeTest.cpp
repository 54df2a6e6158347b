/*
 * Checks how the picture keeps its shape on screens of different proportions: the side bars, the
 * camera's viewport, the interface coordinates and the size of an orthographic camera. The tests
 * that resize the screen run a frame before they read the result, because the components adjust
 * themselves during it. The last test asks whether a tap on a node would reach it.
 */
#include "platform/render/Camera.h"
#include "support/GameRoot.h"
#include "support/Interface.h"
#include "system/AdjustOrthographicCamera.h"
#include "system/AspectScope.h"
#include "system/AspectScopeFilter.h"
#include "system/GameScreen.h"
#include "system/Utility.h"

namespace {

// Returns the corner's failure if there is one, so a message about the size means that the corner
// was right.
testing::AssertionResult HasViewport(const Handle<Camera>& camera, Vector2 min, Vector2 size) {
    const auto atCorner = IsNear(camera->Viewport().Min(), min);
    return atCorner ? IsNear(camera->Viewport().Size(), size) : atCorner;
}

void Resize(int width, int height) {
    Screen::SetSize(width, height);
    RunFrames();
}

} // namespace

TEST(ScreenShape, TheBarsAndTheViewportFollowTheWindow) {
    const GameSystem& game = StartGameRoot();
    const Handle<AspectScopeFilter> bars = game.GetAspectScopeFilter();
    Resize(1024, 768);
    EXPECT_EQ(bars->GetCineScoImagesSizeDelta(), Vector2());
    EXPECT_TRUE(HasViewport(game.UICamera(), {0, 0}, {1, 1}));

    const Handle<AspectScope> scope = game.UICamera()->GetComponent<AspectScope>();
    // A 16:9 picture 1024 pixels wide is 576 high, 0.75 of 768, which leaves 0.125 above and
    // below. Until this call the viewport fills the window.
    EXPECT_TRUE(scope->FixSafeAreaVertical());
    EXPECT_TRUE(HasViewport(game.UICamera(), {0, 0.125f}, {1, 0.75f}));

    Resize(1440, 720);
    // At 2:1 there is nothing to fix vertically. The picture takes 1280 of 1440 columns, and the
    // right bar starts at 80 + 1280 = 1360.
    EXPECT_FALSE(scope->FixSafeAreaVertical());
    EXPECT_TRUE(HasViewport(game.UICamera(), {80.0f / 1440, 0}, {1280.0f / 1440, 1}));
    EXPECT_EQ(bars->GetCineScoImagesSizeDelta(), Vector2(80, 720));
    EXPECT_TRUE(bars->GetCineScoImages(1)->IsActiveAndEnabled());
    EXPECT_TRUE(IsNear(bars->GetCineScoImages(1)->GetNode()->WorldCorners()[0], {1360, 0, 0}));
}

TEST(ScreenShape, TheInterfaceSpaceIsACentredBoxWithYDown) {
    GameScreen::Create();
    const GameScreen& screen = *GameScreen::Instance();
    EXPECT_TRUE(IsNear(screen.screenSpace().fixedAspectPos(), {417, 0}));
    // The box starts at x 417, and 500 pixels further on the interface's x is 320, so a pixel is
    // 0.64 units. The screen's y of 750 becomes 0 because y runs down from the top.
    EXPECT_TRUE(IsNear(screen.ScreenToUI({917, 750}), {320, 0}));
    EXPECT_TRUE(IsNear(screen.GetGUITextScale(), {1, 2.0f / 3, 1}));
}

TEST(ScreenShape, AnAdjustedCameraKeepsTheWholePictureInView) {
    // Half a height of 5.4 shows 10.8 units, and 19.2 across at 16:9. At 4:3 the width decides:
    // 19.2 * 3 / 4 = 14.4 high, half of which is 7.2.
    for (const auto& [width, height, size] : {std::tuple(1440, 720, 5.4f), {1024, 768, 7.2f}}) {
        Screen::SetSize(width, height);
        const auto camera = Node::Create("Camera")->AddComponent<Camera>();
        const auto adjuster = camera->GetNode()->AddComponent<AdjustOrthographicCamera>();
        RunFrames();
        EXPECT_NEAR(camera->OrthographicSize(), size, 1e-4f);
        // The adjuster is gone after one frame: it sets the size once and removes itself.
        EXPECT_FALSE(adjuster);
    }
}

TEST(Utility, AButtonCanBeTappedUnlessSomethingElseCoversIt) {
    const auto canvas = MakeCanvas()->GetNode();
    MakeBox(canvas, {0, 0, 1334, 750});
    const auto button = MakeRect(canvas, {100, 100, 200, 80});
    button->SetPivot({0, 1});
    // Neither a box inside the button nor the one laid down before it counts as a cover. The box
    // on the second canvas does.
    MakeBox(button, {10, 10, 180, 60});
    EXPECT_TRUE(Utility::CheckTapUI(button));
    MakeBox(MakeCanvas(1)->GetNode(), {0, 0, 1334, 750});
    EXPECT_FALSE(Utility::CheckTapUI(button));
    // A node outside a canvas passes even while the cover is up.
    EXPECT_TRUE(Utility::CheckTapUI(Node::Create("Model")));
}
