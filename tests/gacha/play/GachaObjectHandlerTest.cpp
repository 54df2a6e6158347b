/*
 * Drives the handler of the summoning model against the game's own bundle. The fixture loads the
 * bundle, instantiates its layout, finds the model in it and binds the handler to one clip holder
 * for each path of the play scene. The tests then play clips, fade or choose a class, and read the
 * outcome from the node tree, the mesh colours and the FadeManager. One test sets up a second
 * handler on a bare node, to see what an unbound one does.
 */
#include "gacha/play/GachaObjectHandler.h"
#include "gacha/play/GachaPlayScene.h"

#include "assets/ABResourceLoader.h"
#include "character/CharacterEnums.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbObjectHandler.h"
#include "platform/assets/LayoutAsset.h"
#include "support/ServedGame.h"
#include "system/FadeManager.h"

namespace {

using eAnimType = GachaObjectHandler::eAnimType;

/// The summoning model of the bundle, under the node that the play scene gives it, and its handler bound.
class GachaObjectHandlerTest : public ServedGame {
protected:
    // The load goes on over frames, so the wait itself calls loader.Update() each time it looks.
    // The layout can be searched for only once the bundle is done.
    GachaObjectHandlerTest() {
        const Ref<ABResourceObjectHandler> bundle = loader.Load("gacha/gacha.cuast");
        EXPECT_TRUE(RunUntil([&] {
            loader.Update();
            return bundle->IsDone();
        }));
        const auto layout = bundle->FindObj("Gacha", false).As<LayoutAsset>();
        holder = Node::Create("GachaPlay");
        // From here holder is the root of the layout's copy, no longer the "GachaPlay" node, and
        // the path below is relative to it.
        holder = layout->Instantiate(holder);
        model = holder->Find("MeshRoot_Gacha/Gacha(Clone)");
        handler = holder->AddComponent<GachaObjectHandler>();
        std::vector<Handle<CorvelAnimClipHolder>> clips;
        for (const char* path : GachaPlayScene::ANIM_OBJECT_PATHS) {
            // A holder that isn't found is pushed all the same, so each entry keeps the index of
            // its path, and the check names the path.
            clips.push_back(FindClipHolderIn(*bundle, path, false));
            EXPECT_TRUE(clips.back()) << "the bundle has no clip " << path;
        }
        handler->Setup("Gacha", clips);
    }

    // The piece must exist in the model: nothing here checks the lookup before it is followed.
    float AlphaOf(std::string_view piece) const {
        return model->GetComponent<CsbHandler>()->GetCsbObjectHandlerByName(piece)->GetWork()->m_MeshColor.a;
    }

    ABResourceLoader loader;
    Handle<Node> holder;
    Handle<Node> model;
    Handle<GachaObjectHandler> handler;
};

TEST_F(GachaObjectHandlerTest, OnlyTheChosenClassesCirclesAreOn) {
    ASSERT_TRUE(handler->IsBound());
    handler->SetMagicCircle(eClassType::Priest);
    for (int row = 0; row < GachaObjectHandler::CLASS_NUM; ++row) {
        for (const Handle<Node>& circle : handler->GetMagicCircleObject(static_cast<eClassType>(row))) {
            ASSERT_TRUE(circle);
            // Each circle of the Priest row must be on and each of the other rows off, so a circle
            // left on from another class fails under its own name.
            EXPECT_EQ(circle->IsActiveSelf(), row == ToInt(eClassType::Priest)) << circle->Name();
        }
    }
}

TEST_F(GachaObjectHandlerTest, EntrancesEndAndLoopsGoOn) {
    handler->Play(eAnimType::Branch_lv2, 0);
    EXPECT_TRUE(handler->IsPlaying());
    EXPECT_GT(handler->GetCurrentAnimationEndTime(eAnimType::Branch_lv2), 0);
    EXPECT_TRUE(RunUntil([&] { return !handler->IsPlaying(); }, 120));

    handler->Play(eAnimType::Branch_lv2_loop, 0);
    // These 200 frames outlast the limit of 120 given to the entrance above.
    RunFrames(200);
    EXPECT_TRUE(handler->IsPlaying());
}

TEST_F(GachaObjectHandlerTest, ABranchsEventFadesTheScreenToWhiteOverItsFrames) {
    FadeManager& fade = *FadeManager::Inst();
    // The screen must start without a fade, or the first wait below would end at once without the
    // event.
    ASSERT_TRUE(fade.IsComplete());
    handler->Play(eAnimType::Branch_lv1, 0);
    // The event comes at frame 18 and asks for 6 frames of fade.
    EXPECT_TRUE(RunUntil([&] { return !fade.IsComplete(); }, 30));
    // The wait above saw the fade begin, so this one sees it end: 6 frames asked for, a limit of
    // 8.
    EXPECT_TRUE(RunUntil([&] { return fade.IsComplete(); }, 8));
}

TEST_F(GachaObjectHandlerTest, AFadeLeavesTheBackgroundAlone) {
    handler->Fade(1, 0, 0.4f);
    // Long enough for the fade to be over, as the alphas below are compared with its end value and
    // not with one on the way.
    RunFrames(20);
    EXPECT_FLOAT_EQ(AlphaOf("Glow"), 0);
    EXPECT_FLOAT_EQ(AlphaOf(GachaObjectHandler::BG_OBJ_NAME), 1);
    handler->ResetMeshColor();
    EXPECT_FLOAT_EQ(AlphaOf("Glow"), 1);
}

TEST_F(GachaObjectHandlerTest, AModelWithoutItsBaseLeavesTheHandlerUnbound) {
    const auto lone = Node::Create("Elsewhere")->AddComponent<GachaObjectHandler>();
    // The node has no children, so there is no base to find and the binding fails. The calls after
    // it must simply return, and playing must not start.
    lone->Setup("Gacha", {});
    EXPECT_FALSE(lone->IsBound());
    lone->Play(eAnimType::Start, 0);
    EXPECT_FALSE(lone->IsPlaying());
    lone->AttachCamera(nullptr);
    lone->DetachCamera();
}

} // namespace
