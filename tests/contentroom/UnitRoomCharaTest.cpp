/*
 * Runs characters through a content room, from the request for a slot to the moment their models
 * are gone. Two sets of entries matter: the builder's records, keyed by slot and reported through
 * an end callback, and the manager's entries, which hold the models and may go some frames later
 * than the records. The tests therefore ask for a change, run frames until a callback or a count
 * tells that it ended, and then compare slots or entries. The server clock, set by the tests,
 * decides sleep and greetings.
 */
#include "character/runtime/CharacterHandler.h"
#include "contentroom/builder/UnitRoomBuilder.h"
#include "contentroom/chara/UnitRoomCharaManager.h"
#include "contentroom/controller/ContentRoomController.h"
#include "platform/scene/Node.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"
#include "town/field/schedule/SystemScheduleLinkManager.h"

namespace {

using State = UnitRoomChara::eState;
using CharaState = UnitRoomChara::eCharaState;
using Type = UnitRoomBuilder::eCallbackType;
using RoomChara = ContentRoomController::RoomChara;

/// A content room of one main floor, set up and standing, with no furniture. Cards 10000 and 10001 are two cards of
/// one person; 10100, 10200 and 10300 three other people.
class ContentRoomCharas : public ServedGame {
protected:
    ContentRoomCharas() {
        // Noon lies outside the hours the sleep and greeting tests use; they move the clock on or
        // back from here.
        game.SetServerTime(DateTime(2024, 4, 10, 12, 0));
        const auto node = Node::Create("ContentRoom");
        builder = node->AddComponent<UnitRoomBuilder>();
        builder->m_FloorCategory = {RoomFloorCateory{.m_SizeX = 8, .m_SizeY = 10, .m_SizeZ = 3}};
        controller = node->AddComponent<ContentRoomController>();
        controller->m_RoomBuilder = builder;
        RunFrames(1); // the floors are made on the builder's first frame
        builder->SetFloor(1, false, false);
        builder->SetWall(1, false, false);
        controller->Setup();
        CapturedLog log; // the room's action scripts are not read here
        EXPECT_TRUE(RunUntil([&] { return controller->isAvailable(); }, 120));
        manager = builder->CharaManager();
    }

    /// The end-of-change callback, heard as (handle, kind).
    UnitRoomBuilder::CallbackEventEndTime Heard() {
        return Unowned([this](BuilderManagedId id, Type type, int) { heard.emplace_back(int64_t(id), type); });
    }

    // Lists the cards in the manager's own order, which is not that of the room's slots. The entry
    // count is the number of filled places, so reading from 0 up to it works once the gap of a
    // character that left has been closed; until then a place may be null.
    std::vector<int> Charas() const {
        std::vector<int> ids;
        for (int i = 0; i < manager->EntryNum(); ++i) {
            ids.push_back(manager->GetCharaPakage(i)->charaId());
        }
        return ids;
    }

    // The index is the room slot and -1 marks an empty one. There are five slots, so a record with
    // a slot id outside 0 to 4 would write past the end.
    std::vector<int> Slots() {
        std::vector<int> ids(5, -1);
        for (int i = 0; i < builder->GetManagedCharaNum(); ++i) {
            const auto* record = builder->GetManagedChara(i);
            ids[size_t(record->slotId())] = record->charaId();
        }
        return ids;
    }

    Handle<UnitRoomBuilder> builder;
    Handle<ContentRoomController> controller;
    Handle<UnitRoomCharaManager> manager;
    std::vector<std::pair<int64_t, Type>> heard;
};

TEST_F(ContentRoomCharas, ACharacterEntersWaitsForItsModelAndStandsOnItsCell) {
    const BuilderManagedId id = builder->SetChara(2, 10000, 3, 4, true, Heard(), false);
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 300));
    // One entry makes one callback, with the handle SetChara returned.
    EXPECT_EQ(heard, (std::vector<std::pair<int64_t, Type>>{{id, Type::Add}}));
    const auto* record = builder->GetManagedCharaFromSlotId(2);
    ASSERT_TRUE(record && record->roomChara());
    const UnitRoomChara& chara = *record->roomChara();
    EXPECT_EQ(chara.State(), State::Update);
    EXPECT_EQ(chara.roomObj()->m_SlotId, 2);
    EXPECT_EQ(chara.roomObj()->BlockData()->Pos(), (Vector2{3, 4}));
    EXPECT_TRUE(chara.roomObj()->isPickable());
    // A touch here counts for none of the player's room missions.
    EXPECT_FALSE(chara.roomObj()->m_flgMissionUnlockable);
    EXPECT_EQ(manager->EntryNum(), 1);
}

