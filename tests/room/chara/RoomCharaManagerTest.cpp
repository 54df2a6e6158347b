/*
 * Exercises the manager that fills a room with residents and visitors, from entry through
 * greetings, sleep and moving out to deletion. The fixture prepares the player's cards, the field
 * records and a TestBuilder with one floor; Link then attaches a manager, and the tests advance it
 * by frames. What it sends out collects in the builder's `sent` list, from which Greetings picks
 * the popups. Tests that need a resident at home call KnowOnTheField ahead of Link, since a
 * resident the field map does not know counts as away. The last test does without the fixture.
 */
#include "room/chara/RoomCharaManager.h"
#include "assets/ObjectResourceManager.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResource.h"
#include "character/tables/CharacterListDB.h"
#include "data/player/UserCharaUtil.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserDataUtil.h"
#include "room/TestBuilder.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/scene/IMainComCommand.h"
#include "support/Belongings.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"
#include "support/WorldTest.h"
#include "system/GameSystem.h"
#include "town/ScheduleTimeUtil.h"
#include "town/UserFieldCharaData.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/map/FieldObjHandleChara.h"
#include "town/field/map/FieldSceneLinks.h"
#include "town/field/schedule/SystemScheduleLinkManager.h"

namespace {

using State = RoomCharaPakage::eState;

/// The player's own room 1: two residents, both away (the field map knows neither), and three other cards, of
/// which 21 and 22 are two cards of one person.
class RoomOwnChara : public testing::Test {
protected:
    RoomOwnChara() {
        StartGameRoot();
        builder = Node::Create("Builder")->AddComponent<TestBuilder>();
        ObjectResourceManager::SetUpManager(builder->GetNode());
        builder->AddFloor(6, 6, 2);
        records = MakeRef<UserFieldCharaData>();
        // The third argument is the room. 11 and 12 get 1, the number TestBuilder answers as its
        // floor, while 13 gets 2 and so must never turn up here, not even as a visitor.
        records->AddRoomInChara(11, 10000, 1, 0);
        records->AddRoomInChara(12, 10100, 1, 1);
        records->AddRoomInChara(13, 10500, 2, 2);
        UserDataManager::Current().SetUserFieldChara(records);
        UserDataUtil::LinkUpUtil();
        GiveChara(11, 10000);
        GiveChara(12, 10100);
        GiveChara(13, 10500);
        GiveChara(21, 10200);
        GiveChara(22, 10210);
        GiveChara(23, 10300);
    }

    Handle<RoomCharaManager> Link() {
        CapturedLog log; // the action scripts are not read yet
        const auto manager =
            IRoomCharaManager::LinkUpManager(builder->GetNode(), *builder, 7, true).As<RoomCharaManager>();
        EXPECT_TRUE(manager);
        return manager;
    }

    // Ids of the visitors in ascending order, so that a test need not know which slot each one
    // took. An entry counts only if it is no schedule character and has room -1, which leaves out
    // residents that are away, whose slots are held for them.
    std::vector<int64_t> Visitors(const RoomCharaManager& manager) const {
        std::vector<int64_t> ids;
        for (int slot = 0; slot < manager.EntryNum(); ++slot) {
            if (const RoomCharaPakage* pakage = manager.GetCharaPakage(slot);
                pakage && !pakage->IsScheduleChara() && pakage->m_RoomID == -1) {
                ids.push_back(pakage->m_ManageID);
            }
        }
        std::ranges::sort(ids);
        return ids;
    }

    // Greetings in the order they were sent; other commands are passed over. The list grows over
    // the whole test unless `sent` is cleared.
    std::vector<std::pair<int64_t, RoomGreet::eCategory>> Greetings() const {
        std::vector<std::pair<int64_t, RoomGreet::eCategory>> greetings;
        for (const auto& cmd : builder->sent) {
            if (const auto popup = dynamic_cast<const RoomComActionPopup*>(cmd.Get())) {
                greetings.emplace_back(popup->m_CharaManageID, popup->m_CategoryID);
            }
        }
        return greetings;
    }

