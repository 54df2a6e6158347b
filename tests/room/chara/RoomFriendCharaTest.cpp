/*
 * Checks how a friend's room is filled with characters from that friend's records, from the
 * listing of the slots through the making of the models to their removal. The records hang on the
 * builder's node, and SetUpRoomCharacter turns those of the room shown into slots at once. The
 * models follow over later frames, so tests wait for IsBuild and for the last slot's Update state
 * before they use a room object. One test plays the shipped clips and compares screenshots, and
 * the last one runs without a game root to see a failed model give up its slot.
 */
#include "assets/ObjectResourceManager.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterHandler.h"
#include "character/tables/CharacterListDB.h"
#include "platform/animation/AnimationClip.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Png.h"
#include "platform/scene/Screen.h"
#include "room/TestBuilder.h"
#include "room/anim/RoomAnimePlay.h"
#include "room/chara/RoomFriendCharaManager.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/path/AStar.h"
#include "support/GameRoot.h"
#include "support/ScreenLooks.h"
#include "support/TestTables.h"
#include "support/WorldTest.h"
#include "town/UserFieldCharaData.h"

namespace {

class RoomFriendChara : public testing::Test {
protected:
    RoomFriendChara() {
        StartGameRoot();
        builder = Node::Create("Builder")->AddComponent<TestBuilder>();
        ObjectResourceManager::SetUpManager(builder->GetNode());
        builder->AddFloor(6, 6, 2);
        const auto records = MakeRef<UserFieldCharaData>();
        // The room shown is the builder's floor 1.
        records->AddRoomInChara(11, 10000, 1, 0);
        // The second record with character 10000: slots are made for each record and not for each
        // character. Record 14 is in room 2 and must be left out.
        records->AddRoomInChara(12, 10000, 1, 1);
        records->AddRoomInChara(13, 10001, 1, 2);
        records->AddRoomInChara(14, 10002, 2, 5);
        // The manager finds the records through this component, so it has to be on the node before
        // SetUpRoomCharacter is called. Without it the room stays empty.
        builder->GetNode()->AddComponent<RoomFriendFieldCharaIO>()->m_ListUp = records;
    }

    Handle<RoomFriendCharaManager> Link() {
        CapturedLog log; // the action scripts are not read yet
        const auto manager =
            IRoomCharaManager::LinkUpManager(builder->GetNode(), *builder, 7, false).As<RoomFriendCharaManager>();
        // The cast gives an empty handle if another kind of manager was made. EXPECT is used
        // because the function returns a value.
        EXPECT_TRUE(manager);
        return manager;
    }