// The second request wants slot 0, which pushes out card 10000; the third wants card 10100 in slot
// 3, which pushes out that card's entry for slot 0. A request overtaken in this way still gets its
// callback, as Delete where it would have been Add, so a caller waiting on it is not left hanging.
TEST_F(ContentRoomCharas, ASlotOrACardAskedForAgainLetsItsOldHolderGoFirst) {
    const BuilderManagedId first = builder->SetChara(0, 10000, true, Heard(), false);
    const BuilderManagedId second = builder->SetChara(0, 10100, true, Heard(), false);
    EXPECT_EQ(builder->GetManagedCharaNum(), 1) << "the slot's holder is on its way out at once";
    const BuilderManagedId moved = builder->SetChara(3, 10100, true, Heard(), false);
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 3; }, 300));
    EXPECT_EQ(heard, (std::vector<std::pair<int64_t, Type>>{
                         {first, Type::Delete}, {second, Type::Delete}, {moved, Type::Add}}));
    EXPECT_EQ(Slots(), (std::vector<int>{-1, -1, -1, 10100, -1}));
    // The record goes at once but the manager's entry takes some frames more, hence a second wait.
    ASSERT_TRUE(RunUntil([&] { return manager->EntryNum() == 1; }, 60));
}

TEST_F(ContentRoomCharas, ThePersonAndTheCardAreLookedForBeforeAFreeSlotIsTaken) {
    const auto first = manager->CheckEntryCharaManager(10100, 0);
    EXPECT_EQ(manager->CheckEntryCharaManager(10100, 0), first) << "the same card twice is one character";
    manager->CheckEntryCharaManager(10000, 0);
    manager->CheckEntryCharaManager(10200, 0);
    manager->DeleteCharacter(10100, false);
    // The same card while it is leaving: a new one, since the leaving one never gets ready again.
    const auto again = manager->CheckEntryCharaManager(10100, 0);
    EXPECT_NE(again, first);
    // Ends when the leaving character no longer holds place 0: the place is empty, has another
    // card, or has the new entry of the same card.
    ASSERT_TRUE(RunUntil(
        [&] {
            return !manager->GetCharaPakage(0) || manager->GetCharaPakage(0)->charaId() != 10100 ||
                   manager->GetCharaPakage(0) == again.Get();
        },
        120));
    EXPECT_EQ(Charas(), (std::vector<int>{10000, 10200, 10100})) << "the gap of the one that left is closed";
    // Another card of a person in the room takes that person's place, though a slot is free after the gap.
    const auto other = manager->CheckEntryCharaManager(10001, 0);
    // Card 10001 belongs to the same person as 10000 and takes over place 0, so the list stays
    // three long.
    EXPECT_EQ(Charas(), (std::vector<int>{10001, 10200, 10100}));
    EXPECT_EQ(manager->EntryNum(), 3) << "the count is that of the filled slots";
    manager->CheckEntryCharaManager(10300, 0);
    EXPECT_EQ(Charas(), (std::vector<int>{10001, 10200, 10100, 10300})) << "an append never overwrites a live slot";
}

TEST_F(ContentRoomCharas, AModelThatGoesBeforeItIsReadyEndsTheEntryWithNoCharacter) {
    const BuilderManagedId id = builder->SetChara(0, 10000, true, Heard(), false);
    // Stops as soon as the model's handle exists, so that the model is destroyed while its entry
    // still waits for it.
    ASSERT_TRUE(RunUntil([&] { return manager->GetCharaPakage(0) && manager->GetCharaPakage(0)->handle(); }, 60));
    manager->GetCharaPakage(0)->handle()->GetNode()->Destroy();
    // Begins capturing before the frames run in which the builder notices the loss and logs it.
    CapturedLog log;
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 60)) << "the entry would wait for ever";
    EXPECT_EQ(heard, (std::vector<std::pair<int64_t, Type>>{{id, Type::Delete}}));
    EXPECT_EQ(manager->EntryNum(), 0);
    EXPECT_EQ(builder->GetManagedCharaNum(), 0);
    EXPECT_TRUE(log.Has("could not be made"));
}