    /// The field map knows `id`, which spends the whole day as `type`; true when that puts it at `stay`.
    bool KnowOnTheField(int64_t id, UserScheduleData::eType type, eCharaStay stay) {
        const DateTime morning(2024, 4, 10, 10, 0, 0);
        GameSystem::Inst()->SetServerTime(morning);
        const auto entry = records->GetRoomInChara(id);
        entry->m_Schedule = MakeRef<UserScheduleData::Play>();
        const auto day = MakeRef<UserScheduleData::ListPack>();
        // One entry covers 4:00 to 24:00, so the clock set above, 10:00, falls inside it.
        day->m_Table = {{type, 4 * DayClock::TIME_HOUR, 24 * DayClock::TIME_HOUR, 0}};
        day->m_ChangeStateTime = (morning - DateTime::UnixEpoch()).Ticks();
        entry->m_Schedule->m_DayListUp[0] = day;
        FieldMapManager::CheckWakeUpObject(Node::Create("Field"), std::nullopt);
        // The field map needs several frames to come up, and its state for `id` can be read only
        // after that. A wait that runs out returns false, so the caller's assertion stops the test
        // there.
        if (!RunUntil([] { return FieldMapManager::IsSetUp(); })) {
            return false;
        }
        const auto state = FieldMapManager::GetCharaState(id);
        return state && state->GetStayScene() == stay;
    }

