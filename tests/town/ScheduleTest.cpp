/*
 * Checks the schedule logic against days small enough to write out by hand. The layout tests fill
 * the global bank with a few rows, ask for a member's schedule at a chosen time, and compare the
 * returned table as a string of tags and hours; handing that table back in plays the next visit.
 * The bank keeps the first tables it gets, so it has to be released before another set is put in.
 * Hours run from 4 to 28, where 28 is four the next morning. The rest covers the clocks, the bank
 * itself, item lotteries, building drops and the field's line-ups.
 */
#include "assets/ObjectResourceManager.h"
#include "net/codec/Base64Json.h"
#include "support/GameRoot.h"
#include "town/ScheduleTimeUtil.h"
#include "town/TownUtility.h"
#include "town/UserFieldCharaData.h"
#include "town/field/ScheduleDataBase.h"
#include "town/field/ScheduleNameUtil.h"
#include "town/logic/LogicSchedule.h"
#include "town/logic/ScheduleDatabaseBank.h"
#include "town/logic/ScheduleTimeUtil.h"

namespace {

namespace Bank = CommonLogic::ScheduleDatabaseBank;
namespace Logic = CommonLogic::LogicSchedule;
using Building = CommonLogic::UserTownData::BuildObjectData;

const DateTime WEDNESDAY(2024, 4, 10);
// The leading 7 is the management id, which comes back as managedFacilityId when a task takes
// place here.
const Building WORKSHOP{7, TownUtility::MakeBuildPointID(5, 2), 30, 1, true};

// Start and end of the life are equal, and so are the start times of a row with a priority, so a
// row has one possible outcome and the layouts can be compared exactly. Only a row of priority 0
// gets an end time of its own: Fixed(5, 0, 8, 4) stands from 8 to 12.
ScheduleSetupDB_Param Fixed(int tag, uint16_t priority, int start, int hours) {
    return {.m_BuildPriority = priority,
            .m_ScheduleTagSelf = tag,
            .m_MakePoint = eXlsScheduleMakePoint::Buf,
            .m_Week = 1,
            .m_StartTime = start,
            .m_EndTime = priority == 0 ? start + hours : start,
            .m_StartLife = hours,
            .m_EndLife = hours,
            .m_BuildUpPer = 100};
}

// Only tag 5 gets a name row here. Tests that lay out other tags lean on the bank having no entry
// for them.
void SetUpBank(std::vector<ScheduleSetupDB_Param> rows) {
    Bank::Tables tables;
    tables.m_ScheduleSetupDBs.m_Params = std::move(rows);
    tables.m_ScheduleNameDBs.m_Params = {{.m_ID = 5,
                                          .m_GroupWakeUp = {100, 0},
                                          .m_ResultBaseNo = {8, 9},
                                          .m_WakeBaseUp = {0, 100},
                                          .m_DropMakeWakeUp = 100,
                                          .m_DropResultNo = {44},
                                          .m_DropWakeUp = {100}}};
    // Setup refuses tables while others are held, so without this release a test would run on the
    // rows of the one before.
    Bank::Release();
    Bank::Setup(tables);
}

/// "tag@hour" for each stretch.
std::string Describe(const WWWTypes::ChangeScheduleMember& member) {
    std::string text;
    // Neither the table nor its first day is checked, so the member passed in has to carry both. A
    // start within an hour is cut down to the full hour.
    const auto play = Base64Json::Read<UserScheduleData::Play>(*member.scheduleTable);
    for (const UserScheduleData::Seg& seg : play->m_DayListUp[0]->m_Table) {
        text += Format("{0}@{1} ", seg.m_TagNameID, seg.m_WakeTime / DayClock::TIME_HOUR);
    }
    return text;
}

// Without a last table a day is laid out afresh; with one, the stored day is carried on or
// replaced, depending on when it was last changed.
WWWTypes::ChangeScheduleMember ScheduleAt(DateTime time, std::optional<std::string> last = {},
                                          std::vector<Building> buildings = {WORKSHOP}) {
    return Logic::GetScheduleCore({.m_NowTime = time, .m_UserTownData = {1, buildings}, .m_LastScheduleTable = last});
}

/// A day as the server keeps it, set with `settingTime` and last changed at `changed`: each stretch is (tag, hour) and
/// runs to the next one's hour, the last to four in the morning.
std::string AStoredDay(DateTime changed, const std::vector<std::pair<int, int>>& stretches, int64_t settingTime = 1) {
    using eType = UserScheduleData::eType;
    const auto day = MakeRef<UserScheduleData::ListPack>();
    for (size_t i = 0; i < stretches.size(); ++i) {
        const auto [tag, hour] = stretches[i];
        // The end comes from the next stretch, so the list has to be in rising order of hours.
        // With {1, 4} and {5, 8} the first lasts four hours and the second twenty, from 8 to 28.
        const int end = i + 1 < stretches.size() ? stretches[i + 1].second : 28;
        // Any tag but 0 and 1 counts as a task in town, the retired ones too, so it is left to the
        // logic under test to send them home.
        const eType type = tag == 0 ? eType::Sleep : tag == 1 ? eType::Room : eType::Town;
        day->m_Table.push_back({type, hour * DayClock::TIME_HOUR, (end - hour) * DayClock::TIME_HOUR, tag});
    }
    day->m_SettingTime = settingTime;
    day->m_ChangeStateTime = (changed - DateTime::UnixEpoch()).Ticks();
    UserScheduleData::Play play;
    play.m_DayListUp[0] = day;
    return Base64Json::Write(play);
}

} // namespace