    Handle<TestBuilder> builder;
};

TEST_F(RoomFriendChara, EachRecordOfTheRoomShownGivesOneCharacter) {
    const auto manager = Link();
    manager->SetUpRoomCharacter();
    // Three of the four records are in the room shown. The slots are there before any frame has
    // run, in the order of the records, and At gives an empty result past the last one.
    ASSERT_EQ(manager->EntryNum(), 3);
    EXPECT_EQ(manager->At(0)->m_CharaID, 10000);
    EXPECT_EQ(manager->At(1)->m_CharaID, 10000);
    EXPECT_EQ(manager->At(2)->m_CharaID, 10001);
    EXPECT_EQ(manager->At(0)->m_RoomID, 1);
    EXPECT_FALSE(manager->At(3));
}

TEST_F(RoomFriendChara, TheCharactersComeAtTheirArousalLevelOnFreeCellsAndCannotBeLifted) {
    // This one has been awakened twice.
    builder->GetNode()->GetComponent<RoomFriendFieldCharaIO>()->m_ListUp->GetRoomInChara(13)->SetArousalLv(2);
    const auto manager = Link();
    manager->SetUpRoomCharacter();
    // The last slot's state is waited for as well, since the loop below needs the room object of
    // each slot.
    ASSERT_TRUE(
        RunUntil([&] { return manager->IsBuild() && manager->At(2)->m_State == RoomCharaModels::eState::Update; }));
    for (int slot = 0; slot < manager->EntryNum(); ++slot) {
        const auto& chara = manager->At(slot)->m_RoomObj;
        ASSERT_TRUE(chara) << slot;
        EXPECT_FALSE(chara->isPickable());
        const Vector2 cell = chara->GetGridPos();
        EXPECT_EQ(chara->GetAStar()->GetCost(cell), 1) << slot;
        // Record 13 is the third of the room, hence slot 2. The other records were left at level
        // 0.
        EXPECT_EQ(manager->At(slot)->m_Handle->CharaParam()->ArousalLv(), slot == 2 ? 2 : 0)
            << "the model is made at the record's arousal level";
    }
    // Removal is only started here. The slots go over the following frames, so the count is read
    // after the wait.
    manager->DeleteChara();
    ASSERT_TRUE(RunUntil([&] { return manager->IsCompleteDestory(); }));
    EXPECT_EQ(manager->EntryNum(), 0);
}

TEST_F(RoomFriendChara, WithTheShippedTablesTheCharactersPlayTheirRoomClips) {
    RoomAnimePlay::DatabaseSetUp();
    // The shipped tables load over several frames and must be in place before the characters
    // choose their first acts.
    ASSERT_TRUE(RunUntil([] { return RoomAnimePlay::IsSetUp(); }));
    const RoomAcitionWakeUp* idle = RoomAnimePlay::GetNextActionParam(RoomCharaActMode::eMode::Idle);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->m_Table.size(), 4u);
    const auto manager = Link();
    manager->SetUpRoomCharacter();
    ASSERT_TRUE(
        RunUntil([&] { return manager->IsBuild() && manager->At(2)->m_State == RoomCharaModels::eState::Update; }));
    RunFrames(2);
    const auto& chara = manager->At(0)->m_RoomObj;
    EXPECT_THAT(chara->GetPlayingAnim(), testing::StartsWith("room_"));
    {
        // The room seen from the front, as the room's camera sees a floor of 6 x 6 cells.
        Screen::SetSize(1334, 750);
        const auto camera = Node::Create("Camera")->AddComponent<Camera>();
        camera->GetNode()->SetPosition({0, 2.0f, -10});
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1.9f);
        camera->SetBackgroundColor(Color(0.98f, 0.95f, 0.88f, 1));
        RunFrames(30);
        // The picture is written before it is compared, so it is there to look at when the check
        // fails.
        const auto shoot = [](const std::string& name) {
            const Ref<Texture> screen = Graphics::Screenshot();
            const std::string picture = Format("{0}/build/screens/room/{1}.png", TSUDOI_SOURCE_DIR, name);
            SavePng(*screen, picture);
            ScreenLooks::Check("room/" + name, *screen, picture, std::source_location::current());
        };
        shoot("residents");
        // Two of them set off across the floor, each turning to the way it goes.
        manager->At(1)->m_RoomObj->RequestIrqCommand(
            {.m_Command = RoomActionCommand::eActionCode::Walk, .m_ParamI1 = 0, .m_ParamI2 = 5});
        manager->At(2)->m_RoomObj->RequestIrqCommand(
            {.m_Command = RoomActionCommand::eActionCode::Walk, .m_ParamI1 = 5, .m_ParamI2 = 0});
        // Only slot 2 is waited for, as it is the one whose motion is checked below.
        ASSERT_TRUE(RunUntil([&] { return manager->At(2)->m_RoomObj->GetActMode() == RoomCharaActMode::eMode::Move; }));
        RunSeconds(RoomDefine::CHARA_MOVE_TIME * 1.5f);
        EXPECT_THAT(manager->At(2)->m_RoomObj->GetPlayingAnim(), testing::StartsWith("room_walk_"));
        shoot("residents_walking");
        camera->GetNode()->Destroy();
    }
    EXPECT_TRUE(chara->IsPlayingAnim(chara->GetPlayingAnim())) << chara->GetPlayingAnim();

    // An action's own clips load on demand; the key of a common motion is not one.
    EXPECT_FALSE(chara->LoadActionAnim("room_idle"));
    // The call only starts the load and leaves the act alone, so the character idles on meanwhile.
    // A motion of the set is played only once IsLoadedActionAnim holds.
    ASSERT_TRUE(chara->LoadActionAnim("room_sleep"));
    EXPECT_EQ(chara->GetActMode(), RoomCharaActMode::eMode::Idle);
    EXPECT_TRUE(chara->IsLoadingActionAnim("room_sleep"));
    ASSERT_TRUE(RunUntil([&] { return chara->IsLoadedActionAnim("room_sleep"); }));
    chara->PlayMotion("room_sleep_lp_L", WrapMode::Loop);
    EXPECT_EQ(chara->GetPlayingAnim(), "room_sleep_lp_L");
    RunFrames(2);
    EXPECT_TRUE(chara->IsPlayingAnim("room_sleep_lp_L"));
    EXPECT_GT(chara->GetMaxSec("room_sleep_lp_L"), 0);
    // Turning round swaps a motion for its twin of the other side, and back.
    chara->SetDir(CharacterDefine::eDir::L);
    // The clip playing is the one for L, so the facing was set to L first. The turn to R then
    // swaps room_sleep_lp_L for room_sleep_lp_R.
    chara->SetDir(CharacterDefine::eDir::R);
    EXPECT_EQ(chara->GetPlayingAnim(), "room_sleep_lp_R");
    chara->SetDir(CharacterDefine::eDir::L);
    EXPECT_EQ(chara->GetPlayingAnim(), "room_sleep_lp_L");
    // A set that fails to load is done too: the action is dropped, and a later load tries again.
    {
        // A group of the table whose clips were never shipped.
        auto tags = MakeRef<RoomAnimePlay::RoomAnimePlayTagList>();
        // Starts from a copy of the loaded groups, so the shipped ones stay available beside the
        // two added below.
        tags->m_AnimeTag = *RoomAnimePlay::GetTable();
        tags->m_AnimeTag.m_AnimeAccess.push_back({.m_KeyCode = 7, .m_LR = 1, .m_Num = 1, .m_BaseName = "room_gone"});
        // A group of a kind that names no clips is loaded as asked all the same.
        tags->m_AnimeTag.m_AnimeAccess.push_back({.m_KeyCode = 8, .m_Num = 0, .m_BaseName = "room_none"});
        RoomAnimePlay::SetTable(tags);
        CapturedLog log;
        ASSERT_TRUE(chara->LoadActionAnim("room_gone"));
        EXPECT_TRUE(chara->LoadActionAnim("room_none"));
        // Without a name this asks about all sets. A failed set that still counted as loading
        // would keep this wait from ever ending.
        ASSERT_TRUE(RunUntil([&] { return !chara->IsLoadingActionAnim(); }));
        EXPECT_TRUE(log.Has("did not load"));
    }
    EXPECT_FALSE(chara->IsLoadedActionAnim("room_gone"));
    RoomAnimePlay::DatabaseRelease();
}