TEST_F(ContentRoomCharas, SleepersTakeBedsOnceAndWakeAtSix) {
    game.SetServerTime(DateTime(2024, 4, 10, 23, 0));
    builder->SetChara(0, 10000, false, Heard(), false);
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 300));
    UnitRoomChara& chara = *builder->GetManagedChara(0)->roomChara();
    EXPECT_TRUE(chara.IsScheduleOfSleep());
    EXPECT_EQ(manager->SleepCharaIDs(), (std::vector<int>{10000})) << "listed once, though entered and linked";
    EXPECT_FALSE(chara.IsPreparing()) << "with no bed no sleeping clip loads, and none is waited for";
    game.SetServerTime(DateTime(2024, 4, 11, 6, 0));
    // Waits for the character's queue to drain as well, because being off the sleep schedule does
    // not yet mean that the waking has been carried out.
    ASSERT_TRUE(RunUntil([&] { return !chara.IsScheduleOfSleep() && chara.StackQueNum() == 0; }, 60));
    EXPECT_TRUE(manager->SleepCharaIDs().empty());
    EXPECT_TRUE(chara.roomObj()->IsWakeUpAction());
}

TEST_F(ContentRoomCharas, EachHourGreetingPicksOneMemberOnceAndLeavesThePlayersRoomItsOwn) {
    using Greet = RoomGreet::eCategory;
    SystemScheduleLinkManager& cache = SystemScheduleLinkManager::GetManager();
    // Gives the ids recorded under the content room's key for one greeting; an empty list means
    // that nobody has given it.
    const auto greeted = [&](Greet greet) {
        std::vector<int64_t> ids;
        for (const auto& record : cache.ActionKeys()) {
            if (record.m_ActionKey == UnitRoomCharaManager::ActionKeyOf(greet)) {
                ids.push_back(record.m_ManageID);
            }
        }
        return ids;
    };
    // Which member greets is left open, so either card is accepted, but exactly one record must
    // exist.
    const auto oneOfTheMembers = [](const std::vector<int64_t>& ids) {
        return ids.size() == 1 && (ids[0] == 10000 || ids[0] == 10100);
    };
    game.SetServerTime(DateTime(2024, 4, 10, 7, 0));
    builder->SetChara(0, 10000, true, {}, false);
    builder->SetChara(1, 10100, true, {}, false);
    ASSERT_TRUE(RunUntil([&] { return builder->isStable() && !greeted(Greet::Morning).empty(); }, 300));
    // The extra frames give a second greeting the chance to appear; checking at once would miss a
    // repeat.
    RunFrames(30);
    EXPECT_PRED1(oneOfTheMembers, greeted(Greet::Morning)) << "one member, once";
    // The player's room looks a greeting up under its plain number, while the content room records
    // it under ActionKeyOf, so neither uses up the other's.
    EXPECT_FALSE(cache.IsActionChara(ToInt(Greet::Morning))) << "the player's room still has its morning greeting";

    // The player's room has greeted the night already; the work's room greets it all the same.
    cache.SaveActionChara(77, ToInt(Greet::Night));
    game.SetServerTime(DateTime(2024, 4, 10, 23, 0));
    ASSERT_TRUE(RunUntil([&] { return !greeted(Greet::Night).empty(); }, 60));
    RunFrames(30);
    EXPECT_PRED1(oneOfTheMembers, greeted(Greet::Night));
    // The three are this room's morning greeting, the player's night greeting saved above for 77,
    // and this room's night greeting.
    EXPECT_EQ(cache.ActionKeys().size(), 3u);
}

TEST_F(ContentRoomCharas, TheMorningGreetingPassesOverTheSleepers) {
    using Greet = RoomGreet::eCategory;
    SystemScheduleLinkManager& cache = SystemScheduleLinkManager::GetManager();
    const auto greeted = [&](Greet greet) {
        std::vector<int64_t> ids;
        for (const auto& record : cache.ActionKeys()) {
            if (record.m_ActionKey == UnitRoomCharaManager::ActionKeyOf(greet)) {
                ids.push_back(record.m_ManageID);
            }
        }
        return ids;
    };
    builder->SetChara(0, 10000, true, {}, false);
    builder->SetChara(1, 10200, true, {}, false);
    ASSERT_TRUE(RunUntil([&] { return builder->isStable() && manager->EntryNum() == 2; }, 300));
    // Sent to bed as the controller sends them at their bedtime; it would wake them at six, in its own update, so it
    // is held still: the morning comes as in the frame in which six o'clock strikes before the controller has run.
    controller->SetEnabled(false);
    for (const int slot : {0, 1}) {
        builder->GetManagedChara(slot)->roomChara()->SetCharaState(CharaState::Sleep);
    }
    RunFrames(2);
    game.SetServerTime(DateTime(2024, 4, 10, 7, 0));
    RunFrames(30);
    // The empty list below says something about sleepers only while both are still asleep, so that
    // is settled first.
    for (const int slot : {0, 1}) {
        ASSERT_TRUE(builder->GetManagedChara(slot)->roomChara()->IsScheduleOfSleep()) << slot;
    }
    EXPECT_TRUE(greeted(Greet::Morning).empty()) << "nobody awake to greet the morning";

    // The newcomer proves that the morning greeting was still open: it was held back for want of
    // somebody awake, not used up.
    builder->SetChara(2, 10100, true, {}, false);
    ASSERT_TRUE(RunUntil([&] { return !greeted(Greet::Morning).empty(); }, 300));
    EXPECT_EQ(greeted(Greet::Morning), std::vector<int64_t>{10100}) << "the one awake, the sleepers passed over";
}

