/*
 * Checks how the field keeps its characters and buildings, from two sides. Some tests wake a whole
 * FieldMapManager and read what it sends and holds; others build a FieldBuildMap straight over the
 * player's town grid and change both by hand. Members and schedules that the field should find
 * when it wakes are put in between SetUpTown and CheckWakeUpObject. The last tests cover lookups
 * through a FoundLast hint, which must give the same result as a plain search whatever has
 * happened to the list since.
 */
#include "net/codec/Base64Json.h"
#include "town/FieldFixture.h"
#include "town/FoundLast.h"
#include "town/TownUtility.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/net/FldComPartyScript.h"

using testing::ElementsAre;

class FieldMap : public FieldTest {
protected:
    // For tests that need nothing in place beforehand; those with members to add first take these
    // steps themselves.
    void SetUpField() {
        ASSERT_TRUE(SetUpTown());
        FieldMapManager::CheckWakeUpObject(builder, std::nullopt);
        ASSERT_TRUE(RunUntil([] { return FieldMapManager::IsSetUp(); }));
    }

    // The building at point 0 must exist, so this and Live, which calls it, can be used only once
    // SetUpTown has run.
    int64_t Inn() const { return player.GetUserTownData()->GetBuildObjectDataAtBuildPointIndex(0)->m_ManageID; }

    // The membership id is the character id plus 100, which keeps the two apart in requests:
    // sending character 6 away shows up as 106.
    void Live(int64_t id, int room, int liveIdx) {
        const auto entry = player.UserFieldChara()->AddRoomInChara(id, 10000, room, liveIdx);
        entry->SetServerManageID(id + 100);
        entry->SetTownBuildManageID(Inn());
    }
};

TEST_F(FieldMap, EachRoomKeepsItsFirstFiveAndTheOthersLeaveTheirBuildingToo) {
    ASSERT_TRUE(SetUpTown());
    // Characters 1 to 6 share room 1, one more than it keeps. Character 7 is alone in room 3 and
    // yet is sent away with the sixth, so the limit of five is not the only ground for leaving.
    for (int i = 0; i < 6; ++i) {
        Live(i + 1, 1, i);
    }
    Live(7, 3, 6);
    FieldMapManager::CheckWakeUpObject(builder, std::nullopt);
    const auto other = Node::Create("Other");
    FieldMapManager::CheckWakeUpObject(other, std::nullopt);
    EXPECT_FALSE(other->GetComponent<FieldMapManager>()) << "one field at a time";
    ASSERT_TRUE(RunUntil([] { return FieldMapManager::IsSetUp(); }));
    ASSERT_TRUE(RunUntil([this] { return server.CountOf("player/field_party/member/remove_all") == 1; }));
    const Value removed = server.Last("player/field_party/member/remove_all")["managedPartyMemberIds"];
    EXPECT_EQ(removed.Size(), 2u);
    EXPECT_EQ(removed.At(0), 106);
    EXPECT_EQ(removed.At(1), 107);
    EXPECT_EQ(player.UserFieldChara()->GetRoomInCharaNum(), 5);
    FieldMapManager& field = *FieldMapManager::Inst();
    // Seven characters take two steps of four, hence 8. Slot 5 held the sixth character; it is
    // emptied and the others are not moved down.
    EXPECT_EQ(field.GetCharaNum(), 8) << "the table grew by four and keeps its freed slots";
    EXPECT_FALSE(field.GetCharaAt(5));
    const auto inn = FieldMapManager::GetBuildState(Inn());
    ASSERT_EQ(inn->StoreNum(), 5) << "the one sent away holds no place at the inn";
    EXPECT_EQ(inn->StoreAt(4), 5);
}

