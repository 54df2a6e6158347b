/*
 * Feeds simulated fingers to the touch tracker and checks how it tells taps, double taps and
 * flicks apart and which finger it gives to which hand. A touch is looked up by its index or by
 * its hand, and the two can disagree about where it started. Triggers are read before another
 * frame is run, since they last for one frame.
 */
#include "system/InputTouch.h"

#include "support/Finger.h"
#include "support/GameRoot.h"

namespace {

using Hand = InputTouch::eHandID;

InputTouch& StartTracker() {
    StartGameRoot();
    return *InputTouch::Inst();
}

} // namespace

TEST(InputTouch, ATapEndsNearItsStartAndBetweenTheSideBars) {
    // At 2:1 a 16:9 picture is 720 * 16 / 9 = 1280 pixels wide, which leaves bars of 80 at each
    // side. A tap at x 80 therefore counts, while 79 and 1361 lie in the bars.
    Screen::SetSize(1440, 720);
    Screen::SetDpi(320);
    const InputTouch& touch = StartTracker();
    const struct {
        Vector2 start, move;
        bool isTap, isTrigger;
    } cases[] = {
        {{500, 300}, {0.5f, 0}, true, true}, {{500, 300}, {100, 0}, true, false}, {{500, 300}, {231, 0}, false, false},
        {{80, 0}, {}, true, true},           {{79, 300}, {}, false, true},        {{1361, 300}, {}, false, true},
    };
    // The two flags differ: isTap allows a move of 100 pixels but refuses the bars, while
    // isTrigger ignores the bars but is lost after those 100 pixels.
    for (const auto& [start, move, isTap, isTrigger] : cases) {
        SCOPED_TRACE(testing::PrintToString(start + move));
        Finger finger;
        Vector2 point;
        finger.Press(start);
        finger.MoveBy(move);
        EXPECT_FALSE(touch.DetectTriggerOfSingleTouch(point, 0));
        finger.Release();
        EXPECT_EQ(touch.DetectTriggerOfSingleTouch(point, 0), isTap);
        EXPECT_EQ(point, isTap ? start + move : Vector2());
        EXPECT_EQ(touch.GetInfo(0).m_bTrigger, isTrigger);
        // A move too small to lose the trigger, half a pixel here, leaves the current position at
        // the start, although the tap's point includes it.
        EXPECT_TRUE(IsNear(touch.GetInfo(0).m_CurrentPos, isTrigger ? start : start + move));
        RunFrames();
        EXPECT_FALSE(touch.IsAvailable(0));
        EXPECT_EQ(touch.GetAvailableTouchCnt(), 1);
    }
}

TEST(InputTouch, ATouchRightAfterAnotherIsMeasuredFromItsOwnStart) {
    const InputTouch& touch = StartTracker();
    Finger finger;
    finger.Tap({100, 100});
    // Measured from the first tap's start, this one would look like a drag of 800 by 400 pixels.
    finger.Tap({900, 500});
    Vector2 point;
    EXPECT_TRUE(touch.DetectTriggerOfSingleTouch(point, 1));
    EXPECT_FALSE(touch.IsAvailable(0));
}

TEST(InputTouch, FollowsThreeFingersAndOneForEachHand) {
    const InputTouch& touch = StartTracker();
    std::array fingers{Finger(0), Finger(1), Finger(2), Finger(3)};
    for (int i = 0; i < Count(fingers); ++i) {
        fingers[i].Press({100.0f * (i + 1), 100});
    }
    EXPECT_EQ(touch.GetAvailableTouchCnt(), 3);
    EXPECT_EQ(touch.GetInfo(Hand::eLeft).m_StartPos.x, 100);
    EXPECT_EQ(touch.GetInfo(Hand::eRight).m_StartPos.x, 200);

    // With finger 1 gone the right hand is free. Finger 0 moves from x 100 to 700 and becomes the
    // right hand, starting anew at 700, while touch 0 still measures its flick from 100.
    fingers[1].Release();
    RunFrames();
    fingers[0].MoveBy({600, 0});
    EXPECT_FALSE(touch.IsAvailable(Hand::eLeft));
    EXPECT_EQ(touch.GetInfo(Hand::eRight).m_StartPos.x, 700);
    Vector3 flick;
    EXPECT_TRUE(touch.GetFlick(flick, 0));
    EXPECT_TRUE(IsNear(flick, {600, 0, 600}));

    InputFeed::CancelTouches();
    RunFrames();
    EXPECT_FALSE(touch.IsAvailable(0) || touch.IsAvailable(Hand::eRight));
}

TEST(InputTouch, ADoubleTapShowsForOneFrame) {
    const InputTouch& touch = StartTracker();
    // Waits out the double-tap time, so that the first tap below is not taken for a second one.
    RunSeconds(InputTouch::THRESHOLD_DBLTOUCH_FRAME + 1);
    Vector2 point;
    for (const bool isSecond : {false, true}) {
        Finger().Tap({300, 200});
        EXPECT_EQ(touch.DectectTriggerOfDoubleTouch(point, 0), isSecond);
        RunFrames();
    }
    EXPECT_EQ(point, Vector2(300, 200));
    EXPECT_FALSE(touch.IsTriggerOfDoubleTouch(0));
}