// A RoomChara pairs the number the player owns a character under with a slot, so {3, 4} puts
// number 3, card 10200, into slot 4. The number -1 empties the slot, and slots that the list
// leaves out are not touched.
TEST_F(ContentRoomCharas, SlotsChangeOnlyWhereTheCallNamesThem) {
    GiveChara(1, 10000);
    GiveChara(2, 10100);
    GiveChara(3, 10200);
    GiveChara(4, 10300);
    int ended = 0;
    // Counts finished changes, not characters: the first call places three and the count rises by
    // one.
    const Callback<int> end = Unowned([&](int) { ++ended; });
    ASSERT_TRUE(controller->SetRoomChara(std::vector<RoomChara>{{1, 0}, {2, 1}, {3, 2}}, end, 2));
    ASSERT_TRUE(RunUntil([&] { return ended == 1; }, 300));
    EXPECT_EQ(Slots(), (std::vector<int>{10000, 10100, 10200, -1, -1}));
    // Kept to tell a move from a removal followed by a new entry; a character made afresh would be
    // another object.
    const auto moved = builder->GetManagedCharaFromCharaId(10200)->roomChara();

    // Slot 2's character moves to slot 4, slot 0 empties, a card the player lacks leaves slot 1 as it was cleared,
    // and slot 3 takes a new one.
    ASSERT_TRUE(controller->SetRoomChara(std::vector<RoomChara>{{-1, 0}, {99, 1}, {3, 4}, {4, 3}, {-1, 2}}, end, 2));
    ASSERT_TRUE(RunUntil([&] { return ended == 2; }, 300));
    EXPECT_EQ(Slots(), (std::vector<int>{-1, -1, -1, 10300, 10200}));
    EXPECT_EQ(builder->GetManagedCharaFromCharaId(10200)->roomChara(), moved) << "moved, not taken out and put in";
    EXPECT_EQ(moved->slotId(), 4);
    // Cards 10000 and 10100 have left their slots by now, but their entries in the manager take
    // further frames to go.
    ASSERT_TRUE(RunUntil([&] { return manager->EntryNum() == 2; }, 60));
}

TEST_F(ContentRoomCharas, ACharacterThatComesInDuringASealedChangeIsSealedToo) {
    GiveChara(1, 10000);
    // The seal is set while the room is still empty, so the character can get it only on coming
    // in.
    controller->SetEventSealed(1);
    bool ended = false;
    ASSERT_TRUE(controller->SetRoomChara(std::vector<RoomChara>{{1, 0}}, Unowned([&](int) { ended = true; }), 2));
    ASSERT_TRUE(RunUntil([&] { return ended; }, 300));
    const auto& chara = builder->GetManagedChara(0)->roomChara();
    ASSERT_TRUE(chara && chara->roomObj());
    EXPECT_TRUE(chara->roomObj()->isEventSealed());
    controller->SetEventSealed(0);
    // Lifting the seal works at once, with no frame in between.
    EXPECT_FALSE(chara->roomObj()->isEventSealed());
}

TEST_F(ContentRoomCharas, TakingEveryoneOutEndsOnlyOnceEachModelIsGone) {
    builder->SetChara(0, 10000, true, {}, false);
    builder->SetChara(1, 10100, true, {}, false);
    // Both models have to be up first; otherwise the teardown would have little to wait for.
    ASSERT_TRUE(RunUntil([&] { return builder->isStable() && manager->IsBuild(); }, 300));
    builder->Destroy();
    // Right after Destroy the answer has to be no, since the models are still there. The owner
    // must go on asking over the following frames until it turns to yes.
    EXPECT_FALSE(builder->CheckWithProcDestory());
    ASSERT_TRUE(RunUntil([&] { return builder->CheckWithProcDestory(); }, 60));
    EXPECT_EQ(manager->EntryNum(), 0);
}

} // namespace
