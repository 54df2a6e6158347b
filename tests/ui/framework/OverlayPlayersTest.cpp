/*
 * Checks that overlay requests are served one after another and that clearing drops those still
 * waiting. A stub player and a stub screen stand in for a real overlay, and the scene is built in
 * code. The manager's close and end callbacks append to one log, whose order is the main evidence.
 */
#include "ui/framework/overlays/OverlayUIPlayerManager.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "support/GameRoot.h"
#include "ui/framework/UIInputBlock.h"

namespace {

// Leaving takes no time: PlayOut marks the screen as ended at once, so a test needn't wait for an
// animation.
class InstantScreen : public MenuUIBase {
    void PlayIn() override {}
    void PlayOut() override { m_IsEnded = true; }
    bool IsMenuEnd() override { return m_IsEnded; }

    bool m_IsEnded = false;
};

class SortPlayer : public OverlayUIPlayerBase {
    eChildSceneID GetUISceneID() const override { return eChildSceneID::SortUI; }
    void Setup(const Ref<OverlayUIArgBase>& /*arg*/) override {}
};

class OverlayPlayersTest : public testing::Test {
protected:
    void SetUp() override {
        overlays = StartGameRoot().OverlayUIMng();
        overlays->SetPlayerFactory([](eOverlaySceneID) { return MakeRef<SortPlayer>(); });
        // The function builds a new root whenever the scene is loaded, which matters because the
        // first test shows it twice.
        Scenes::Define("Sort_SortUI", []() -> Result<std::vector<Handle<Node>>> {
            const auto root = Node::CreateDormant("Sort_SortUI");
            root->AddComponent<Canvas>();
            root->AddComponent<InstantScreen>();
            return std::vector{root};
        });
    }

    void Open(const std::string& name) {
        // The name is captured by copy, since the callbacks run long after the parameter is gone.
        overlays->Open(eOverlaySceneID::Sort, {}, Unowned([=, this] { log += "close" + name + " "; }),
                       Unowned([=, this] { log += "end" + name + " "; }));
    }

    Handle<OverlayUIPlayerManager> overlays;
    std::string log;
};

TEST_F(OverlayPlayersTest, AQueuedRequestWaitsWithoutBlockingTheShownOverlay) {
    Open("1");
    Open("2");
    for (int shown = 0; shown < 2; ++shown) {
        // Input is blocked while an overlay opens. Waiting for the block first matters, as input
        // is also free before opening begins. The second pass opens nothing itself: the queued
        // request must start once the first overlay has ended.
        ASSERT_TRUE(RunUntil(UIInputBlock::IsGloballyBlocked));
        ASSERT_TRUE(RunUntil([] { return !UIInputBlock::IsGloballyBlocked(); }));
        overlays->GetUI<SortPlayer>(eOverlaySceneID::Sort)->OnClickBackButtonCallBack(false);
    }
    RunFrames(10);
    EXPECT_EQ(log, "close1 end1 close2 end2 ");
    EXPECT_FALSE(overlays->IsOpen(eOverlaySceneID::Sort));
    EXPECT_FALSE(Scenes::Find("Sort_SortUI"));
}

TEST_F(OverlayPlayersTest, ClearingDropsTheQueueToo) {
    Open("1");
    Open("2");
    // No frame has run yet, so one request is still starting and the other queued. Ten frames
    // would give a surviving request time to show.
    overlays->Clear();
    RunFrames(10);
    EXPECT_FALSE(overlays->IsOpen(eOverlaySceneID::Sort));
    EXPECT_FALSE(UIInputBlock::IsGloballyBlocked());
}

} // namespace