TEST_F(RoomFriendChara, ARecordWithoutACharacterShowsTheDefaultOneAndAMoveOutTakesItsModelAway) {
    builder->GetNode()->GetComponent<RoomFriendFieldCharaIO>()->m_ListUp->AddRoomInChara(15, 0, 1, 3);
    const auto manager = Link();
    manager->SetUpRoomCharacter();
    ASSERT_EQ(manager->EntryNum(), 4);
    ASSERT_TRUE(
        RunUntil([&] { return manager->IsBuild() && manager->At(3)->m_State == RoomCharaModels::eState::Update; }));
    ASSERT_TRUE(manager->At(3)->m_Handle);
    // Only the model is the default one: the slot itself keeps character 0, as the last check of
    // this test shows.
    EXPECT_EQ(manager->At(3)->m_Handle->GetNode()->Name(), "CHARA_15000000");

    // The same room asks for nothing; another room of the friend's takes the character's first model away.
    manager->CheckRoomInManageChara(10001, 1, false);
    EXPECT_EQ(manager->EntryNum(), 4);
    // Character 10000 has slots 0 and 1, and a move to room 2 takes only the first away. The rest
    // move up, from 10000, 10000, 10001, 0 to 10000, 10001, 0. The model goes over later frames,
    // hence the wait.
    manager->CheckRoomInManageChara(10000, 2, false);
    ASSERT_TRUE(RunUntil([&] { return manager->EntryNum() == 3; }));
    EXPECT_EQ(manager->At(0)->m_CharaID, 10000) << "its second model stays, moved up";
    EXPECT_EQ(manager->At(1)->m_CharaID, 10001);
    EXPECT_EQ(manager->At(2)->m_CharaID, 0);
}

TEST_F(RoomFriendChara, WithoutTheFriendsRecordsTheRoomIsEmpty) {
    // Destroyed at once and not at the end of a frame, so the component is already gone when the
    // manager is linked.
    builder->GetNode()->GetComponent<RoomFriendFieldCharaIO>()->DestroyComponentNow();
    const auto manager = Link();
    manager->SetUpRoomCharacter();
    EXPECT_EQ(manager->EntryNum(), 0);
    // A room with no slots counts as built, so code that waits for IsBuild does not hang on it.
    EXPECT_TRUE(manager->IsBuild());
}

} // namespace

namespace {

TEST(RoomFriendCharaAlone, ACharacterThatCannotBeMadeGivesUpItsPlace) {
    // No game root: nothing can make a model.
    TestTables tables({MakeTable<CharacterListDB>("CharacterList", {{.m_CharaID = 10000}})});
    const auto builder = Node::Create("Builder")->AddComponent<TestBuilder>();
    builder->AddFloor(6, 6, 2);
    ObjectResourceManager::SetUpManager(builder->GetNode());
    const auto manager = builder->GetNode()->AddComponent<RoomFriendCharaManager>();
    {
        CapturedLog log; // the action scripts are not read yet
        manager->SetLinkManager(*builder);
    }
    manager->CheckEntryCharaManager(10000, 1, 0);
    // The same character may be entered twice and takes a slot each time.
    manager->CheckEntryCharaManager(10000, 1, 0);
    ASSERT_EQ(manager->EntryNum(), 2);
    {
        CapturedLog log;
        // One frame is enough for both slots to fail and be given up. With none left, the manager
        // counts as built and as completely destroyed at the same time.
        RunFrames(1);
        EXPECT_TRUE(log.Has("could not be made"));
    }
    EXPECT_EQ(manager->EntryNum(), 0);
    EXPECT_TRUE(manager->IsBuild());
    EXPECT_TRUE(manager->IsCompleteDestory());
    // The count is that of the filled slots: the next one takes the first place.
    manager->CheckEntryCharaManager(10000, 1, 3);
    // The third argument is the arousal level kept in the slot, here 3.
    EXPECT_EQ(manager->EntryNum(), 1);
    EXPECT_EQ(manager->At(0)->m_ArousalLv, 3);
}

} // namespace
