/*
 * Taps the screen with a simulated finger and reads back the columns at which touch marks stand.
 * The marks are looked up under the manager that the game root owns, so a camera or render mode
 * set on that manager applies to the marks read afterwards. One test follows a single mark from
 * press to disappearance, the other makes more touches than there are marks.
 */
#include "system/TouchEffect.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectUtility.h"
#include "support/Finger.h"
#include "support/GameRoot.h"
#include "support/Interface.h"
#include "support/Journey.h"
#include "system/TouchEffectManager.h"

namespace {

/// Where the marks are on the screen, from left to right.
std::vector<int> MarkColumns() {
    std::vector<int> columns;
    for (const auto& mark : GameSystem::Inst()->TouchEffectMng()->GetComponentsInChildren<TouchEffect>()) {
        columns.push_back(RoundToInt(RectUtility::ScreenRect(mark->GetNode()).x));
    }
    // Sorting makes the result independent of the order in which the marks hang under the manager.
    std::ranges::sort(columns);
    return columns;
}

} // namespace

TEST(TouchEffect, EachTouchShowsOneMarkAtTheFingerThroughAnyCamera) {
    const GameSystem& game = StartGameRoot();
    const std::function<void()> ways[] = {
        [] {},
        [&] { game.TouchEffectMng()->ChangeCamera(game.FullUICamera()); },
        [&] { game.TouchEffectMng()->ChangeRenderMode(CanvasMode::Overlay); },
    };
    for (const auto& change : ways) {
        // The changes add up, because one game root serves all three rounds.
        change();
        RunFrames(2);
        Finger finger;
        finger.Press({300, 200});
        // The mark stays at 300 although the finger moves on to 350.
        finger.MoveBy({50, 0});
        EXPECT_THAT(MarkColumns(), testing::ElementsAre(300));
        RunSeconds(1);
        EXPECT_THAT(MarkColumns(), testing::IsEmpty());
        finger.Release();
    }
}

TEST(TouchEffect, TheOldestMarkMakesWayWhenAllAreInUse) {
    Journey game;
    StartGameRoot();
    game.Resize(1600, 750);
    MakeBox(MakeCanvas(-1)->GetNode(), {0, 0, 700, 750}, Color::FromBytes(255, 248, 234));
    GameSystem::Inst()->TouchEffectMng()->ChangeRenderMode(CanvasMode::Overlay);
    RunFrames(2);
    for (int i = 2; i <= 8; ++i) {
        // Seven taps land at 300, 450 and so on up to 1200. Six marks remain, and the one at 300
        // is gone.
        Finger().Tap({150.0f * i, 375});
    }
    EXPECT_THAT(MarkColumns(), testing::ElementsAre(450, 600, 750, 900, 1050, 1200));
    game.Screenshot("system/touch-marks");
}
