/*
 * Runs two components through the frame loop and judges them by what they leave behind. The clock
 * is read once, after almost two seconds of running. The viewer gets a dormant model and a dormant
 * clip in one slot, starts when its flag is set, and is then judged through the CorvelAnimCtrl on
 * its own node.
 */
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "support/WorldTest.h"
#include "system/tools/RealTimeClock.h"
#include "system/tools/SceneViewer.h"

TEST(RealTimeClock, ShowsLocalTimeAndCountsWholeSecondsInUtc) {
    const auto clock = Node::Create("Clock")->AddComponent<RealTimeClock>();
    RunSeconds(1.9f);
    EXPECT_EQ(clock->GetHour(), 12);
    // The fraction is dropped: 1.9 seconds add one. 1712718001 is 03:00:01 UTC, so the hour of 12
    // above is nine hours ahead of it.
    EXPECT_EQ(clock->GetUTCSecondFromEpoch(), 1712718001);
}

TEST(SceneViewer, PlaysItsSlotsAndReplacesThemWhenAskedAgain) {
    const auto model = Node::CreateDormant("Lantern");
    model->AddComponent<CsbHandler>();
    const auto clip = Node::CreateDormant("Lantern@swing");
    clip->AddComponent<CorvelAnimClipHolder>()->m_CorvelAnimClip->m_Name = "Lantern@swing";
    const auto viewer = Node::Create("Viewer")->AddComponent<SceneViewer>();
    viewer->m_SceneTemplateArray[3] = {.m_TargetTemplate = model, .m_AnimClipTemplate = clip};

    for (int round = 0; round < 2; ++round) {
        viewer->m_bInstantiate = true;
        RunFrames(5);
        // The second round must end with the same count. Nodes left over from the first round
        // would raise it.
        EXPECT_EQ(Count(World::Roots()), 3);
        EXPECT_EQ(viewer->GetComponent<CorvelAnimCtrl>()->GetPlayState(), CorvelAnimCtrl::ePlayState_Play);
    }
}

TEST(SceneViewer, PlaysTheClipBetweenTheFirstAndTheSecondAt) {
    const auto model = Node::CreateDormant("Lantern");
    model->AddComponent<CsbHandler>();
    const auto clip = Node::CreateDormant("Lantern@swing@slow");
    clip->AddComponent<CorvelAnimClipHolder>()->m_CorvelAnimClip->m_Name = "Lantern@swing@slow";
    const auto viewer = Node::Create("Viewer")->AddComponent<SceneViewer>();
    viewer->m_SceneTemplateArray[0] = {.m_TargetTemplate = model, .m_AnimClipTemplate = clip};
    viewer->m_bInstantiate = true;
    RunFrames(5);
    const auto controller = viewer->GetComponent<CorvelAnimCtrl>();
    // The handler's key is the middle piece of "Lantern@swing@slow", without the model's name or
    // the last part.
    ASSERT_TRUE(controller->GetReferenceAnimHandler("swing"));
    EXPECT_EQ(controller->GetPlayState(), CorvelAnimCtrl::ePlayState_Play);
}
