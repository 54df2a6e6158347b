/*
 * Checks the player's room records at three levels: the list of rooms, the count of owned and
 * placed pieces, and the stored text form. The first two are driven by entering the same ids more
 * than once, since server data may repeat and must not be counted twice. The last writes records
 * to Base64 JSON and reads them back.
 */
#include "net/codec/Base64Json.h"
#include "room/UserRoomListData.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"

namespace {

Ref<UserRoomData> Room(int64_t mngID, int floorID) {
    auto room = MakeRef<UserRoomData>();
    room->SetMngID(mngID);
    room->SetFloorID(floorID);
    return room;
}

TEST(UserRoomRecords, ARoomEnteredAgainTakesItsOwnPlaceInItsGroupAndInTheList) {
    constexpr int64_t PLAYER = 7;
    UserRoomListData rooms;
    const auto main = Room(10, 1);
    rooms.CheckEntryFloor(PLAYER, 1, main);
    rooms.CheckEntryFloor(PLAYER, 1, Room(11, 2));
    const auto again = Room(10, 1);
    // Carries the same ids as `main` but is a separate record, so the checks below can tell that
    // the newer one took over index 0 and that nothing was appended.
    rooms.CheckEntryFloor(PLAYER, 1, again);
    // Same id on another floor is another room.
    rooms.CheckEntryFloor(PLAYER, 1, Room(10, 3));

    const auto state = rooms.GetPlayerRoomList(PLAYER);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->m_ActiveRoomMngID, 10);
    ASSERT_EQ(state->m_List.size(), 1u);
    const auto& group = state->m_List[0]->m_State;
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0], again);
    ASSERT_EQ(state->GetRoomNum(), 3);
    EXPECT_EQ(state->GetRoomData(0), again);
    EXPECT_EQ(rooms.GetRoomData(10), again);
    EXPECT_TRUE(state->SearchFloorData(3));
    EXPECT_FALSE(rooms.IsSetUpActive());
}

TEST(UserRoomRecords, APieceIsHeldOnceAndPlacedPiecesAreCounted) {
    UserRoomObjectData chairs(eRoomObjectCategory::Chair, 1);
    chairs.SetServerData(5, 100001);
    chairs.SetServerData(6, 100001);
    // Piece 5 comes a second time, so the count is 2 and not 3.
    chairs.SetServerData(5, 100001);
    EXPECT_EQ(chairs.RawHaveNum(), 2);
    EXPECT_EQ(chairs.ResourceID(), 100001);

    EXPECT_EQ(chairs.GetFreeLinkMngID(true), 5);
    chairs.LockLinkMngID(5);
    EXPECT_EQ(chairs.PlacementNum(), 1);
    EXPECT_EQ(chairs.GetFreeLinkMngID(true), 6);
    // Asking with `true` also takes the piece: 6 was never locked, yet it is not offered again,
    // and -1 means none is left.
    EXPECT_EQ(chairs.GetFreeLinkMngID(true), -1);
    EXPECT_EQ(chairs.RemainNum(), 0);

    chairs.SetFreeLinkMngID(6);
    chairs.SetFreeLinkMngID(6); // already free: not counted off twice
    // 99 was never held, so it must leave the count alone. Of the two pieces taken, only 6 came
    // back, which leaves 1.
    chairs.SetFreeLinkMngID(99);
    EXPECT_EQ(chairs.PlacementNum(), 1);
    // A piece still placed cannot be released; 6 can, because it was freed above.
    EXPECT_FALSE(chairs.ReleaseLinkMngID(5));
    EXPECT_TRUE(chairs.ReleaseLinkMngID(6));
}

} // namespace

TEST(UserRoomRecords, AStoredRoomListIsReadOnlyFromAChunkOfItsKind) {
    const RoomServerForm::RoomList list{.m_ActiveRoomID = 41, .m_List = {40, 41}};
    RoomServerForm::DataChunk chunk{
        .m_Ver = 1, .m_DataType = ToInt(RoomServerForm::eDataType::RoomList), .m_Data = Base64Json::Write(list)};
    const auto read = UserRoomUtil::BuildRoomList(chunk);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_ActiveRoomID, 41);
    EXPECT_EQ(read->m_List, (std::vector<int64_t>{40, 41}));

    // A room's own record keeps its pieces, and is no list.
    RoomServerForm::RoomData room{.m_BG = 1, .m_Wall = 2, .m_Floor = 3, .m_RoomID = 40};
    room.m_Table.push_back(
        {.m_X = 2, .m_Y = 5, .m_Dir = CharacterDefine::eDir::R, .m_ManageID = 14, .m_ObjectID = 100001});
    const auto again = Base64Json::Read<RoomServerForm::RoomData>(Base64Json::Write(room));
    ASSERT_TRUE(again);
    ASSERT_EQ(again->m_Table.size(), 1u);
    EXPECT_EQ(again->m_Table[0].m_Y, 5);
    EXPECT_EQ(again->m_Table[0].m_Dir, CharacterDefine::eDir::R);
    EXPECT_EQ(again->m_Table[0].m_ObjectID, 100001);
    EXPECT_EQ(again->m_Floor, 3);
    chunk.m_DataType = ToInt(RoomServerForm::eDataType::RoomData);
    // The text is valid here, so only the kind can cause the refusal. The next step turns this
    // round: right kind, unreadable text.
    chunk.m_Data = Base64Json::Write(room);
    EXPECT_FALSE(UserRoomUtil::BuildRoomList(chunk));
    chunk.m_DataType = ToInt(RoomServerForm::eDataType::RoomList);
    chunk.m_Data = "not base64 !";
    EXPECT_FALSE(UserRoomUtil::BuildRoomList(chunk)) << "a damaged text reads as none";
}
