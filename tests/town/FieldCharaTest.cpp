/*
 * Tests how a character's day, a list of stretches with start and length, is judged, shown and
 * played. The fixture puts one day object into both the player's records and the character, and
 * the methods under test move the play position or the change time. The replay tests register
 * characters in a table, let it run over a span of time, and read the moves from a callback or the
 * change time from the day. Name and message tests first wait for their tables, which load over
 * several frames.
 */
#include "town/FieldFixture.h"
#include "town/ScheduleTimeUtil.h"
#include "town/field/ScheduleDataBase.h"
#include "town/field/ScheduleNameUtil.h"
#include "town/field/map/CharaScheduleTimeSimulate.h"
#include "town/field/map/FieldBuildMap.h"
#include "town/field/map/FieldObjHandleChara.h"

using eType = UserScheduleData::eType;
using Seg = UserScheduleData::Seg;
using Stale = CommonLogic::LogicSchedule::eType;

namespace {

// Starts and lengths of stretches are written as multiples of this, so 10 * H is ten o'clock as a
// start and ten hours as a length.
constexpr int H = DayClock::TIME_HOUR;

int64_t Sec(DateTime time) {
    // Whole seconds since the Unix epoch. The division drops any fraction, and no time zone is
    // applied.
    return (time - DateTime::UnixEpoch()).Ticks() / DayClock::BASE_TIME_SEC;
}

Ref<UserScheduleData::ListPack> Day(std::vector<Seg> segments, DateTime changed = {}) {
    const auto day = MakeRef<UserScheduleData::ListPack>();
    day->m_Table = std::move(segments);
    // Both stamps are stored in ticks, cut to whole seconds by the way through Sec.
    day->m_ChangeStateTime = day->m_SettingTime = Sec(changed) * DayClock::BASE_TIME_SEC;
    return day;
}

} // namespace

class FieldChara : public FieldTest {
protected:
    /// A character of room 1 with that day, known to the player's field records.
    Ref<FieldObjHandleChara> Chara(int64_t id, Ref<UserScheduleData::ListPack> day) {
        // The record is made first because the day is entered in it. Passing null as the day gives
        // a character without one, which a later test uses.
        const auto entry = player.UserFieldChara()->AddRoomInChara(id, 10000, 1, 0);
        entry->m_Schedule = MakeRef<UserScheduleData::Play>();
        entry->m_Schedule->m_DayListUp[0] = day;
        const auto chara = MakeRef<FieldObjHandleChara>(id, 1);
        chara->m_Schedule = day;
        return chara;
    }
};

TEST_F(FieldChara, AScheduleGoesStaleOnANewGameDayOrWhenAStretchHasEnded) {
    const DateTime day(2024, 4, 10);
    struct Case {
        DateTime changed;
        std::vector<Seg> segments;
        DateTime now;
        Stale expected;
    };
    // The game day turns at 04:00, so 03:59 on the next date still belongs to the old one. The
    // town stretch runs from 10:00 to 12:00: with a change at 11:00 it is unfinished at 11:59:59
    // and has ended at exactly 12:00. The sleep ends at 10:00, the moment of its change, and that
    // does not count as a later end.
    const Case cases[] = {
        {day.AddHours(10), {{eType::Sleep, 4 * H, 6 * H, 0}}, day.AddDays(1).AddHours(3).AddMinutes(59), Stale::None},
        {day.AddHours(10), {{eType::Sleep, 4 * H, 6 * H, 0}}, day.AddDays(1).AddHours(4), Stale::ChangeDay},
        {day.AddHours(11),
         {{eType::Town, 10 * H, 2 * H, 200}},
         day.AddHours(11).AddMinutes(59).AddSeconds(59),
         Stale::None},
        {day.AddHours(11), {{eType::Town, 10 * H, 2 * H, 200}}, day.AddHours(12), Stale::Get},
        // A stretch that had ended already at the change does not count again.
        {day.AddHours(13), {{eType::Town, 10 * H, 2 * H, 200}}, day.AddHours(14), Stale::None},
    };
    int64_t id = 1;
    for (const Case& c : cases) {
        // Each case takes a new ID, so its record is separate from those of the cases before.
        const auto chara = Chara(id++, Day(c.segments, c.changed));
        EXPECT_EQ(chara->CheckSchedule(Sec(c.now)), c.expected) << c.now.Ticks();
    }
}