TEST_F(FieldMap, MembersMayChangeAnHourAfterTheLastChange) {
    SetUpField();
    const DateTime added = MORNING;
    game.SetLastAddMemberServerTime(added);
    // The remaining time is 3600 s less the time since the last addition, rounded up and held to
    // 3600. After 3599.5 s the half second left counts as 1, and a clock one second before the
    // addition gives 3600, not 3601.
    const std::pair<TimeSpan, int> cases[] = {{TimeSpan(), 3600},
                                              {TimeSpan::FromMilliseconds(3'599'500), 1},
                                              {TimeSpan::FromSeconds(3600), 0},
                                              {TimeSpan::FromSeconds(-1), 3600}};
    for (const auto& [after, remaining] : cases) {
        game.SetServerTime(added + after);
        EXPECT_EQ(FieldMapManager::GetFieldCharaChangeRemainTimeSec(), remaining) << after.TotalSeconds();
    }
}

TEST_F(FieldMap, AScheduleThatCannotBeReadLeavesTheOldOnePlaying) {
    ASSERT_TRUE(SetUpTown());
    Live(1, 1, 0);
    const auto entry = player.UserFieldChara()->GetRoomInChara(1);
    // The old schedule is in the entry before the field wakes, so the character is already playing
    // this day when the bad answers come. Its single row runs 86'400 s from four in the morning, a
    // whole day.
    entry->m_Schedule = MakeRef<UserScheduleData::Play>();
    const auto day = MakeRef<UserScheduleData::ListPack>();
    day->m_Table = {{UserScheduleData::eType::Room, 14'400, 86'400, 1}};
    day->m_ChangeStateTime = (MORNING - DateTime::UnixEpoch()).Ticks();
    entry->m_Schedule->m_DayListUp[0] = day;
    FieldMapManager::CheckWakeUpObject(builder, std::nullopt);
    ASSERT_TRUE(RunUntil([] { return FieldMapManager::IsSetUp(); }));
    // Membership 101 is the one Live gave character 1; the fake server needs it among its members
    // to match the client.
    town.members.push_back({101, 1, 1, 0, 0});
    // The two texts fail at different stages: percent signs are not Base64 at all, while the
    // second decodes well but is a Play into which no day was put.
    for (const std::string& text : {std::string("%%%"), Base64Json::Write(UserScheduleData::Play{})}) {
        // The text is captured by copy because town keeps the lambda after this pass of the loop
        // has ended.
        town.schedule = [text](int64_t) { return text; };
        const auto script = MakeRef<FldComPartyScript>();
        script->StackSendCmd(FldComPartyScript::eCmd::GetSchedule, 1, {});
        script->PlaySend();
        ASSERT_TRUE(RunUntil([this] { return !runner->IsWorking(); }));
        // This compares references, so the very same day object must still be there, both in the
        // entry and in the character on the field.
        EXPECT_EQ(entry->m_Schedule->m_DayListUp[0], day) << text;
        EXPECT_EQ(FieldMapManager::GetCharaState(1)->GetScheduleList(), day) << text;
    }
}

