/*
 * Builds characters through the game's own manager and checks what they load, show, play and
 * release. Each test starts a game root first, since the manager and its tables belong to it. The
 * helpers turn a filled CharacterSetup into a handler, and LoadForMenu also runs frames until the
 * load has ended, well or in an error. Tests about clip names, scale or weapon visibility skip
 * that load and use the handler as instantiated.
 */
#include "assets/sound/SoundManager.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterManager.h"
#include "character/runtime/CharacterMenu.h"
#include "character/runtime/CharacterResourceManager.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "engine/core/animation/AnimSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "support/GameRoot.h"
#include "weapon/WeaponParam.h"

namespace {

using namespace CharacterDefine;

/// The worker threads decide how many frames a load takes.
constexpr int LOAD_FRAMES = 1'000'000;

// The parameters are filled before the manager gets the setup. resourceID is separate from charaID
// so that a test can pair an existing card with a model that does not exist, as 10000 with 404.
Handle<CharacterHandler> MakeCharacter(int charaID, eMode mode, int resourceID) {
    CharacterSetup setup{.charaParam = MakeRef<CharacterParam>(), .resourceID = resourceID, .mode = mode};
    CharacterUtility::SetupCharacterParam(*setup.charaParam, -1, charaID, charaID, 1, 99, 0, 0, 0, 0);
    return GameSystem::Inst()->CharaMng()->InstantiateCharacter(setup);
}

// IsPreparing also turns false when the load fails, so a returned handle says nothing about the
// outcome; IsDonePreparePerfect and IsErroPrepare do. EXPECT is used because gtest's ASSERT macros
// need a function returning void.
Handle<CharacterHandler> LoadForMenu(int charaID, int resourceID) {
    const Handle<CharacterHandler> chara = MakeCharacter(charaID, eMode::Menu, resourceID);
    chara->Prepare();
    EXPECT_TRUE(RunUntil([&] { return !chara->IsPreparing(); }, LOAD_FRAMES));
    return chara;
}

// The piece has to name a descendant that carries a Renderer, as neither lookup is checked before
// use.
bool Shows(const CharacterHandler& chara, const char* piece) {
    return chara.GetNode()->FindDescendant(piece)->GetComponent<Renderer>()->IsEnabled();
}

} // namespace

TEST(CharacterRuntime, EveryCardLoadsAndStands) {
    GameSystem& game = StartGameRoot();
    const Handle<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.4f);
    camera->SetBackgroundColor(Color::Gray());
    camera->GetNode()->SetPosition({2, 101.2f, -10});
    // Numbers the cards to place them in columns 0.8 apart, the first six in the upper row: place
    // 4 stands at x 3.2, y 101.3 facing L, place 7 at x 0.8, y 100 facing R. The columns run from
    // x 0 to 4, so the camera's x of 2 is their middle.
    int place = 0;
    for (const CharacterListDB_Param& card : game.DbMng()->CharaListDB().m_Params) {
        const Handle<CharacterHandler> chara = LoadForMenu(card.m_CharaID, card.m_ResourceID);
        // A failed load ends the test here, because the lines below use the animation object
        // unchecked.
        ASSERT_TRUE(chara->IsDonePreparePerfect()) << card.m_CharaID;
        EXPECT_TRUE(chara->CharaAnim()->GetHandTransform(true) && chara->CharaAnim()->GetHandTransform(false));
        EXPECT_GT(chara->CharaAnim()->GetMaxSec(chara->CharaAnim()->GetLastActionKey()), 1);
        chara->CharaAnim()->ChangeDir(place % 2 ? eDir::R : eDir::L, true);
        chara->GetNode()->SetPosition({place % 6 * 0.8f, place < 6 ? 101.3f : 100, 0});
        ++place;
    }
    RunFrames(5);
    std::filesystem::create_directories(TSUDOI_SOURCE_DIR "/build/screens/character");
    SavePng(*Graphics::Screenshot(), TSUDOI_SOURCE_DIR "/build/screens/character/Models.png");
}