TEST_F(FieldChara, TheWindowShowsWholeHoursFromFourToTwentyEight) {
    struct Case {
        std::vector<Seg> segments;
        std::vector<std::array<int, 2>> bars; // start and length in minutes
    };
    // In the first case sleep from 3 to 6 is cut to start at 4, giving {240, 120}, and the room
    // stretch from 6 to 22 is drawn out to 28, giving 22 hours or 1320 minutes. In the second,
    // sleep ends at 4 and vanishes, the room bar keeps its 18 hours, and the last bar grows from 2
    // hours to 6, since 28 - 22 = 6.
    const Case cases[] = {
        {{{eType::Sleep, 3 * H, 3 * H, 0}, {eType::Room, 6 * H, 16 * H, 1}}, {{240, 120}, {360, 1320}}},
        {{{eType::Sleep, 2 * H, 2 * H, 0}, {eType::Room, 4 * H, 18 * H, 1}, {eType::Town, 22 * H, 2 * H, 200}},
         {{240, 1080}, {1320, 360}}},
        // A day of one bar is not stretched, and kinds outside the window are left out.
        {{{eType::Room, 10 * H, 2 * H, 1}, {eType::End, 12 * H, 1 * H, 0}}, {{600, 120}}},
    };
    int64_t id = 1;
    for (const Case& c : cases) {
        const ScheduleUIDataPack pack = Chara(id++, Day(c.segments))->CreateScheduleUIData();
        std::vector<std::array<int, 2>> bars;
        for (const ScheduleUIData& bar : pack.m_Table) {
            bars.push_back({bar.m_WakeTime, bar.m_Time});
            // The name ID follows from the bar's type alone, one below its number. The segment's
            // own tag, such as 200, plays no part in it.
            EXPECT_EQ(bar.m_SegNameID, ToInt(bar.m_Type) - 1);
        }
        EXPECT_EQ(bars, c.bars);
    }
}

TEST_F(FieldChara, FittingAndForcingThePlayPosition) {
    const auto chara = Chara(
        1, Day({{eType::Sleep, 4 * H, 3 * H, 0}, {eType::Room, 7 * H, 3 * H, 1}, {eType::Town, 10 * H, 2 * H, 200}}));
    // The day has indices 0 to 2, so 3 is the first one out of range.
    chara->ForceChangePlayIdx(3);
    EXPECT_EQ(chara->m_PlayIndex, 0) << "an index past the day changes nothing";
    chara->ForceChangePlayIdx(2);
    // Forcing adds up lengths: 3 + 3 = 6 hours, although the stretch at index 2 starts at 10.
    EXPECT_EQ(chara->m_PlayTagTime, 6 * H) << "the lengths before it";
    const int64_t day = Sec(DateTime(2024, 4, 10));
    // At 20:00 the last stretch, which ended at 12:00, is long over, yet it stays the current one.
    chara->FitScheduleTime(day + 20 * H);
    EXPECT_EQ(chara->m_PlayIndex, 2);
    // Fitting stores the start of the stretch, not the sum of lengths that forcing left in the
    // same field.
    EXPECT_EQ(chara->m_PlayTagTime, 10 * H);
    EXPECT_EQ(player.UserFieldChara()->GetRoomInChara(1)->GetSchedulePlayTime(), day + 20 * H);
    // Fitting can also go back: one second after four lies in the first stretch.
    chara->FitScheduleTime(day + 4 * H + 1);
    EXPECT_EQ(chara->m_PlayIndex, 0);
}

