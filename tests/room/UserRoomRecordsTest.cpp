#include "room/UserRoomListData.h"
#include "room/UserRoomObjectData.h"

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
    chairs.SetServerData(5, 100001);
    EXPECT_EQ(chairs.RawHaveNum(), 2);
    EXPECT_EQ(chairs.ResourceID(), 100001);

    EXPECT_EQ(chairs.GetFreeLinkMngID(true), 5);
    chairs.LockLinkMngID(5);
    EXPECT_EQ(chairs.PlacementNum(), 1);
    EXPECT_EQ(chairs.GetFreeLinkMngID(true), 6);
    EXPECT_EQ(chairs.GetFreeLinkMngID(true), -1);
    EXPECT_EQ(chairs.RemainNum(), 0);

    chairs.SetFreeLinkMngID(6);
    chairs.SetFreeLinkMngID(6); // already free: not counted off twice
    chairs.SetFreeLinkMngID(99);
    EXPECT_EQ(chairs.PlacementNum(), 1);
    EXPECT_FALSE(chairs.ReleaseLinkMngID(5));
    EXPECT_TRUE(chairs.ReleaseLinkMngID(6));
}

} // namespace