TEST(Schedule, TheDayTurnsAtFourAndTheCalendarAtMidnight) {
    // The clock functions take seconds, so the ticks are divided down. Monday at 3:59 is 14,340
    // seconds after midnight but still belongs to Sunday's schedule day, hence 86,400 + 14,340 =
    // 100,740. At 4:00 the count is back at 14,400.
    const int64_t monday = (DateTime(2024, 4, 8) - DateTime::UnixEpoch()).Ticks() / DayClock::BASE_TIME_SEC;
    EXPECT_EQ(DayClock::GetDayTimeSec(monday + 14340), 100740);
    EXPECT_EQ(DayClock::GetDayTimeSec(monday + 14400), 14400);
    ScheduleHolydayDB holidays;
    holidays.m_Params = {{.m_Year = 2024, .m_Month = 4, .m_Day = 9}};
    // Holidays go by the calendar instead: one second before Monday is still Sunday, Monday is a
    // working day from midnight on, and Tuesday counts only because the table lists it.
    EXPECT_EQ(holidays.GetSecToHolydayType(monday - 1), 1);
    EXPECT_EQ(holidays.GetSecToHolydayType(monday), 0);
    EXPECT_EQ(holidays.GetSecToHolydayType(monday + DayClock::TIME_DAY), 1);
}