TEST(CharacterRuntime, BlinksTurnsSpeaksAndGivesEverythingBack) {
    GameSystem& game = StartGameRoot();
    const Handle<CharacterHandler> chara = LoadForMenu(10000, 10000);
    CharacterAnim& anim = *chara->CharaAnim();
    EXPECT_EQ(anim.GetLastActionKey(), "room_idle_skirt_L");
    // The moment of the blink is not known, so up to 210 frames are run to meet it. A miss has to
    // stop the test, since the next check holds just while the eyes are shut.
    ASSERT_TRUE(RunUntil([&] { return Shows(*chara, "FaceShut"); }, 7 * 30));
    EXPECT_FALSE(Shows(*chara, "FaceOpen"));

    // Turned with its eyes shut, the character must swap to the clip with the other suffix and
    // have its eyes open again.
    anim.ChangeDir(eDir::R, true);
    RunFrames();
    EXPECT_TRUE(anim.IsPlayingAnim("room_idle_skirt_R"));
    EXPECT_EQ(anim.GetFacialID(), 45);
    EXPECT_TRUE(Shows(*chara, "FaceOpen"));

    chara->PlayVoice("voice_002");
    EXPECT_TRUE(chara->IsPlayingVoice());
    // The voice is still playing at this point. The checks wait a few frames, after which the
    // handle must be empty and the cue sheet unloaded.
    chara->Destroy();
    game.CharaMng()->DestroyChara(chara);
    RunFrames(3);
    EXPECT_FALSE(chara);
    EXPECT_EQ(game.SoundMng()->GetCueSheetLoadStatus("Voice_Koharu"), SoundDefine::eLoadStatus::None);
}

TEST(CharacterRuntime, AMissingModelEndsInAnErrorAndTheNextOneLoads) {
    GameSystem& game = StartGameRoot();
    const CapturedLog log;
    const Handle<CharacterHandler> broken = LoadForMenu(10000, 404);
    EXPECT_TRUE(broken->IsErroPrepare());
    game.CharaMng()->DestroyChara(broken);
    // No frame runs between the destruction and this check, so a character whose load failed must
    // give its voice sheet back within the call.
    EXPECT_EQ(game.SoundMng()->GetCueSheetLoadStatus("Voice_Koharu"), SoundDefine::eLoadStatus::None);
    EXPECT_TRUE(LoadForMenu(10100, 10100)->IsDonePreparePerfect());
}

TEST(CharacterRuntime, ChoosesClipsByClassWeaponAndMode) {
    StartGameRoot();
    // Returns each clip as path and object name joined by a space, in the order received, since
    // the checks go by index. The character is not prepared: the choice needs no loaded model.
    const auto clipsOf = [](int charaID, int classAnimType, eMode mode, int part) {
        const Handle<CharacterHandler> chara = MakeCharacter(charaID, mode, charaID);
        chara->SetWeaponParam(MakeRef<WeaponParam>());
        chara->GetWeaponParam()->SetClassAnimType(classAnimType);
        std::vector<std::string> clips;
        for (const AnimSettings& clip : CharacterUtility::GetCharacterAnimSettingsFromCurrentState(
                 eCharaResourceType::Player, charaID, part, mode, *chara, false)) {
            clips.push_back(clip.m_ResoucePath + " " + clip.m_ObjectNameWithoutExt);
        }
        return clips;
    };
    const auto fighter = clipsOf(10100, 2, eMode::Battle, 0);
    ASSERT_EQ(fighter.size(), 16u);
    EXPECT_EQ(fighter[0], "anim/player/class_fighter_2_head_1.cuast corvelac_fighter_2_head_1@idle");
    // The same card takes its class's own body clips with type 0 and the common ones with type 1,
    // so the class alone does not decide.
    EXPECT_EQ(clipsOf(10300, 0, eMode::Battle, 1)[6],
              "anim/player/class_magician_body.cuast corvelac_magician_body@damage");
    EXPECT_EQ(clipsOf(10300, 1, eMode::Battle, 1)[6],
              "anim/player/common_battle_body.cuast corvelac_common_body@damage");
    EXPECT_EQ(clipsOf(10100, 0, eMode::Viewer, 1).size(), 16u + 8 + 4);
}