    Handle<TestBuilder> builder;
    Ref<UserFieldCharaData> records;
};

TEST_F(RoomOwnChara, AbsentResidentsLeaveTheirPlacesToVisitorsOfOtherPeople) {
    const auto manager = Link();
    manager->SetUpRoomCharacter();
    // Slots 0 and 1 wait for the residents; a visitor for each, never two cards of one person, never a field
    // character (13 lives in another room).
    ASSERT_EQ(manager->EntryNum(), 4);
    // The residents hold their slots by id although they are not in the room, so the four entries
    // are two absent residents and two visitors.
    EXPECT_EQ(manager->GetCharaPakage(0)->m_ManageID, 11);
    EXPECT_EQ(manager->GetCharaPakage(1)->m_ManageID, 12);
    EXPECT_FALSE(manager->GetCharaPakage(0)->IsRoomIn());
    const auto visitors = Visitors(*manager);
    ASSERT_EQ(visitors.size(), 2u);
    // 21 and 22 exclude each other, so 23 must be one of the two visitors, and as the highest id
    // it sorts last.
    EXPECT_EQ(visitors[1], 23);
    EXPECT_TRUE(visitors[0] == 21 || visitors[0] == 22);
    EXPECT_EQ(manager->WaitUpChara(), 0);
    const auto greetings = Greetings();
    ASSERT_EQ(greetings.size(), 2u);
    for (const auto& [id, category] : greetings) {
        EXPECT_EQ(category, RoomGreet::eCategory::Visit);
        EXPECT_TRUE(Contains(visitors, id));
    }
    // Slot 3 is the last visitor's. Slots 0 and 1 cannot be waited on, since their residents do
    // not come in.
    ASSERT_TRUE(RunUntil([&] { return manager->IsBuild() && manager->GetCharaPakage(3)->m_State == State::Update; }));
    for (int64_t id : visitors) {
        EXPECT_TRUE(manager->IsCharaExist(id));
    }
    // Having a slot is not being there: 11 still has its entry but does not exist in the room.
    EXPECT_FALSE(manager->IsCharaExist(11));
    const auto& visitor = manager->GetCharaPakage(2)->m_RoomObj;
    ASSERT_TRUE(visitor);
    EXPECT_TRUE(visitor->isPickable());

    // A card of a person already in the room takes that person's slot.
    GiveChara(24, 10310);
    // Looked up before the entry of 24, because afterwards 23 is no longer found. 10310 and 10300
    // are the same person, so the count stays at 4.
    const int slotOf23 = manager->FindSlot(23);
    const RoomCharaPakage& replaced = manager->CheckEntryCharaManager(24, -1);
    EXPECT_EQ(manager->EntryNum(), 4);
    EXPECT_EQ(&replaced, manager->GetCharaPakage(slotOf23));
    EXPECT_EQ(manager->FindSlot(23), -1);

    manager->DeleteChara();
    // Deletion takes frames, so the table is checked for being empty only once it reports
    // completion.
    ASSERT_TRUE(RunUntil([&] { return manager->IsCompleteDestory(); }));
    EXPECT_EQ(manager->EntryNum(), 0);
}

TEST_F(RoomOwnChara, ACardComesInInTheLookItIsShownIn) {
    // Card 23 is shown as the other step of its line.
    UserCharaUtil::GetCharaData(23)->Param()->SetViewCharaID(10310);
    const auto manager = Link();
    manager->SetUpRoomCharacter();
    const RoomCharaPakage* visitor = manager->GetCharaPakage(manager->FindSlot(23));
    ASSERT_TRUE(visitor && visitor->m_Handle);
    // The look decides which model is loaded, 10310, while the parameters keep the card's own id,
    // 10300.
    EXPECT_EQ(visitor->m_Handle->CharaResource()->ResourceID(), 10310);
    EXPECT_EQ(visitor->m_Handle->CharaParam()->CharaID(), 10300);
}

TEST_F(RoomOwnChara, ASleeperWithoutABedStaysUpAndTheRoomIsBuilt) {
    // Resident 11 sleeps all day, in a room without beds.
    ASSERT_TRUE(KnowOnTheField(11, UserScheduleData::eType::Sleep, eCharaStay::Sleep));

    const auto manager = Link();
    manager->SetUpRoomCharacter();
    const RoomCharaPakage* sleeper = manager->GetCharaPakage(manager->FindSlot(11));
    ASSERT_TRUE(sleeper && sleeper->IsScheduleChara());
    // Its sleeping clips are never asked for, so the room does not wait for them.
    ASSERT_TRUE(RunUntil([&] { return manager->IsBuild() && sleeper->m_State == State::Sleep; }));
    // Two more frames show that no late request for a sleeping clip turns the room back to not
    // built. The entry is in the Sleep state, yet the model's act mode must not be.
    RunFrames(2);
    EXPECT_TRUE(manager->IsBuild());
    EXPECT_NE(sleeper->m_RoomObj->GetActMode(), RoomCharaActMode::eMode::Sleep);
}

TEST_F(RoomOwnChara, ResidentsTakenOutOfTheRoomLeaveTheirSlotsAndTheCountFollowsTheFilledSlots) {
    // The field map knows both residents of the room; 11 is at home all day, and so is 12, which has no day.
    ASSERT_TRUE(KnowOnTheField(11, UserScheduleData::eType::Room, eCharaStay::Room));
    const auto manager = Link();
    manager->SetUpRoomCharacter();
    // Both residents are at home, so no slot is left for a visitor and the count is 2.
    ASSERT_EQ(manager->EntryNum(), 2);
    ASSERT_TRUE(RunUntil([&] { return manager->IsBuild() && manager->GetCharaPakage(1)->m_State == State::Update; }));

    // A refresh no longer lists 11: it is no resident any more, and its slot goes once its model has.
    records->RemoveRoomInChara(11);
    manager->CallbackCharaState(eCharaBuildUp::Del, 11, -1);
    EXPECT_FALSE(manager->GetCharaPakage(0)->IsScheduleChara());
    // The slot is still counted while the model is leaving; only when 11 can no longer be found
    // does the count drop to 1, and 12 moves down from slot 1 to 0.
    EXPECT_EQ(manager->EntryNum(), 2);
    ASSERT_TRUE(RunUntil([&] { return manager->FindSlot(11) == -1; }));
    EXPECT_EQ(manager->EntryNum(), 1);
    EXPECT_EQ(manager->FindSlot(12), 0);

    // While 12 goes the same way, a newcomer takes the next slot, and the count stays that of the slots filled.
    records->RemoveRoomInChara(12);
    manager->CallbackCharaState(eCharaBuildUp::Del, 12, -1);
    GiveChara(31, 10400);
    manager->CheckEntryCharaManager(31, -1);
    // 12 is on its way out but still fills slot 0, so 31 goes to 1. Once 12 has gone, 31 moves
    // down to 0.
    EXPECT_EQ(manager->EntryNum(), 2);
    EXPECT_EQ(manager->FindSlot(12), 0);
    EXPECT_EQ(manager->FindSlot(31), 1);
    ASSERT_TRUE(RunUntil([&] { return manager->FindSlot(12) == -1; }));
    EXPECT_EQ(manager->EntryNum(), 1);
    EXPECT_EQ(manager->FindSlot(31), 0);
}

TEST_F(RoomOwnChara, AResidentsMoveQueuesWhatItsStayAndItsStateCallFor) {
    ASSERT_TRUE(KnowOnTheField(11, UserScheduleData::eType::Room, eCharaStay::Room));
    const auto manager = Link();
    // Only this one entry is made and the room is not set up, so what lands in its queue comes
    // from the callbacks below.
    RoomCharaPakage& pakage = manager->CheckEntryCharaManager(11, 1);
    ASSERT_TRUE(pakage.IsScheduleChara());
    const auto field = FieldMapManager::GetCharaState(11);
    using Code = RoomActionCommand::eActionCode;
    using Greet = RoomGreet::eCategory;
    struct Case {
        State state;
        eCharaStay stay;
        std::vector<std::pair<State, Code>> queued;
        std::vector<Greet> greetings;
    };
    // Each row gives a state, a stay and what the move must queue. Non with a stay in the room
    // queues a set-up, Sleep with any waking stay queues a wake-up, and leaving for town queues an
    // end. They add up in order: asleep with stay Buf, the entry first wakes and then ends, with a
    // greeting for each. Non with Content queues nothing, as there is nobody to send away.
    const Case cases[] = {
        {State::Non, eCharaStay::Room, {{State::SetUp, Code::Non}}, {Greet::GoHome}},
        {State::Sleep, eCharaStay::Room, {{State::WakeUp, Code::Non}}, {Greet::WakeUp}},
        {State::Update, eCharaStay::Room, {}, {}},
        {State::Non, eCharaStay::Sleep, {{State::SetUp, Code::Non}, {State::Sleep, Code::Sleep}}, {Greet::GoHome}},
        {State::Sleep, eCharaStay::Sleep, {}, {}},
        {State::Update, eCharaStay::Sleep, {{State::Sleep, Code::Sleep}}, {}},
        {State::Non, eCharaStay::Content, {}, {}},
        {State::Sleep,
         eCharaStay::Buf,
         {{State::WakeUp, Code::Non}, {State::End, Code::Erase}},
         {Greet::WakeUp, Greet::GoTown}},
        {State::WakeUp, eCharaStay::Menu, {{State::End, Code::Erase}}, {Greet::GoTown}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << ToInt(c.state) << ", stay " << ToInt(c.stay));
        // The entry, the field state and the sent list are shared by the rows, so each is reset to
        // keep one row from leaking into the next.
        pakage.m_StackQue.clear();
        pakage.m_State = c.state;
        field->m_StayType = c.stay;
        builder->sent.clear();
        pakage.FeedBackCharaCallBack(eCallBackType::StayChange, *field);
        EXPECT_TRUE(pakage.m_StackQue.empty()) << "only a finished move counts";
        pakage.FeedBackCharaCallBack(eCallBackType::MoveBuild, *field);
        std::vector<std::pair<State, Code>> queued;
        for (const auto& entry : pakage.m_StackQue) {
            // An entry without a command is read as Code::Non, so the rows do not tell the two
            // apart.
            queued.emplace_back(entry.m_StackState, entry.m_SetUpCmd ? entry.m_SetUpCmd->m_Command : Code::Non);
            if (entry.m_SetUpCmd && entry.m_SetUpCmd->m_Command == Code::Erase) {
                EXPECT_EQ(entry.m_SetUpCmd->m_ParamI1, RoomDefine::GO_TOWN_MSG);
                EXPECT_TRUE(entry.m_SetUpCmd->m_Lock);
            }
        }
        EXPECT_EQ(queued, c.queued);
        std::vector<Greet> greetings;
        for (const auto& [id, category] : Greetings()) {
            EXPECT_EQ(id, 11);
            greetings.push_back(category);
        }
        EXPECT_EQ(greetings, c.greetings);
    }
}

TEST_F(RoomOwnChara, TheMorningAndNightGreetingsComeOnceEachForAResidentThere) {
    // 11 sleeps all day; 12, without a day, stays at home.
    ASSERT_TRUE(KnowOnTheField(11, UserScheduleData::eType::Sleep, eCharaStay::Sleep));
    const auto manager = Link();
    manager->SetUpRoomCharacter();
    ASSERT_TRUE(RunUntil([&] { return manager->IsBuild(); }));
    // Moves the clock to half past `hour` on the same date, then marks the time. The order
    // matters, as the mark has to follow the new time.
    const auto at = [](int hour) {
        GameSystem::Inst()->SetServerTime(DateTime(2024, 4, 10, hour, 30, 0));
        ScheduleTimeUtil::SetMarkingTime();
    };
    const auto greetingsOf = [&](RoomGreet::eCategory category) {
        std::vector<int64_t> ids;
        for (const auto& [id, each] : Greetings()) {
            if (each == category) {
                ids.push_back(id);
            }
        }
        return ids;
    };
    at(12);
    RunFrames(3);
    EXPECT_TRUE(greetingsOf(RoomGreet::eCategory::Morning).empty());
    // In the morning only one awake in the room is greeted.
    at(7);
    RunFrames(3);
    // 11 is in the room too, but asleep, which leaves 12 as the only choice.
    EXPECT_EQ(greetingsOf(RoomGreet::eCategory::Morning), std::vector<int64_t>{12});
    // At night a sleeper may be the one.
    at(22);
    RunFrames(3);
    const auto night = greetingsOf(RoomGreet::eCategory::Night);
    ASSERT_EQ(night.size(), 1u);
    EXPECT_TRUE(night[0] == 11 || night[0] == 12);
    // The same morning hour again on the same date: `sent` was never cleared, so a size of 1 means
    // no second greeting was added.
    at(7);
    RunFrames(3);
    EXPECT_EQ(greetingsOf(RoomGreet::eCategory::Morning).size(), 1u);
}

TEST_F(RoomOwnChara, AResidentMovingOutSendsOneVisitorAwayEvenFromAStalePosition) {
    // A walk position left by a larger room.
    SystemScheduleLinkManager::GetManager().SetReserveIndex(0, 99);
    const auto manager = Link();
    manager->SetUpRoomCharacter();
    ASSERT_TRUE(RunUntil([&] { return manager->IsBuild() && manager->GetCharaPakage(3)->m_State == State::Update; }));
    records->RemoveRoomInChara(12);
    manager->CheckMemberLimitForGoOut();
    // The call only notes that one has to go; the next frame picks the visitor and brings the
    // number back to 0.
    EXPECT_EQ(manager->WaitDropChara(), 1);
    RunFrames(1);
    EXPECT_EQ(manager->WaitDropChara(), 0);
    // The one sent away erases itself and leaves the table; the other stays.
    ASSERT_TRUE(RunUntil([&] { return manager->EntryNum() == 3; }));
    EXPECT_EQ(Visitors(*manager).size(), 1u);
    manager->BackLinkManager();
    // The position handed back on leaving must lie inside the table, so the stale 99 may not
    // survive.
    EXPECT_LT(SystemScheduleLinkManager::GetManager().GetReserveSubIndex(), 4);
}

TEST_F(RoomOwnChara, FiveBedsAndASixthSleeperWhoIsToldSo) {
    const auto manager = Link();
    for (int64_t id = 1; id <= 5; ++id) {
        EXPECT_TRUE(manager->SetSleepFloor(id, false)) << id;
    }
    EXPECT_FALSE(manager->SetSleepFloor(6, false));
    EXPECT_FALSE(manager->SetSleepFloor(3, false)) << "one sleeper, one bed";
    // The sleeper without a bed is counted as well, and the repeated 3 is not: 1 to 6 make 6.
    EXPECT_EQ(manager->SleepCharaNum(), 6);
    manager->ClrSleepFloor(2, true);
    // 9 never slept, so only 2 is taken off and 5 remain.
    manager->ClrSleepFloor(9, true);
    EXPECT_EQ(manager->SleepCharaNum(), 5);
    // 1, 3, 4, 5 and 6 are still asleep, so 7 is the sixth and is refused, though counted. With 1
    // and 7 cleared, 4 remain, and 8 as the fifth is accepted.
    EXPECT_FALSE(manager->SetSleepFloor(7, false));
    manager->ClrSleepFloor(1, true);
    manager->ClrSleepFloor(7, true);
    EXPECT_EQ(manager->SleepCharaNum(), 4);
    EXPECT_TRUE(manager->SetSleepFloor(8, false));
}

} // namespace