// Buildings 1 and 2 stand in area 3 and building 3 in area 5. A callback may look up other
// buildings, so reporting halfway through the swap would show it a town with two buildings in one
// place.
TEST_F(FieldMap, SwappingTwoAreasReportsOnlyOnceEveryBuildingHasMoved) {
    FieldBuildCmdQue commands;
    FieldBuildMap map(commands);
    UserTownData& grid = *player.GetUserTownData();
    const int area3 = TownUtility::MakeBuildContentID(3);
    const int area5 = TownUtility::MakeBuildContentID(5);
    const int buff3 = TownUtility::MakeBuildPointID(3, 1);
    for (const auto& [point, id] : {std::pair{area3, 1}, {buff3, 2}, {area5, 3}}) {
        grid.AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(point, 100, true, 0, id, 0));
    }
    map.SetUpTownData();
    std::vector<std::string> seen;
    for (const auto& building : map.Buildings()) {
        building->LinkFeedBackCall(Unowned([&](eCallBackType type, FieldObjHandleBuild& moved, bool) {
            ASSERT_EQ(type, eCallBackType::SwapBuild);
            // By now every building stands in its new area.
            seen.push_back(Format("{0}:{1}", moved.m_UserMngID, TownUtility::GetBuildAreaID(moved.m_BuildPoint)));
            EXPECT_EQ(TownUtility::GetBuildAreaID(map.GetFieldBuildState(1)->m_BuildPoint), 5);
            EXPECT_EQ(TownUtility::GetBuildAreaID(map.GetFieldBuildState(3)->m_BuildPoint), 3);
        }));
    }
    map.AreaSwapBuildTable(3, 5, {});
    // The building that came from area 5 reports first, then the two from area 3.
    EXPECT_EQ(seen, (std::vector<std::string>{"3:3", "1:5", "2:5"}));
    // Building 2 keeps its place within the area: point 1 of area 3 becomes point 1 of area 5, in
    // the grid's record too.
    EXPECT_EQ(grid.GetBuildObjectDataAtBuildMngID(2)->m_BuildPointIndex, TownUtility::MakeBuildPointID(5, 1));
}

TEST_F(FieldMap, TheInnsSecondLevelGivesTheNewRoomItsFurniture) {
    std::vector<int> unlocked;
    // Set before the calls so that both levels are heard; the list must end with the single key 1,
    // so the first level unlocks nothing.
    FieldSceneLinks::SetRoomUnlockDefault(Unowned([&](int key) { unlocked.push_back(key); }));
    FieldMapManager::BuildUpOptionCode(10, 1);
    FieldMapManager::BuildUpOptionCode(10, 2);
    EXPECT_EQ(unlocked, std::vector<int>{1});
}

TEST_F(FieldMap, ABuildingAskedForEveryFrameIsTheOneItsIdNamesWhateverTheTownBecame) {
    FieldBuildCmdQue commands;
    FieldBuildMap map(commands);
    UserTownData& grid = *player.GetUserTownData();
    const auto add = [&](int area, int64_t id) {
        grid.AddBuildObjectData(
            MakeRef<UserTownData::BuildObjectData>(TownUtility::MakeBuildContentID(area), 100, true, 0, id, 0));
    };
    for (int area = 1; area <= 4; ++area) {
        add(area, area);
    }
    map.SetUpTownData();
    // Each id asked for through its own hint, as each building's view asks, after each change to the town.
    constexpr int64_t IDS[] = {1, 2, 3, 4, 5, 9};
    // The hints outlive the changes, so every check after the first starts with hints that may
    // point at a wrong index or at an object that is gone.
    std::map<int64_t, FoundLast> recordHints;
    std::map<int64_t, FoundLast> fieldHints;
    const auto check = [&](std::string_view after) {
        SCOPED_TRACE(after);
        for (const int64_t id : IDS) {
            // The first lookup may have to correct the hint, and the second then uses what the
            // first left in it.
            for (int frame = 0; frame < 2; ++frame) {
                EXPECT_EQ(grid.GetBuildObjectDataAtBuildMngID(id, recordHints[id]),
                          grid.GetBuildObjectDataAtBuildMngID(id))
                    << "record " << id;
                EXPECT_EQ(map.GetFieldBuildState(id, fieldHints[id]), map.GetFieldBuildState(id)) << "building " << id;
            }
        }
    };
    // The steps build on each other and must run in this order; each starts from the town the step
    // before left.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"set up", [] {}},
        {"the first taken off", [&] { map.RemoveTownBuildObject(-1, TownUtility::MakeBuildContentID(1), {}); }},
        {"another facility in the third's place",
         [&] { map.ChangeTownBuildInMakeID(TownUtility::MakeBuildContentID(3), 100, 5); }},
        {"the town's records made again in another order",
         [&] {
             // Only the grid is remade here, in reverse order and with id 9 in area 3, while the
             // field still holds its old buildings. The two lookups must each follow their own
             // list.
             grid.ClearData(-1, 0);
             for (const int area : {4, 3, 2}) {
                 add(area, area == 3 ? 9 : area);
             }
         }},
        {"the field's buildings made again from them",
         [&] {
             // Goes through a copy, because removing a building changes the list being walked.
             for (const auto& building : std::vector(map.Buildings())) {
                 map.RemoveTownBuildObject(-1, building->m_BuildPoint, {});
             }
             for (const int area : {4, 3, 2}) {
                 add(area, area == 3 ? 9 : area);
             }
             map.SetUpTownData();
         }},
    };
    for (const auto& [after, change] : changes) {
        change();
        check(after);
    }
    EXPECT_EQ(map.GetFieldBuildState(9, fieldHints[9])->m_BuildPoint, TownUtility::MakeBuildContentID(3));
    EXPECT_FALSE(map.GetFieldBuildState(1, fieldHints[1]));
}