TEST_F(FieldChara, ATagShowsItsFirstSixMessagesAndASpecialOneWhenItHasAny) {
    ObjectResourceManager::SetUpManager(builder);
    ScheduleNameUtil::DatabaseSetUp();
    // The table arrives over several frames, and the row below can be added only once it is there.
    ASSERT_TRUE(RunUntil([] { return ScheduleNameUtil::IsSetUp(); }, 100'000));
    auto& rows = ScheduleNameUtil::GetScheduleDataBase()->m_Params;
    // Eight ordinary messages and no special one: two more than a tag shows.
    rows.push_back({.m_ID = 900, .m_SpMessage = {}, .m_BaseMessage = {1, 2, 3, 4, 5, 6, 7, 8}});
    const auto chara = Chara(1, Day({{eType::Room, 10 * H, 2 * H, 900}}));
    chara->m_ScheduleTagID = 900;
    chara->UpScheduleParamerter();
    EXPECT_EQ(chara->m_PopUpMsgMax, 6);
    // Index 5 is the sixth and last place, so messages 7 and 8 are left out.
    EXPECT_EQ(chara->m_PopUpMessageID[5], 6);
    // The row has no special message, so there is no drop and the message ID is 0.
    EXPECT_FALSE(chara->CalcScheduleChangeTagDrop({}, nullptr));
    EXPECT_EQ(chara->GetTagDropMessageID(), 0);
}

TEST_F(FieldChara, TheReplayTakesEachStretchOnceAtItsOwnSecond) {
    // The map is built on this queue, which therefore has to be declared first and outlive it.
    FieldBuildCmdQue commands;
    FieldBuildMap map(commands);
    const DateTime day(2024, 4, 10);
    const auto a = Chara(
        1, Day({{eType::Sleep, 4 * H, 6 * H, 0}, {eType::Room, 10 * H, 2 * H, 1}, {eType::Sleep, 12 * H, 16 * H, 0}}));
    const auto b = Chara(2, Day({{eType::Sleep, 4 * H, 6 * H, 0}, {eType::Room, 10 * H, 18 * H, 1}}));
    std::vector<std::string> moves;
    for (const auto& chara : {a, b}) {
        chara->LinkFeedBackCall(Unowned([&moves](eCallBackType type, FieldObjHandleChara& who) {
            if (type == eCallBackType::StayChange) {
                // A move is noted as character@index, so "1@2" is character 1 entering its third
                // stretch. Other kinds of callback are ignored.
                moves.push_back(Format("{0}@{1}", who.m_ManageID, who.m_PlayIndex));
            }
        }));
    }
    CharaScheduleTimeSimulate replay;
    // The table is created for two characters before they are added.
    replay.CreateTable(2);
    replay.AddSumilateState(a);
    replay.AddSumilateState(b);
    // From 04:00 exactly, up to noon exactly: the stretch at four is not taken again, the one at noon is.
    replay.CalcSimulate(Sec(day.AddHours(4)), Sec(day.AddHours(12)), map, false);
    // At ten both move, in the order they were added. At noon only the first does, because the
    // second one's room stretch runs on to 28.
    EXPECT_EQ(moves, (std::vector<std::string>{"1@1", "2@1", "1@2"}));
    moves.clear();
    // With a start of 0 the stretch at four counts as well. The end at nine comes before the
    // stretches at ten, so both characters stop at index 0.
    replay.CalcSimulate(0, Sec(day.AddHours(9)), map, false);
    EXPECT_EQ(moves, (std::vector<std::string>{"1@0", "2@0"})) << "from no time, from the first stretch";
}

TEST_F(FieldChara, TheCatchUpTakesTheStretchesSinceTheLastPlayedOneAndTheDaysEndOnlyInTheWholeReplay) {
    ScheduleNameUtil::DatabaseSetUp();
    ScheduleDataBase::DatabaseSetUp();
    ASSERT_TRUE(RunUntil([] { return ScheduleNameUtil::IsSetUp() && ScheduleDataBase::IsSetUp(); }, 100'000));
    // The inn at point 0, where a stretch at home takes the character.
    player.GetUserTownData()->AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(0, 10, true, 0, 500, 0));
    // Room IDs and the map's town data are worked out after the inn has been added, so that both
    // can take it into account.
    TownDefine::CalcRoomManageID();
    FieldBuildCmdQue commands;
    FieldBuildMap map(commands);
    map.SetUpTownData();
    const DateTime day(2024, 4, 10);
    // Each character gets a day of its own, because the catch-up writes the change time into it.
    const auto dayOf = [&] {
        return Day({{eType::Sleep, 4 * H, 6 * H, 0}, {eType::Room, 10 * H, 2 * H, 1}, {eType::Room, 12 * H, 16 * H, 1}},
                   day);
    };
    const auto a = Chara(1, dayOf());
    // The stretch at ten is marked as played, and this is what keeps the catch-up from taking it
    // again.
    a->SetLastPlayScheduleTagTime(Sec(day.AddHours(10)));
    CharaScheduleTimeSimulate replay;
    replay.CreateTable(1);
    replay.AddSumilateState(a);
    EXPECT_TRUE(replay.CalcSimulate2(Sec(day.AddHours(12)), Sec(day.AddHours(12)), map, false, false));
    EXPECT_EQ(a->m_PlayIndex, 2) << "the stretch at noon, not the one at ten again";
    // The change time moves to the start of the stretch taken, noon, and is kept in ticks.
    EXPECT_EQ(a->GetScheduleList()->m_ChangeStateTime, Sec(day.AddHours(12)) * DayClock::BASE_TIME_SEC);

    const auto whole = Chara(2, dayOf());
    // The same starting point as above, so the different result comes from the arguments of the
    // call.
    whole->SetLastPlayScheduleTagTime(Sec(day.AddHours(10)));
    CharaScheduleTimeSimulate all;
    all.CreateTable(1);
    all.AddSumilateState(whole);
    EXPECT_TRUE(all.CalcSimulate2(Sec(day), 0, map, false, true)) << "a next time of 0 reaches the end of the day";
    // The end of the day is midnight, 24:00, and not 28:00, where the last stretch ends.
    EXPECT_EQ(whole->GetScheduleList()->m_ChangeStateTime, Sec(day.AddDays(1)) * DayClock::BASE_TIME_SEC);
}

TEST_F(FieldChara, ACharacterWithoutADayIsPassedOverAndTheOthersStillMove) {
    FieldBuildCmdQue commands;
    FieldBuildMap map(commands);
    const DateTime day(2024, 4, 10);
    // This one is added to the table first, so a replay that stopped at it would never reach the
    // walker.
    const auto dayless = Chara(1, nullptr);
    const auto walker = Chara(2, Day({{eType::Sleep, 4 * H, 6 * H, 0}, {eType::Room, 10 * H, 18 * H, 1}}, day));
    std::vector<std::string> moves;
    for (const auto& chara : {dayless, walker}) {
        chara->LinkFeedBackCall(Unowned([&moves](eCallBackType type, FieldObjHandleChara& who) {
            if (type == eCallBackType::StayChange) {
                moves.push_back(Format("{0}@{1}", who.m_ManageID, who.m_PlayIndex));
            }
        }));
    }
    CharaScheduleTimeSimulate replay;
    replay.CreateTable(2);
    replay.AddSumilateState(dayless);
    replay.AddSumilateState(walker);
    replay.CalcSimulate(Sec(day.AddHours(4)), Sec(day.AddHours(12)), map, false);
    // The walker's stretch at four is the starting moment and is not taken again, which leaves its
    // move at ten.
    EXPECT_EQ(moves, (std::vector<std::string>{"2@1"}));

    // The whole day's catch-up reaches the one behind it too.
    replay.CalcSimulate2(Sec(day), 0, map, false, true);
    // A change time at the following midnight shows that the walker went through its whole day.
    EXPECT_EQ(walker->GetScheduleList()->m_ChangeStateTime, Sec(day.AddDays(1)) * DayClock::BASE_TIME_SEC);
    EXPECT_EQ(dayless->m_LastChangePlayTagTime, 0) << "no day, no change time";
}

TEST_F(FieldChara, ACharacterShowsItsOwnNameForATagOnlyFromItsFirstReplacementRow) {
    ScheduleNameUtil::DatabaseSetUp();
    ASSERT_TRUE(RunUntil([] { return ScheduleNameUtil::GetScheduleNameReplaceDataBase() != nullptr; }, 100'000));
    auto& names = ScheduleNameUtil::GetScheduleDataBase()->m_Params;
    names.push_back({.m_ID = 900, .m_TagName = "Bake", .m_DisplayName = "お菓子づくり"});
    names.push_back({.m_ID = 901, .m_TagName = "Read", .m_DisplayName = "読書"});
    names.push_back({.m_ID = 902, .m_TagName = "Nap", .m_DisplayName = "昼寝"});
    // The assignment replaces whatever rows were loaded, so these two are all there are. Both are
    // for the same character, and 902 appears in both, which shows which row is consulted.
    ScheduleNameUtil::GetScheduleNameReplaceDataBase()->m_Params = {
        {.m_CharaID = 10500, .m_ScheduleID = {900, 901, 902}, .m_ReplaceScheduleName = {"爆発実験", ""}},
        {.m_CharaID = 10500, .m_ScheduleID = {902}, .m_ReplaceScheduleName = {"まだ寝る"}},
    };
    const auto mei = MakeRef<UserCharacterData>();
    // Names are asked for by the managed ID, 5, while the replacement rows carry the character ID,
    // 10500. The player's own character data links the two, so it has to be set before the
    // lookups.
    mei->SetMngID(5);
    mei->Param()->SetCharaID(10500);
    player.SetUserCharaDatas({mei});
    const std::pair<int, const char*> cases[] = {
        {900, "爆発実験"}, // replaced
        {901, "読書"},     // an empty name keeps the tag's
        {902, "昼寝"},     // fewer names than ids, and the second row is never read
    };
    for (const auto& [tag, shown] : cases) {
        // Names pair with IDs by position: 900 takes the first, 901 meets the empty second, and
        // 902 would need a third.
        EXPECT_EQ(ScheduleNameUtil::GetDisplayName(tag, 5), shown) << tag;
    }
    // No owned character has ID 6, so no replacement row can be matched and the tag's display name
    // is shown.
    EXPECT_EQ(ScheduleNameUtil::GetDisplayName(900, 6), "お菓子づくり") << "a character the player does not own";
    // The segment name comes from the tag name, not from the display name or a character's
    // replacement.
    EXPECT_EQ((ScheduleUIData{.m_NameTagID = 900}).GetSegName(), "Bake") << "the internal name";
}