namespace {

TEST(RoomOwnCharaAlone, ACharacterWhoseModelCannotBeMadeGivesUpItsPlace) {
    // No game root: nothing can make a model.
    TestTables tables({MakeTable<CharacterListDB>(
        "CharacterList", {{.m_CharaID = 10000}, {.m_CharaID = 10100, .m_NamedType = eCharaNamedType(1)}})});
    UserDataManager player;
    GiveChara(31, 10000);
    GiveChara(32, 10100);
    const auto builder = Node::Create("Builder")->AddComponent<TestBuilder>();
    builder->AddFloor(6, 6, 1);
    ObjectResourceManager::SetUpManager(builder->GetNode());
    // Added directly instead of through LinkUpManager, so the link to the builder has to be made
    // by hand before any character enters.
    const auto manager = builder->GetNode()->AddComponent<RoomCharaManager>();
    {
        CapturedLog log; // the action scripts are not read yet
        manager->SetLinkManager(*builder);
    }
    // One is set up at once, the other through its queue, as a resident coming home is.
    manager->CheckEntryCharaManager(31, -1).SetUpInRoom(builder->GetNode(), false);
    manager->CheckEntryCharaManager(32, -1).StackActCmd(RoomCharaPakage::eState::SetUp,
                                                        RoomActionCommand::eActionCode::Non, 0, false);
    // Both entries still stand at this point; the failures are dealt with in the frames that
    // follow.
    ASSERT_EQ(manager->EntryNum(), 2);
    {
        CapturedLog log;
        RunFrames(3);
        EXPECT_TRUE(log.Has("could not be made"));
    }
    EXPECT_EQ(manager->EntryNum(), 0);
    // An entry that failed must not hold the room up: with none left, it counts as built, and as
    // completely cleared too.
    EXPECT_TRUE(manager->IsBuild());
    EXPECT_TRUE(manager->IsCompleteDestory());
}

} // namespace
