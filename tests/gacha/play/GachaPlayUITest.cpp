/*
 * Checks the draw's screen as a loaded child scene: when its skip button shows, and what
 * destroying it gives back. The fixture loads and activates the scene and finds the screen's
 * component, but leaves Setup to each test, so that the state before it can be seen too. Private
 * parts are reached by field name.
 */
#include "gacha/play/GachaPlayUI.h"

#include "gacha/play/GachaResult.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "story/ui/ADVTalkCustomWindow.h"
#include "support/Fields.h"
#include "support/ServedGame.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/CustomButton.h"

namespace {

/// The draw's screen, loaded and shown as the play scene does, but not yet set up.
class GachaPlayScreen : public ServedGame {
protected:
    GachaPlayScreen() {
        SceneLoader& loader = *SceneLoader::Inst();
        loader.AdditiveChildSceneAsync(eChildSceneID::GachaPlayUI, true);
        EXPECT_TRUE(RunUntil([&] { return loader.IsCompleteAdditiveChildScene(eChildSceneID::GachaPlayUI); }));
        loader.ActivationChildScene(eChildSceneID::GachaPlayUI);
        RunFrames(1);
        // The search takes in inactive nodes, so the screen is found even where it is switched
        // off. A failed search shows up in each test's own ASSERT.
        ui = Node::FindInWorld("Gacha_GachaPlayUI")->GetComponentInChildren<GachaPlayUI>(Inactive::Include);
    }

    Handle<GachaPlayUI> ui;
};

TEST_F(GachaPlayScreen, TheSkipButtonIsHiddenFromTheStartAndShownOnlyWithACallback) {
    ASSERT_TRUE(ui);
    const Handle<CustomButton> skip = Field<Handle<CustomButton>>(*ui, "m_AllSkipButton");
    // Looked at before Setup, so the hiding can't be Setup's doing: a button hidden only there
    // would show until then.
    EXPECT_FALSE(skip->GetNode()->IsActiveSelf()) << "before the screen is set up";
    ui->Setup();
    EXPECT_FALSE(skip->GetNode()->IsActiveSelf());
    ui->SetOnClickAllSkipButtonCallback(Counted());
    EXPECT_TRUE(skip->GetNode()->IsActiveSelf());
}

/// Each talk line gives its talk window a frame; destroying the screen takes them all back.
TEST_F(GachaPlayScreen, DestroyingTheScreenTakesTheFramesOfBothTalkLinesBack) {
    ASSERT_TRUE(ui);
    ui->Setup();
    const Handle<GachaCutIn> resultLine = Field<Handle<GachaResult>>(*ui, "m_GachaResult")->GetCutIn();
    // The result's line gets a talk box from the test, so that there is a window under it to take
    // the frame.
    Resources::Load<LayoutAsset>("story/TalkBox")->Instantiate(resultLine->GetNode());
    const Ref<Sprite> frame = MakeRef<Sprite>(MakeRef<Texture>(8, 8));
    std::vector<Handle<ADVTalkCustomWindow>> windows;
    for (const Handle<GachaCutIn>& line : {resultLine, ui->GetCutInGroup()}) {
        // The frame has to be in place before the line opens, since opening hands it to the
        // window. The ASSERT below proves that it arrived; otherwise an empty field after Destroy
        // would prove nothing.
        Field<Ref<Sprite>>(*line, "m_TalkWindowFrameSprite") = frame;
        line->OpenMessageOnly("星の扉がひらきます", false);
        windows.push_back(line->GetNode()->GetComponentInChildren<ADVTalkCustomWindow>(Inactive::Include));
        ASSERT_TRUE(windows.back());
        ASSERT_EQ(Field<Ref<Sprite>>(*windows.back(), "m_TalkWindowFrameSprite"), frame);
    }
    ui->Destroy();
    // No frame runs after Destroy, so the windows are read just as that call leaves them. Their
    // order is that of the loop above: the result's line, then the summoning's.
    EXPECT_FALSE(Field<Ref<Sprite>>(*windows[0], "m_TalkWindowFrameSprite")) << "the result's line";
    EXPECT_FALSE(Field<Ref<Sprite>>(*windows[1], "m_TalkWindowFrameSprite")) << "the summoning's line";
}

} // namespace