TEST_F(FieldMap, TwoBuildingsGivenOneIdByTheServerAreFoundAsASearchFindsThemAfterOneBeforeThemGoes) {
    // A grid read from the server may list one id twice; whatever went before them, the first of the two is found.
    FieldBuildCmdQue commands;
    FieldBuildMap map(commands);
    UserTownData& grid = *player.GetUserTownData();
    for (const auto& [area, id] : {std::pair{1, 1}, {2, 2}, {3, 2}}) {
        grid.AddBuildObjectData(
            MakeRef<UserTownData::BuildObjectData>(TownUtility::MakeBuildContentID(area), 100, true, 0, id, 0));
    }
    map.SetUpTownData();
    FoundLast record;
    FoundLast building;
    // These lookups fill the hints. The list is 1, 2, 2, so they settle on index 1, the building
    // in area 2. Once area 1 is cleared, index 1 holds the building in area 3, which has the same
    // id, and trusting the index would return the wrong one.
    ASSERT_EQ(grid.GetBuildObjectDataAtBuildMngID(2, record), grid.GetBuildObjectDataAtBuildMngID(2));
    ASSERT_EQ(map.GetFieldBuildState(2, building), map.GetFieldBuildState(2));
    map.RemoveTownBuildObject(-1, TownUtility::MakeBuildContentID(1), {});
    EXPECT_EQ(grid.GetBuildObjectDataAtBuildMngID(2, record)->m_BuildPointIndex, TownUtility::MakeBuildContentID(2));
    EXPECT_EQ(map.GetFieldBuildState(2, building)->m_BuildPoint, TownUtility::MakeBuildContentID(2));
}

TEST(FoundLastHint, AnItemMadeAtAFreedOnesAddressIsNotTakenForIt) {
    // Two items share one id, the one found last is taken off and freed, and one made at its very address comes to
    // stand at its index: a search gives the earlier one, and so must the hint.
    struct Item {
        int id;
    };
    Item slot{2};
    const auto at = [&](int id) {
        slot.id = id;
        // The shared_ptr owns a throwaway int but points at slot, so two calls give two separate
        // owners at one address. That imitates an allocator reusing memory without depending on it
        // to do so.
        return Ref<Item>(std::shared_ptr<Item>(std::make_shared<int>(0), &slot));
    };
    const auto earlier = MakeRef<Item>(Item{2});
    std::vector<Ref<Item>> list{MakeRef<Item>(Item{1}), at(2), earlier};
    const auto isTwo = [](const Ref<Item>& item) { return item->id == 2; };
    FoundLast hint;
    ASSERT_EQ(FindFoundLast(list, hint, isTwo).Get(), &slot);
    // The list becomes earlier alone, then earlier and the new item. Index 1 again holds an item
    // with id 2 at slot's address, so index, address and id together cannot tell it from the one
    // found before.
    list.erase(list.begin(), list.begin() + 2);
    list.push_back(at(2));
    EXPECT_EQ(FindFoundLast(list, hint, isTwo), earlier);
}
