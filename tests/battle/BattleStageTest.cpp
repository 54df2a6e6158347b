#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "battle/BattleDefine.h"
#include "battle/SkillActionFixture.h"
#include "battle/action/BattleBG.h"
#include "battle/action/BattleCamera.h"
#include "battle/action/SkillActionPlayer.h"
#include "data/master/DatabaseManager.h"
#include "engine/effects/EffectManager.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/render/Graphics.h"
#include "platform/render/Png.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "support/Drawing.h"
#include "support/GameRoot.h"
#include "support/ScreenLooks.h"
#include "support/WorldTest.h"

namespace {

/// A battle's stage without its battle: the camera, a background and two stand-ins on their sides.
class BattleStageTest : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1334, 750);
        const Ref<SceneOperation> load = Scenes::Load("BattleStage", SceneMode::Additive);
        EXPECT_TRUE(RunUntil([&] { return load->IsDone(); }));
        battle.battleCamera = World::FindComponent<BattleCamera>();
        battle.camera = battle.battleCamera->GetCamera();
        stage = Node::Create("Stage");
        battle.playerCenter = Node::Create("CenterPlayer", stage);
        battle.enemyCenter = Node::Create("CenterEnemy", stage);
        owner = Node::Create("Owner", stage)->AddComponent<CharacterHandler>();
        owner->GetNode()->SetPosition({-5, -1.5f, 0});
        enemy = Node::Create("Enemy0", stage)->AddComponent<CharacterHandler>();
        enemy->GetNode()->SetPosition({5, -1.5f, 0});
        battle.targets = {enemy};
        player = Node::Create("SkillActionPlayer")->AddComponent<SkillActionPlayer>();
        player->Setup(&battle);
    }

    Handle<BattleBG> LoadBackground(int id) {
        const Ref<ABResourceObjectHandler> bundle = loader.Load(Format("Battle/BattleBG/BattleBG_{0}.cuast", id));
        EXPECT_TRUE(RunUntil([&] {
            loader.Update();
            return bundle->IsDone();
        }));
        EXPECT_FALSE(bundle->IsError());
        const Handle<Node> bg = bundle->FindObj(Format("BattleBG_{0}", id), true).As<LayoutAsset>()->Instantiate();
        bg->SetPosition(BattleDefine::BG_POS);
        bg->SetEulerAngles({0, 180, 0});
        const Handle<BattleBG> component = bg->GetComponent<BattleBG>();
        component->Play();
        return component;
    }

    GameSystem& game = StartGameRoot();
    ABResourceLoader loader;
    StandInBattle battle;
    Handle<Node> stage;
    Handle<CharacterHandler> owner;
    Handle<CharacterHandler> enemy;
    Handle<SkillActionPlayer> player;
};

} // namespace

TEST_F(BattleStageTest, BothBackgroundsLoopTheirLayersAndAShotCrossesTheForest) {
    const Handle<BattleBG> night = LoadBackground(2);
    EXPECT_EQ(night->ID(), 2);
    EXPECT_TRUE(night->IsPlayingAnim());
    night->DisableRender();
    EXPECT_FALSE(night->IsPlayingAnim());

    const Handle<BattleBG> forest = LoadBackground(1);
    EXPECT_TRUE(forest->IsPlayingAnim());
    EffectManager& effects = *game.EffectMng();
    effects.LoadSingleEffect("ef_btl_1_shot_star");
    ASSERT_TRUE(RunUntil([&] { return !effects.IsLoadingAny(); }));

    const DatabaseManager& db = *game.DbMng();
    const auto command = MakeRef<BattleCommandData>();
    ASSERT_TRUE(player->Play(db.FindSAP("SAP_pl_111"), db.FindSAG("SAG_pl_111"), owner, command, std::vector{enemy},
                             std::nullopt, nullptr));
    ASSERT_TRUE(RunUntil([&] { return !player->Projectiles().empty(); }, 30));
    RunFrames(6);
    // The framings come with the camera.
    battle.battleCamera->SetZoom(BattleCamera::eZoomType::QuestStart);
    EXPECT_FLOAT_EQ(battle.camera->OrthographicSize(), 6.2f);
    battle.battleCamera->ResetDefault();
    EXPECT_FLOAT_EQ(battle.camera->OrthographicSize(), 5.4f);
    const Vector3 flying = player->Projectiles().begin()->second->Transform()->Position();
    EXPECT_GT(flying.x, -4);
    EXPECT_LT(flying.x, 4);
    ASSERT_TRUE(player->Projectiles().begin()->second->EffectHndl());
    const Ref<Texture> screen = Graphics::Screenshot();
    const std::string picture = Format("{0}/build/screens/battle/stage_shot.png", TSUDOI_SOURCE_DIR);
    SavePng(*screen, picture);
    ScreenLooks::Check("battle/stage_shot", *screen, picture, std::source_location::current());

    ASSERT_TRUE(RunUntil([&] { return !player->IsPlaying(); }, 120));
    EXPECT_EQ(std::ranges::count(battle.calls, "solve 0"), 1);
    player->Destroy();
}