TEST(Schedule, TheDayClocksUnitsAndWhereTheTwoClocksDiffer) {
    constexpr int64_t D = 19'000 * int64_t(DayClock::TIME_DAY);
    // The time of day stays between 14,400 and 100,799, while the key counts days from midnight.
    // At 100,799 the two disagree: the schedule day is still the first one, but the key is already
    // 1. One second later the time falls back to 14,400 and the key stays.
    const std::tuple<int64_t, int, int64_t> times[] = {{14'400, 14'400, 0},          {100'799, 100'799, 1},
                                                       {100'800, 14'400, 1},         {D + 14'340, 100'740, 19'000},
                                                       {D + 14'400, 14'400, 19'000}, {D + 86'399, 86'399, 19'000}};
    for (const auto& [sec, dayTime, key] : times) {
        EXPECT_EQ(DayClock::GetDayTimeSec(sec), dayTime) << sec;
        EXPECT_EQ(DayClock::GetDayKey(sec), key) << sec;
    }
    EXPECT_EQ(DayClock::ChangeUnitTimeSec(0, 28, 0), 100'800);
    EXPECT_EQ(DayClock::ChangeUnitTimeMinute(1, 0, 0), 1'440);
    EXPECT_EQ(DayClock::ChangeBaseTimeToDateTime(DayClock::ChangeUnitTimeSecToBase(90)),
              DateTime::UnixEpoch() + TimeSpan(0, 1, 30));
    EXPECT_EQ(DayClock::GetMsTimeToDateTime(1'500), DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(1'500));
    // The game counts minutes of the schedule day, the shared logic minutes since midnight.
    EXPECT_EQ(ScheduleTimeUtil::GetDayTimeMinute(D + 3'600), 1'500);
    EXPECT_EQ(CommonLogic::ScheduleTimeUtil::GetDayTimeMinute(D + 3'600), 60);
}

TEST(ScheduleBank, TheFirstSetUpIsKeptAndNoPersonIsTheZeroRow) {
    const auto named = [](int type, std::string name) {
        return NamedListDB_Param{.m_NamedType = static_cast<eCharaNamedType>(type), .m_NickName = std::move(name)};
    };
    Bank::Tables first;
    // A row with a name does stand under -1, yet asking for None has to give the blank row and not
    // this one.
    first.m_NamedListDBs.m_Params = {named(-1, "だれか"), named(3, "しおん")};
    Bank::Tables second;
    second.m_NamedListDBs.m_Params = {named(3, "べつのひと")};
    Bank::Release();
    EXPECT_TRUE(Bank::Setup(first));
    // A refused set-up reports false and leaves the held rows alone, so type 3 keeps its first
    // name.
    EXPECT_FALSE(Bank::Setup(second));
    EXPECT_EQ(Bank::GetNamed(static_cast<eCharaNamedType>(3)).m_NickName, "しおん");
    const NamedListDB_Param& nobody = Bank::GetNamed(eCharaNamedType::None);
    EXPECT_EQ(nobody.m_NickName, "");
    // The addresses are compared, as the answer has to be the shared zero row itself and not
    // merely an equal one.
    EXPECT_EQ(&nobody, &NamedListDB::Zero());
    // The bank outlives the test, and these rows would block the next set-up that does not release
    // first.
    Bank::Release();
}

TEST(Schedule, AChanceOfCHitsCPlusOneTimesInAHundredAndOne) {
    Bank::Tables tables;
    // The chance under test is the group's; the one item in the group stands at 100, so it takes
    // nothing away from the hits. The rows get the ids 10, 109 and 110.
    for (const uint16_t chance : {0, 99, 100}) {
        tables.m_ScheduleNameDBs.m_Params.push_back(
            {.m_ID = 10 + chance, .m_GroupWakeUp = {chance, 0}, .m_ResultBaseNo = {7}, .m_WakeBaseUp = {100}});
    }
    Bank::Release();
    Bank::Setup(tables);
    Random::Seed(7);
    // The draw runs from 0 to 100, both included, and hits when it is not above the chance. That
    // makes 101 outcomes, and 5,050 draws give each about 50 times. The limits of 20 and 100 leave
    // wide room around that, and the seed makes the run repeatable.
    constexpr int DRAWS = 5'050;
    std::map<int, int> hits;
    for (int i = 0; i < DRAWS; ++i) {
        for (const int chance : {0, 99, 100}) {
            hits[chance] += Logic::LotteryTapItem(10 + chance).resultNo == 7;
        }
    }
    // About 50 of the draws are 0, and about 50 are 100.
    EXPECT_GT(hits[0], 20);
    EXPECT_LT(hits[0], 100);
    EXPECT_GT(DRAWS - hits[99], 20);
    EXPECT_LT(DRAWS - hits[99], 100);
    EXPECT_EQ(hits[100], DRAWS);
}

TEST(Schedule, LaysRowsOutByPriority) {
    // In the second case the later row cuts the earlier one short at 10. In the third, tag 6 wants
    // 10 but yields to the row of priority 0 that lasts until 12, so it runs from 12 to 15 and
    // home fills the gap until 20. In the fourth, a pack takes three visits and the one at 8 is
    // left out. No home stretch follows the last task; it runs on to 28.
    const std::pair<std::vector<ScheduleSetupDB_Param>, const char*> cases[] = {
        {{Fixed(5, 0, 22, 6)}, "1@4 5@22 0@28 "},
        {{Fixed(5, 0, 8, 6), Fixed(6, 0, 10, 6)}, "1@4 5@8 6@10 0@28 "},
        {{Fixed(5, 0, 8, 4), Fixed(6, 2, 10, 3), Fixed(0, 0, 20, 8)}, "1@4 5@8 6@12 1@15 0@20 0@28 "},
        {{Fixed(5, 2, 5, 1), Fixed(6, 2, 6, 1), Fixed(7, 2, 7, 1), Fixed(8, 2, 8, 1)}, "1@4 5@5 6@6 7@7 0@28 "},
        // A priority that comes back later in the table starts a pack of its own, with three visits of its own.
        {{Fixed(5, 2, 5, 1), Fixed(6, 2, 6, 1), Fixed(7, 2, 7, 1), Fixed(8, 2, 8, 1), Fixed(3, 0, 10, 1),
          Fixed(9, 2, 12, 1)},
         "1@4 5@5 6@6 7@7 1@8 3@10 1@11 9@12 0@28 "},
        {{Fixed(10005, 0, 2, 4), Fixed(9, 4, 6, 1)}, "1@4 0@28 "},
    };
    for (const auto& [rows, expected] : cases) {
        SetUpBank(rows);
        EXPECT_EQ(Describe(ScheduleAt(WEDNESDAY.AddHours(12))), expected);
    }
}

TEST(Schedule, SettlesDropsSinceTheLastChange) {
    // Work from 8 to 12, sleep from 22 on. The visits below come before work, during it, and after
    // the next day's work.
    SetUpBank({Fixed(5, 0, 8, 4), Fixed(0, 0, 22, 6)});
    const WWWTypes::ChangeScheduleMember morning = ScheduleAt(WEDNESDAY.AddHours(5));
    EXPECT_FALSE(morning.dropPresent);

    const WWWTypes::ChangeScheduleMember atWork = ScheduleAt(WEDNESDAY.AddHours(9), morning.scheduleTable);
    EXPECT_EQ(std::tuple(atWork.scheduleTag, atWork.managedFacilityId, atWork.touchItemResultNo, atWork.flag),
              std::tuple(5, 7, 9, 1));

    // The last visit was at 9 on Wednesday and this one is at 13 on Thursday, so two shifts have
    // ended in between. Each present is dated at the noon that ended its shift, not at the time of
    // the visit, and the second comes from the day newly laid out for Thursday.
    const WWWTypes::ChangeScheduleMember nextDay = ScheduleAt(WEDNESDAY.AddHours(24 + 13), atWork.scheduleTable);
    ASSERT_EQ(nextDay.dropPresent.size(), 2u);
    EXPECT_EQ(DateTime(nextDay.dropPresent[0]->presentAt), WEDNESDAY.AddHours(12));
    EXPECT_EQ(DateTime(nextDay.dropPresent[1]->presentAt), WEDNESDAY.AddHours(24 + 12));

    // With no buildings left, the coming task at 8 turns into a stretch at home. It keeps its own
    // entry and is not merged with its neighbours.
    EXPECT_EQ(Describe(ScheduleAt(WEDNESDAY.AddHours(6), morning.scheduleTable, {})), "1@4 1@8 1@12 0@22 0@28 ");
}

TEST(TownDrops, ABuildingYieldsWholeIntervalsUpToItsLimit) {
    TownObjectLevelUpDB levels;
    // The third row names no result, so its id gets no entry in the drop tables.
    levels.m_Params = {
        {.m_ID = 1, .m_TargetLv = 1, .m_WakeTime = 10, .m_LimitNum = 2, .m_Parsent = {100}, .m_ResultNo = {70}},
        {.m_ID = 1, .m_TargetLv = 2, .m_WakeTime = 10, .m_LimitNum = 5, .m_Parsent = {100}, .m_ResultNo = {71}},
        {.m_ID = 2, .m_TargetLv = 1}};
    const CommonLogic::DropItemList tables(levels);
    EXPECT_FALSE(tables.GetKeyIDToDatabase(2));
    // Times are in milliseconds and the interval in seconds: from 1,000 to 36,000 are 35 seconds,
    // which is three whole intervals of 10. Level 1 caps that at 2, and level 2 with its cap of 5
    // gives all 3. A level without a row still succeeds but adds nothing, while a closed building,
    // a start of 0 or no elapsed time yields no result at all.
    const std::pair<CommonLogic::DropItemBuildState, const char*> cases[] = {
        {{true, 1000, 1}, "70x2"}, {{true, 1000, 2}, "71x3"}, {{true, 1000, 9}, "70x0"},
        {{false, 1000, 1}, ""},    {{true, 0, 1}, ""},        {{true, 36'000, 1}, ""}};
    for (const auto& [building, expected] : cases) {
        CommonLogic::DstCalcDropItemList got;
        const bool isCollected =
            CommonLogic::LogicDropItem::LogicCalcDropItemList(got, building, {36'000, tables.GetKeyIDToDatabase(1)});
        EXPECT_EQ(isCollected ? Format("{0}x{1}", got.m_List[0].m_ResultNo, got.m_List[0].m_AddNum) : "", expected);
    }
}

TEST(FieldCharacters, ALineUpReportsMovesThenLeaversThenNewcomers) {
    UserFieldCharaData field;
    field.CheckManageCharaID({{1, 1, 0}, {2, 1, 1}, {3, 1, 2}});
    std::string events;
    // The last number is the place in the room: character 1 ends up at 5 and the newcomer 4 at 0.
    // The empty entry is passed over. Those who left are reported from the back, 3 before 2, and
    // the text fixes that order.
    field.CheckManageCharaID({{4, 1, 0}, {}, {1, 2, 5}}, Unowned([&](auto state, const auto& entry) {
                                 events += Format("{0}:{1} ", ToInt(state), entry->ManageID());
                             }));
    EXPECT_EQ(events, "2:1 1:3 1:2 0:4 ");
    EXPECT_THAT(field.GetRoomInCharaManageID(), testing::ElementsAre(4, -1, -1, -1, -1, 1, -1, -1, -1, -1));
}

TEST(Schedule, TheShippedTablesGiveADayFromSleepToSleep) {
    StartGameRoot();
    ObjectResourceManager::SetUpManager(Node::Create("Builder"));
    ScheduleDataBase::DatabaseSetUp();
    ScheduleNameUtil::DatabaseSetUp();
    // Both tables load over several frames, and the shared bank is filled from them, so it has to
    // wait for the two of them.
    ASSERT_TRUE(RunUntil([] { return ScheduleDataBase::IsSetUp() && ScheduleNameUtil::IsSetUp(); }, 100'000));
    ScheduleDataBase::SetUpSharedBank();
    // The hours of waking and going to bed vary within the shipped rows, so the pattern allows 6
    // to 8 and 22 to 24. No building is passed in, so no task in town may appear.
    EXPECT_THAT(Describe(ScheduleAt(WEDNESDAY.AddHours(12), {}, {})),
                testing::MatchesRegex("0@4 1@[678] 0@2[234] 0@28 "));
    EXPECT_EQ(ScheduleNameUtil::GetScheduleNameTag(404).m_TagName, "Sleep");
}

TEST(Schedule, AStoredDayIsKeptUntilFourInTheMorningAlsoAcrossTheYearsEnd) {
    SetUpBank({Fixed(5, 0, 8, 4)});
    // A mark that a freshly laid day would not carry: finding it again means the stored day was
    // kept.
    constexpr int64_t KEPT = 12'345;
    // What counts is whether four o'clock lies between the two times, not how far apart they are.
    // 3:59 and 4:00 are one minute apart and fall on different days, while 4:00 and 3:59 the next
    // morning share one. The last two cases show that the turn of the year neither joins nor
    // splits days.
    const struct {
        DateTime changed;
        DateTime now;
        bool isSameDay;
    } cases[] = {
        {WEDNESDAY.AddHours(3), WEDNESDAY.AddHours(5), false},
        {WEDNESDAY.AddHours(23), WEDNESDAY.AddHours(24 + 3), true},
        {WEDNESDAY.AddHours(4), WEDNESDAY.AddHours(24 + 3).AddMinutes(59), true},
        {WEDNESDAY.AddHours(4).AddMinutes(-1), WEDNESDAY.AddHours(4), false},
        {DateTime(2024, 12, 31, 12, 0), DateTime(2025, 1, 1, 12, 0), false},
        {DateTime(2024, 12, 31, 23, 0), DateTime(2025, 1, 1, 3, 0), true},
    };
    for (int i = 0; i < Count(cases); ++i) {
        const auto& c = cases[size_t(i)];
        const WWWTypes::ChangeScheduleMember member = ScheduleAt(c.now, AStoredDay(c.changed, {{1, 4}}, KEPT));
        const auto day = Base64Json::Read<UserScheduleData::Play>(*member.scheduleTable)->m_DayListUp[0];
        EXPECT_EQ(day->m_SettingTime == KEPT, c.isSameDay) << "case " << i;
        // The change time moves up to now even when the day is kept, so that the next visit
        // settles only what came after this one.
        EXPECT_EQ(day->m_ChangeStateTime, (c.now - DateTime::UnixEpoch()).Ticks()) << "case " << i;
    }
}

TEST(Schedule, RetiredTagsFromTenThousandAndFiveToTenAreSpentAtHomeAllDay) {
    SetUpBank({});
    // Each stretch before now, where a building that is gone would not send a task home.
    const std::string day =
        AStoredDay(WEDNESDAY.AddHours(5), {{1, 4}, {10004, 8}, {10005, 9}, {10010, 10}, {10011, 11}, {1, 12}, {0, 22}});
    // It is 12:30, so the stretches at 9 and 10 are over and still go home. Their neighbours 10004
    // and 10011 stay, which puts both 10005 and 10010 inside the retired range.
    EXPECT_EQ(Describe(ScheduleAt(WEDNESDAY.AddHours(12).AddMinutes(30), day)),
              "1@4 10004@8 1@9 1@10 10011@11 1@12 0@22 ");
}

TEST(Schedule, OnTheSameDayATaskWithoutItsBuildingGoesHomeAndTakesItsLinkedContinuationAlong) {
    constexpr int UNSERVED = 20, LINKED = 21, UNLINKED = 22;
    Bank::Tables tables;
    // The only building is of object 30, so a task that asks for 999 finds none. The other two ask
    // for no particular building and would stay if left alone; they differ only in the link
    // number, where 2 marks a continuation and 1 does not.
    tables.m_ScheduleNameDBs.m_Params = {{.m_ID = UNSERVED, .m_BuildMoveType = 1, .m_BuildMoveCode = 999},
                                         {.m_ID = LINKED, .m_LiinkNo = 2},
                                         {.m_ID = UNLINKED, .m_LiinkNo = 1}};
    Bank::Release();
    Bank::Setup(tables);
    // At 8:30 the task at 6 is over and stays. The one at 8 goes home and takes the linked one at
    // 9 along. The linked one at 10 stays, because the stretch before it went home as a
    // continuation. The task at 11 goes home, but the one at 12 is not linked and stays.
    const std::string day = AStoredDay(WEDNESDAY.AddHours(5), {{1, 4},
                                                               {UNSERVED, 6},
                                                               {UNSERVED, 8},
                                                               {LINKED, 9},
                                                               {LINKED, 10},
                                                               {UNSERVED, 11},
                                                               {UNLINKED, 12},
                                                               {1, 13},
                                                               {0, 22}});
    // From the current stretch on: a continuation goes along only behind a task that went home for want of a building.
    EXPECT_EQ(Describe(ScheduleAt(WEDNESDAY.AddHours(8).AddMinutes(30), day)),
              "1@4 20@6 1@8 1@9 21@10 1@11 22@12 1@13 0@22 ");
}

TEST(Schedule, ABuildingIsJudgedByTheFirstEntryOfItsManagementId) {
    SetUpBank({});
    constexpr int ANY_BUILDING_TAG = 5;
    const Building unplaced{7, -1, 30, 1, true};
    // A copy that differs from the workshop only in its id, so the change of answer below can come
    // from nothing else.
    Building other = WORKSHOP;
    other.m_ManageID = 8;
    const CommonLogic::UserCharacterData visitor;
    EXPECT_EQ(Logic::SearchNowAccessBuildObject(ANY_BUILDING_TAG, visitor, {1, {unplaced, WORKSHOP}}), -1)
        << "the id stands for the building that is not on the grid";
    EXPECT_EQ(Logic::SearchNowAccessBuildObject(ANY_BUILDING_TAG, visitor, {1, {unplaced, other}}), 8);
}