namespace {

/// A weapon model as a resource step hands it over: an object with its mesh root below it.
Handle<Node> FakeWeapon(const std::string& name) {
    const auto weapon = Node::Create(name);
    const auto meshRoot = Node::Create("MeshRoot_" + name, weapon);
    Node::Create(name + "(Clone)", meshRoot);
    return weapon;
}

} // namespace

TEST(CharacterRuntime, ScalesAPlayerFlatAndAnEnemyWhole) {
    GameSystem& game = StartGameRoot();
    struct Case {
        eCharaResourceType type;
        float dispScale;
        Vector3 scale;
    };
    // A player asking for no scale gets its list's, which is 1 for every shipped card.
    for (const Case& row :
         {Case{eCharaResourceType::Player, 0, {1, 1, 1}}, Case{eCharaResourceType::Player, 2, {2, 2, 1}},
          Case{eCharaResourceType::Enemy, 0, {1, 1, 1}}, Case{eCharaResourceType::Enemy, 2, {2, 2, 2}},
          Case{eCharaResourceType::Enemy, -3, {1, 1, 1}}}) {
        // A scale of 0 or below counts as not given, so the enemy rows with 0 and -3 both end at
        // 1. With 2, a player keeps its depth of 1 while an enemy grows on all three axes.
        CharacterSetup setup{.charaParam = MakeRef<CharacterParam>(),
                             .resourceType = row.type,
                             .resourceID = 10000,
                             .mode = eMode::Viewer,
                             .dispScale = row.dispScale};
        CharacterUtility::SetupCharacterParam(*setup.charaParam, -1, 10000, 10000, 1, 99, 0, 0, 0, 0);
        const Handle<CharacterHandler> chara = game.CharaMng()->InstantiateCharacter(setup);
        EXPECT_TRUE(IsNear(chara->GetNode()->LocalScale(), row.scale)) << ToInt(row.type) << " " << row.dispScale;
        game.CharaMng()->DestroyChara(chara);
    }
}

TEST(CharacterRuntime, AWeaponHeldInTheRightHandOnlyKeepsTheLeftHiddenUnlessAHandAsksForIt) {
    GameSystem& game = StartGameRoot();
    CharacterSetup setup{.charaParam = MakeRef<CharacterParam>(),
                         .weaponParam = MakeRef<WeaponParam>(),
                         .resourceID = 10000,
                         .mode = eMode::Viewer};
    CharacterUtility::SetupCharacterParam(*setup.charaParam, -1, 10000, 10000, 1, 99, 0, 0, 0, 0);
    setup.weaponParam->SetControllType(eWeaponControllType::RightON_LeftHIDE);
    const Handle<CharacterHandler> chara = game.CharaMng()->InstantiateCharacter(setup);
    chara->SetupCharaModel({});
    const Handle<Node> left = FakeWeapon("WpnL");
    const Handle<Node> right = FakeWeapon("WpnR");
    chara->SetupWeaponModel({left, right});
    EXPECT_FALSE(left->IsActiveSelf());
    EXPECT_TRUE(right->IsActiveSelf());

    chara->SetEnableRenderWeapon(false);
    EXPECT_FALSE(right->IsActiveSelf()) << "the master switch";
    chara->SetEnableRenderWeapon(eWeaponIndex::L, true);
    EXPECT_FALSE(left->IsActiveSelf()) << "still under the master switch";
    chara->SetEnableRenderWeapon(eWeaponIndex::L, true, true);
    EXPECT_TRUE(left->IsActiveSelf()) << "past it when asked";

    // Reverting restores the master switch as well as both hands to what the weapon's control type
    // gave at setup. That is why the plain call for the left hand works below, though the same
    // call had no effect above.
    chara->RevertDefaultEnableRenderWeapon();
    EXPECT_FALSE(left->IsActiveSelf());
    EXPECT_TRUE(right->IsActiveSelf());
    chara->SetEnableRenderWeapon(eWeaponIndex::L, true);
    EXPECT_TRUE(left->IsActiveSelf()) << "a hand's own call shows it while the master switch is on";
}
