#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "battle/BattleDefine.h"
#include "battle/SkillActionFixture.h"
#include "battle/action/BattleBG.h"
#include "battle/action/BattleCamera.h"
#include "battle/action/SkillActionPlayer.h"
#include "battle/action/SkillActionUtility.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterManager.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/ClassListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/EffectListDB.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "engine/effects/TrailHandler.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/render/Graphics.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "support/Drawing.h"
#include "support/GameRoot.h"
#include "support/ScreenLooks.h"
#include "support/WorldTest.h"
#include "weapon/WeaponParam.h"
#include "weapon/tables/WeaponListDB.h"

namespace {

/// A battle's stage without its battle: the camera, a background and two stand-ins on their sides.
class BattleStageTest : public testing::Test {
protected:
    void SetUp() override {
        // A fixed size, so the screenshots come out the same from run to run.
        Screen::SetSize(1334, 750);
        // Additive, because the game root was already started while the fixture was constructed
        // and has to stay.
        const Ref<SceneOperation> load = Scenes::Load("BattleStage", SceneMode::Additive);
        // The scene loads over several frames; its camera can only be found once that is done.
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

    // Loads the background's bundle, places an instance of its layout on the stage and starts its
    // animation. The id names both the bundle and the layout in it, so 2 gives BattleBG_2 in
    // BattleBG_2.cuast.
    Handle<BattleBG> LoadBackground(int id) {
        const Ref<ABResourceObjectHandler> bundle = loader.Load(Format("Battle/BattleBG/BattleBG_{0}.cuast", id));
        EXPECT_TRUE(RunUntil([&] {
            // The fixture owns this loader, so the wait has to drive it by hand along with the
            // frames.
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

    /// A card as the battle shows it, holding its class's weapon, on the stage at `position`.
    Handle<CharacterHandler> LoadBattler(int charaID, Vector3 position) {
        CharacterSetup setup{.charaParam = MakeRef<CharacterParam>(),
                             .weaponParam = MakeRef<WeaponParam>(),
                             .resourceID = charaID,
                             .mode = CharacterDefine::eMode::Menu};
        // The card's own id serves as its resource id as well, here and in the setup above.
        CharacterUtility::SetupCharacterParam(*setup.charaParam, -1, charaID, charaID, 1, 99, 0, 0, 0, 0);
        CharacterUtility::SetupDefaultWeaponParam(*setup.weaponParam, charaID);
        const Handle<CharacterHandler> chara = game.CharaMng()->InstantiateCharacter(setup);
        chara->Prepare();
        // Preparing runs over many frames, and the model has to be there before its layers are set
        // for the whole tree.
        EXPECT_TRUE(RunUntil([&] { return !chara->IsPreparing(); }, 300));
        // A card of the menus stands on the interface's layer; a battler on the characters'.
        chara->GetNode()->SetLayerRecursively(Layers::IndexOf("Character"));
        chara->GetNode()->SetParent(stage, Keep::World);
        // Set after the change of parent, so the place is the one asked for whatever the move did.
        chara->GetNode()->SetPosition(position);
        return chara;
    }

    // Saves the screen under the given name and then checks it. The default argument is evaluated
    // where Look is called, so a report can point at the line of the test and not at this helper.
    void Look(const std::string& name, std::source_location at = std::source_location::current()) {
        const Ref<Texture> screen = Graphics::Screenshot();
        const std::string picture = Format("{0}/build/screens/{1}.png", TSUDOI_SOURCE_DIR, name);
        // Written before the check, so the picture is there to look at even when the check fails.
        SavePng(*screen, picture);
        ScreenLooks::Check(name, *screen, picture, at);
    }

    // Started while the fixture is constructed, which puts it ahead of SetUp.
    GameSystem& game = StartGameRoot();
    ABResourceLoader loader;
    // The player gets its address in SetUp. Its calls list grows over all plays of a test, so a
    // test that counts again has to clear it first.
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
    // Hiding the background has to stop its animation too, not just its drawing.
    night->DisableRender();
    EXPECT_FALSE(night->IsPlayingAnim());

    const Handle<BattleBG> forest = LoadBackground(1);
    EXPECT_TRUE(forest->IsPlayingAnim());
    EffectManager& effects = *game.EffectMng();
    // Loaded before the play starts, so that the shot has an effect to carry; the check for its
    // handler below depends on it.
    effects.LoadSingleEffect("ef_btl_1_shot_star");
    ASSERT_TRUE(RunUntil([&] { return !effects.IsLoadingAny(); }));

    const DatabaseManager& db = *game.DbMng();
    const auto command = MakeRef<BattleCommandData>();
    ASSERT_TRUE(player->Play(db.FindSAP("SAP_pl_111"), db.FindSAG("SAG_pl_111"), owner, command, std::vector{enemy},
                             std::nullopt, nullptr));
    ASSERT_TRUE(RunUntil([&] { return !player->Projectiles().empty(); }, 30));
    // Six frames bring the shot to mid-flight, clear of both the owner at x -5 and the enemy at 5.
    RunFrames(6);
    // The framings come with the camera.
    battle.battleCamera->SetZoom(BattleCamera::eZoomType::QuestStart);
    EXPECT_FLOAT_EQ(battle.camera->OrthographicSize(), 6.2f);
    // The default framing has to be back before the picture is taken, since the size changes what
    // the screen shows.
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

    // The play is followed to its end, so the count below covers all of it: one hit, neither
    // missed nor doubled.
    ASSERT_TRUE(RunUntil([&] { return !player->IsPlaying(); }, 120));
    EXPECT_EQ(std::ranges::count(battle.calls, "solve 0"), 1);
    player->Destroy();
}

// Walks the whole weapon table, so a new row without its model, mesh or locators fails here and
// not in the middle of a skill.
TEST_F(BattleStageTest, EveryWeaponHasAModelForItsHandsWithTheThreePlacesThatSkillsUse) {
    for (const WeaponListDB_Param& row : game.DbMng()->GetWeaponListDB().m_Params) {
        SCOPED_TRACE(row.m_ID);
        // -1 stands for no model in that hand, and at least one hand must have one.
        ASSERT_TRUE(row.m_ResourceID_L != -1 || row.m_ResourceID_R != -1);
        // Both hands' ids go into one path: the models of a pair share a bundle.
        const Ref<ABResourceObjectHandler> bundle =
            loader.Load(CharacterUtility::GetWeaponModelResourcePath(row.m_ResourceID_L, row.m_ResourceID_R));
        ASSERT_TRUE(RunUntil([&] {
            loader.Update();
            return bundle->IsDone();
        }));
        ASSERT_FALSE(bundle->IsError());
        for (const std::string& name :
             CharacterUtility::GetWeaponModelObjectPaths(row.m_ResourceID_L, row.m_ResourceID_R)) {
            // An empty name marks a hand without a model and leaves nothing to look up.
            if (name.empty()) {
                continue;
            }
            const Ref<LayoutAsset> model = bundle->FindObj(name, true).As<LayoutAsset>();
            ASSERT_TRUE(model) << name;
            // The mesh lies inside the layout under a path worked out from the object's name; the
            // locators are its children.
            const Handle<Node> mesh =
                model->Root()->Find(CharacterUtility::ConvertCorvelFbx2TemplateObjPath(name, false));
            ASSERT_TRUE(mesh) << name;
            // Skills reach a weapon through LOC_0, LOC_1 and LOC_2, so a missing one would leave
            // an effect or trail with nowhere to attach.
            for (int i = 0; i < 3; ++i) {
                EXPECT_TRUE(mesh->Find(Format("LOC_{0}", i))) << name << " LOC_" << i;
            }
        }
    }
}

TEST_F(BattleStageTest, AWeaponOfItsOwnWayOfStrikingHasItsClipsAndEveryCardOfItsClassItsAttack) {
    const DatabaseManager& db = *game.DbMng();
    int animated = 0;
    for (const WeaponListDB_Param& weapon : db.GetWeaponListDB().m_Params) {
        // Type 0 has no way of striking of its own, so there are no extra clips or effects to ask
        // for.
        if (weapon.m_ClassAnimType == 0) {
            continue;
        }
        ++animated;
        SCOPED_TRACE(weapon.m_ID);
        const std::string className =
            Strings::ToLower(ClassListDB_Ext::GetParam(db.GetClassListDB(), weapon.m_ClassType).m_ResouceBaseName);
        // Every card of the class is tried, because the effect's name takes in the card's element
        // and the clip for the head depends on its head id.
        for (const CharacterListDB_Param& card : db.CharaListDB().m_Params) {
            if (card.m_Class != weapon.m_ClassType) {
                continue;
            }
            // Fills the template in for this card and weapon, the way a skill's effect ids are
            // filled in; the finished name needs a row in the effect table.
            const std::string attack =
                SkillActionUtility::ConvertEffectID("ef_btl_x_attack_01", card.m_CharaID, card.m_CharaID,
                                                    card.m_Element, card.m_Class, weapon.m_ClassAnimType, 0, 0);
            EffectListDB_Param row;
            EXPECT_TRUE(game.EffectMng()->GetEffectListDBParam(attack, row)) << attack;
            // Body and head move by separate clips. For a class named knight, type 2 and head 3
            // these are class_knight_2_body.cuast and class_knight_2_head_3.cuast.
            for (const std::string& part : {std::string("body"), Format("head_{0}", card.m_HeadID)}) {
                const std::string path =
                    Format("anim/player/class_{0}_{1}_{2}.cuast", className, weapon.m_ClassAnimType, part);
                const Ref<ABResourceObjectHandler> clips = loader.Load(path);
                ASSERT_TRUE(RunUntil([&] {
                    loader.Update();
                    return clips->IsDone();
                }));
                EXPECT_FALSE(clips->IsError()) << path;
            }
        }
    }
    // Without this the test would pass on a table in which no weapon has a type of its own.
    EXPECT_GT(animated, 0);
}

TEST_F(BattleStageTest, AnEffectOrATrailAttachesOnlyToAWeaponThatItNames) {
    using enum CharacterDefine::eWeaponIndex;
    const Handle<CharacterHandler> fighter = LoadBattler(10000, {-5, -1.5f, 0});
    CharacterAnim& anim = *fighter->CharaAnim();
    // A second blade for the right hand, which no weapon of the tables has.
    const Handle<Node> blade = anim.WeaponAt(L)->m_Obj;
    // The copy is given the exact name of the original, so both models go by one name.
    const Handle<Node> second = blade->Clone(stage);
    second->SetName(blade->Name());
    // The left hand's model comes first and the right hand's second.
    anim.AttachWeaponModel({blade, second});
    ASSERT_TRUE(anim.WeaponAt(R));
    const DatabaseManager& db = *game.DbMng();
    // The player looks for weapons on the attacker of the current play, so a play has to be
    // started before it is asked.
    ASSERT_TRUE(player->Play(db.FindSAP("SAP_pl_1"), db.FindSAG("SAG_pl_1"), fighter, MakeRef<BattleCommandData>(),
                             std::vector{enemy}, std::nullopt, nullptr));
    // Locator type 0 corresponds to locator index 0, the weapon's LOC_0.
    const auto locator = static_cast<eSkillActionLocatorType>(0);
    EXPECT_EQ(player->GetEffectAttachTo(eSkillActionEffectAttachTo::WeaponRight, locator), anim.GetWeaponLocator(R, 0));
    EXPECT_EQ(player->GetTrailAttachTo(eSkillActionTrailAttachTo::WeaponLeft, locator), anim.GetWeaponLocator(L, 0));
    // A value that names neither hand has to give nothing, not fall back to one of the weapons.
    EXPECT_FALSE(player->GetEffectAttachTo(static_cast<eSkillActionEffectAttachTo>(2), locator));
    EXPECT_FALSE(player->GetTrailAttachTo(static_cast<eSkillActionTrailAttachTo>(2), locator));
    player->Destroy();
}

TEST_F(BattleStageTest, AnEffectOnAWeaponFollowsItAcrossTheScreenAtItsOwnDepthUntilItIsLetGo) {
    EffectManager& effects = *game.EffectMng();
    effects.LoadSingleEffect("ef_btl_1_shot_star");
    ASSERT_TRUE(RunUntil([&] { return !effects.IsLoadingAny(); }));
    const Handle<CharacterHandler> fighter = LoadBattler(10000, {-5, -1.5f, 0});
    const Handle<Node> tip = fighter->CharaAnim()->GetWeaponLocator(CharacterDefine::eWeaponIndex::L, 0);
    ASSERT_TRUE(tip);
    SkillActionGraphics sag;
    SkillActionEvent_EffectAttach attach;
    attach.m_EffectID = "ef_btl_1_shot_star";
    attach.m_UniqueID = 1;
    attach.m_AttachTo = eSkillActionEffectAttachTo::WeaponLeft;
    // The offset is not zero, yet the checks below expect the effect's own node at the tip's x and
    // y.
    attach.m_PosOffset = {0.3f, 0.2f};
    // A sound late in the play keeps it going.
    SkillActionEvent_PlaySE cue;
    cue.m_Frame = 60;
    cue.m_CueName = "end";
    sag.m_evEffectAttach = {attach};
    sag.m_evPlaySE = {cue};
    // The plan is empty: only the graphics drive this play. The player gets pointers to both
    // locals, and Destroy ends the play before they go out of scope.
    const SkillActionPlan sap;
    ASSERT_TRUE(
        player->Play(&sap, &sag, fighter, MakeRef<BattleCommandData>(), std::vector{enemy}, std::nullopt, nullptr));
    // Gives the attach event, which has no frame set, time to run and the effect time to appear.
    RunFrames(2);
    const std::vector<Handle<EffectHandler>> attached = tip->GetComponentsInChildren<EffectHandler>();
    ASSERT_EQ(attached.size(), 1u);
    const Handle<Node> effect = attached.front()->GetNode();
    // Kept to compare with after the move: x and y follow the weapon, the depth does not.
    const float depth = effect->Position().z;
    EXPECT_GT(std::abs(depth - tip->Position().z), 1) << "on the line in front of the camera, not at the blade";

    // The fighter steps forward and back into the stage.
    fighter->GetNode()->SetPosition({-2, -0.5f, 3});
    RunFrames(1);
    EXPECT_NEAR(effect->Position().x, tip->Position().x, 1e-3f);
    EXPECT_NEAR(effect->Position().y, tip->Position().y, 1e-3f);
    EXPECT_FLOAT_EQ(effect->Position().z, depth);

    // The number is the m_UniqueID given to the attach event above.
    player->DetachEffect(1);
    const Vector3 letGo = effect->Position();
    // The weapon moves away again, and the effect has to stay where it was let go.
    fighter->GetNode()->SetPosition({-5, -1.5f, 0});
    RunFrames(2);
    EXPECT_TRUE(IsNear(effect->Position(), letGo));
    // Shows that the call let the effect go, and not the end of the play.
    EXPECT_TRUE(player->IsPlaying());
    player->Destroy();
}

TEST_F(BattleStageTest, ABladeTrailsItsTipThroughTheSwingAndAThrownShieldStrikesOnLandingThenComesBack) {
    EffectManager& effects = *game.EffectMng();
    // The trail and hit effects have to be loaded before either play starts.
    effects.LoadPack("btl_always");
    ASSERT_TRUE(RunUntil([&] { return !effects.IsLoadingAny(); }));
    const DatabaseManager& db = *game.DbMng();

    // こはる, a fighter of the sun, swings her blade in her left hand.
    const Handle<CharacterHandler> fighter = LoadBattler(10000, {-5, -1.5f, 0});
    const Handle<Node> tip = fighter->CharaAnim()->GetWeaponLocator(CharacterDefine::eWeaponIndex::L, 0);
    ASSERT_TRUE(fighter->CharaAnim()->WeaponAt(CharacterDefine::eWeaponIndex::L));
    ASSERT_TRUE(tip) << fighter->CharaAnim()->WeaponModelSetsNum();
    ASSERT_EQ(tip->Name(), "LOC_0");
    EXPECT_FALSE(fighter->CharaAnim()->WeaponAt(CharacterDefine::eWeaponIndex::R));
    // The blade is drawn in its holder's place among the battlers.
    fighter->CharaAnim()->SetSortingOrder(-7);
    for (const Handle<Renderer>& renderer :
         fighter->CharaAnim()->WeaponAt(CharacterDefine::eWeaponIndex::L)->m_CsbHndl->GetRendererCache()) {
        EXPECT_EQ(renderer->SortingOrder(), -7);
    }
    ASSERT_TRUE(player->Play(db.FindSAP("SAP_pl_1"), db.FindSAG("SAG_pl_1"), fighter, MakeRef<BattleCommandData>(),
                             std::vector{enemy}, std::nullopt, nullptr));
    // The trail is made by an event of the play, so it appears only some frames after the start.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(World::FindComponent<TrailHandler>()); }, 10));
    const Handle<TrailHandler> trail = World::FindComponent<TrailHandler>();
    EXPECT_EQ(trail->GetNode()->Parent(), tip);
    // One entry for each ribbon under the trail, in the order of the tree; only the second, the
    // water one, may be on.
    std::vector<bool> shown;
    for (const Handle<TrailRenderer>& ribbon : trail->GetNode()->GetComponentsInChildren<TrailRenderer>()) {
        shown.push_back(ribbon->IsEnabled());
    }
    // Only the ribbon of the element that the battle gives the attacker, which the stand-in makes water.
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, false, false, false}));
    // Key frame 11 is still within the swing, with the trail on the blade; by 15 it has been
    // released.
    ASSERT_TRUE(RunUntil([&] { return player->PlayingKeyFrame() >= 11; }, 30));
    Look("battle/stage_blade_trail");
    ASSERT_TRUE(RunUntil([&] { return player->PlayingKeyFrame() >= 15; }, 30));
    // Let go at the end of the swing, it stays where it was and fades there.
    EXPECT_EQ(trail->GetNode()->Parent(), stage);
    ASSERT_TRUE(RunUntil([&] { return !player->IsPlaying(); }, 60));
    player->Destroy();

    // なぎ, a knight, throws her shield: the first hit comes as it lands, and the shield is in her hand again at the
    // end.
    const Handle<CharacterHandler> knight = LoadBattler(10400, {-5, -1.5f, 0});
    // Both are fetched before the throw, because the shield's parent is the thing that changes.
    // The true asks for the left hand, as the check of the parent shows.
    const Handle<Node> shield = knight->CharaAnim()->WeaponAt(CharacterDefine::eWeaponIndex::L)->m_Obj;
    const Handle<Node> hand = knight->CharaAnim()->GetHandTransform(true);
    ASSERT_EQ(shield->Parent(), hand);
    // The fighter's play has written to the same list, and its hits would spoil the counts below.
    battle.calls.clear();
    ASSERT_TRUE(player->Play(db.FindSAP("SAP_pl_131"), db.FindSAG("SAG_pl_131"), knight, MakeRef<BattleCommandData>(),
                             std::vector{enemy}, std::nullopt, nullptr));
    // Leaving the hand shows as a change of parent, and that marks the start of the flight.
    ASSERT_TRUE(RunUntil([&] { return shield->Parent() != hand; }, 10));
    RunFrames(4);
    Look("battle/stage_shield_thrown");
    // Four frames into the flight no hit may have been dealt yet.
    EXPECT_EQ(std::ranges::count(battle.calls, "solve 0"), 0);
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(battle.calls, "solve 0") == 1; }, 20));
    // The enemy stands at x 5, so beyond 4 the shield has reached it at the moment of the first
    // hit.
    EXPECT_GT(shield->Position().x, 4);
    Look("battle/stage_shield_landed");
    // The first hit has to come early, before key frame 21, and not with the later ones.
    EXPECT_LT(player->PlayingKeyFrame(), 21);
    ASSERT_TRUE(RunUntil([&] { return !player->IsPlaying(); }, 60));
    EXPECT_EQ(shield->Parent(), hand);
    // Back in the hand with no offset left over from the flight, so the next play starts from the
    // proper place.
    EXPECT_EQ(shield->LocalPosition(), Vector3());
    // Counted over the whole play: the hit on landing, one more of the same number and a single
    // "solve 1".
    EXPECT_EQ(std::ranges::count(battle.calls, "solve 0"), 2);
    EXPECT_EQ(std::ranges::count(battle.calls, "solve 1"), 1);
    player->Destroy();
}
