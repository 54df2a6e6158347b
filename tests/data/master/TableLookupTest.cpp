/*
 * Checks the lookup functions of the master tables against small tables built in place, so that
 * each expected value can be worked out from the rows beside it. A test usually builds its table
 * with MakeTable and passes it to the free functions of the matching _Ext namespace. The title and
 * evolution tests also install a TestTables, since the code they call finds that table by itself,
 * and the object has to live until the last lookup. Much of what is pinned down concerns the
 * edges: duplicate keys, missing rows, gaps, and curves without an end row.
 */
#include "assets/sound/SoundFrameController.h"
#include "assets/sound/tables/SoundHomeBgmListDB.h"
#include "battle/tables/SkillExpDB.h"
#include "character/tables/ArousalLevelsDB.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedFriendshipExpDB.h"
#include "character/tables/TitleListDB.h"
#include "character/tables/eTitleTypeConverter.h"
#include "data/master/tables/EffectListDB.h"
#include "data/master/tables/MasterRankDB.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "quest/tables/EventQuestDropExtDB.h"
#include "room/RoomObjectOption.h"
#include "room/tables/RoomObjectOptionListDB.h"
#include "support/TestTables.h"
#include "weapon/tables/AbilitySphereRecipesDB.h"

#include <gtest/gtest.h>

namespace {

TEST(TableLookup, TheFirstMatchWinsAndEachLookupHasItsOwnFallback) {
    namespace Cards = CharacterListDB_Ext;
    const auto cards = MakeTable<CharacterListDB>("", {{.m_CharaID = 7, .m_Name = "first"},
                                                       {.m_CharaID = 9, .m_Name = "earlier"},
                                                       {.m_CharaID = 9, .m_Name = "later"}});
    // Two rows share ID 9 and the earlier one answers, so the order of rows matters wherever an ID
    // repeats.
    EXPECT_EQ(Cards::GetParam(*cards, 9).m_Name, "earlier");
    // An unknown ID falls back to the first row here, while the nullable lookup below gives null
    // and the named type gives None.
    EXPECT_EQ(Cards::GetParam(*cards, -1).m_Name, "first");
    EXPECT_EQ(Cards::GetParamNullable(*cards, 8), nullptr);
    EXPECT_EQ(Cards::GetNamedType(*cards, 8), eCharaNamedType::None);
    // An empty table has no first row to fall back on, so the answer is a record with ID 0.
    EXPECT_EQ(Cards::GetParam(CharacterListDB(), 9).m_CharaID, 0);
}

TEST(TableLookup, RanksCountFromOne) {
    namespace Ranks = MasterRankDB_Ext;
    const auto ranks = MakeTable<MasterRankDB>("", {{1, 10}, {2, 30}, {3, 0}});
    // Both ends of the range count: ranks 0 to 4 give five entries. Ranks 0 and 4 have no row and
    // read as 0, just like rank 3, whose row holds 0.
    EXPECT_EQ(Ranks::GetNextMaxExps(*ranks, 0, 4), (std::vector<int64_t>{0, 10, 30, 0, 0}));
    EXPECT_TRUE(Ranks::GetNextMaxExps(*ranks, 2, 1).empty());
    // Ranks 1 and 2 use up 10 + 30 of the 45, which leaves 5. A total of 39 would leave -1 and is
    // held at 0.
    EXPECT_EQ(Ranks::GetCurrentExp(*ranks, 3, 45), 5);
    EXPECT_EQ(Ranks::GetCurrentExp(*ranks, 3, 39), 0);
}

TEST(TableLookup, ArousalCountsEndEvenWithoutAFinalLevel) {
    namespace Arousal = ArousalLevelsDB_Ext;
    using enum eRare;
    const auto levels = MakeTable<ArousalLevelsDB>(
        "",
        {{0, Star3, 0, 1}, {0, Star3, 1, 2}, {0, Star3, 2, 3}, {0, Star3, 3, 0}, {0, Star4, 0, 4}, {0, Star4, 2, 5}});
    // Adds the last column over the levels of one rarity: 1 + 2 + 3 + 0.
    EXPECT_EQ(Arousal::GetDuplicatedCountForMaxLv(*levels, Star3), 6);
    // Star4 has no level 1, so the sum stays at the 4 of level 0 and the 5 beyond the gap is not
    // added.
    EXPECT_EQ(Arousal::GetDuplicatedCountForMaxLv(*levels, Star4), 4);
    EXPECT_EQ(Arousal::GetDuplicatedCountForMaxLv(*levels, Star5), 0);
    // Level 2 has already taken 1 + 2 of the 4 duplicates, so 1 is left over.
    EXPECT_EQ(Arousal::GetCurrentDuplicatedCount(*levels, Star3, 2, 4), 1);
}

TEST(TableLookup, AFriendshipCurveReadsOnIntoTheNext) {
    namespace Friendship = NamedFriendshipExpDB_Ext;
    const auto curves = MakeTable<NamedFriendshipExpDB>("", {{1, 1, 10}, {1, 2, 0}, {2, 1, 99}});
    EXPECT_EQ(Friendship::GetFriendShipMax(*curves, 1), 2);
    // Reading goes by position from the curve's first row and does not compare the curve again:
    // level 3 gets the 99 of curve 2, and level 4 lies past the table and gets 0.
    EXPECT_EQ(Friendship::GetNextMaxExps(*curves, 1, 4, 1), (std::vector<int64_t>{10, 0, 99, 0}));
    EXPECT_EQ(Friendship::GetNextExp(*curves, 2, 3), 0);
}

TEST(TableLookup, ASkillCurveStopsAtItsEnd) {
    namespace Skills = SkillExpDB_Ext;
    const auto curves =
        MakeTable<SkillExpDB>("", {{0, 1, 3}, {0, 2, 5}, {0, 3, 0}, {1, 1, 7}, {1, 2, 8}, {2, 1, 9}, {2, 2, 9}});
    // Unlike the friendship curve, level 4 gives 0 here and not the 7 that starts curve 1.
    EXPECT_EQ(Skills::GetNextMaxExps(*curves, 1, 4, 0), (std::vector<int64_t>{3, 5, 0, 0}));
    EXPECT_EQ(Skills::GetNextMaxExps(*curves, 1, 3, 1), (std::vector<int64_t>{7, 8, 0}));
    // The second row of curve 2 is also the last of the table, and its 9 comes back as 0, whereas
    // curve 1 keeps the 8 of its second row.
    EXPECT_EQ(Skills::GetNextMaxExps(*curves, 1, 2, 2), (std::vector<int64_t>{9, 0}));
    EXPECT_EQ(Skills::GetNextMaxExps(*curves, 0, 1, 2), (std::vector<int64_t>{0, 9})) << "level 0 reads no other curve";
    EXPECT_EQ(Skills::GetNeedRemainExp(*curves, 2, -1, 4, 0), 4);
    EXPECT_EQ(Skills::GetNeedRemainExp(*curves, 2, 2, 4, 0), 0);
    // The needs add up: 3 uses reach level 2 and 3 + 5 = 8 reach level 3, so 2 is one short. With
    // no further level, 999 stays at 3.
    for (const auto& [uses, level] : {std::pair{2, 1}, {3, 2}, {8, 3}, {999, 3}}) {
        EXPECT_EQ(Skills::GetSimulateLv(*curves, 0, uses), level) << uses;
    }
}

TEST(TableLookup, WorksSortByDisplayOrder) {
    using enum eTitleType;
    const TestTables db(
        {MakeTable<TitleListDB>("TitleList", {{.m_TitleType = Title_0000, .m_Order = 9, .m_Playable = 1},
                                              {.m_TitleType = Title_0001, .m_Order = 5},
                                              {.m_TitleType = Title_0002, .m_Order = 1, .m_Playable = 1}})});
    const std::vector works{Title_0000, Title_0002, Title_0009, Title_0001, Title_0002};
    // Title_0009 has no row and drops out, while the repeated Title_0002 is kept twice.
    EXPECT_EQ(eTitleTypeConverter::Sort(works, false), (std::vector{Title_0002, Title_0002, Title_0001, Title_0000}));
    EXPECT_EQ(eTitleTypeConverter::Sort(works, true), (std::vector{Title_0002, Title_0002, Title_0000}));
}

TEST(TableLookup, AnEvolvedCardHasItsSourcesDropBonus) {
    const TestTables db(
        {MakeTable<CharacterEvolutionListDB>("CharacterEvolutionList", {{.m_SrcCharaID = 10, .m_DestCharaID = 11}})});
    // Items and amounts pair by position. The -1 is skipped together with its 9, 70 gets 2, and 71
    // has no amount, so one entry remains. Card 11 has no row itself and gets this one through its
    // source, card 10.
    const auto bonuses = MakeTable<EventQuestDropExtDB>("", {{1, 10, {-1, 70, 71}, {9, 2}}});
    const auto amounts = EventQuestDropExtDB_Ext::GetPlusNum(*bonuses, 1, 11, eEventQuestDropExtPlusType::Friend);
    EXPECT_EQ(amounts.size(), 1u);
    EXPECT_EQ(amounts.ValueOr(70), 2);
}

TEST(TableLookup, ASpheresHistoryRunsOldestFirst) {
    namespace Recipes = AbilitySphereRecipesDB_Ext;
    const auto recipes = MakeTable<AbilitySphereRecipesDB>("", {{3, 13, 10, 12}, {1, 11, 10, 10}, {2, 12, 10, 11}});
    const auto history = Recipes::GetRecipeHistory(*recipes, 12).value();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history.front().m_ID, 1);
    // An empty history and no history are different answers, so a caller has to test for a value
    // before reading it.
    EXPECT_TRUE(Recipes::GetRecipeHistory(*recipes, 10).value().empty());
    EXPECT_FALSE(Recipes::GetRecipeHistory(*recipes, 13));
}

TEST(TableLookup, HomeMusicFollowsDateScreenAndHour) {
    using enum eSoundBgmListDB;
    using enum ePlayBGMState;
    const auto music = MakeTable<SoundHomeBgmListDB>(
        "", {{0, "2030/12/24 00:00:00", "2030/12/25 00:00:00", PlayState_None, -1, -1, BGM_TOWN_XMAS},
             {0, "", "", PlayState_Room, 22, 4, BGM_TOWN_3}});
    const auto cue = [&](const char* date, ePlayBGMState state, int hour) {
        return SoundHomeBgmListDB_Ext::GetCueID(*music, DateTime::Parse(date).value(), state, hour);
    };
    // The last second of the period still belongs to it. The night row fits hour 0 as well, but
    // the earlier row wins.
    EXPECT_EQ(cue("2030/12/25 00:00:00", PlayState_Room, 0), BGM_TOWN_XMAS);
    // The hours 22 to 4 run past midnight and include hour 4; hour 5 is outside.
    EXPECT_EQ(cue("2030/12/25 00:00:01", PlayState_Room, 4), BGM_TOWN_3);
    EXPECT_EQ(cue("2030/12/26 00:00:00", PlayState_Room, 5), eSoundBgmListDB::None);
    EXPECT_EQ(cue("2030/12/26 00:00:00", PlayState_Shop, 23), eSoundBgmListDB::None);
}

TEST(TableLookup, AttachPointsGatherByGroup) {
    using namespace RoomObjectOption;
    RoomObjecOptiontDataList options;
    // The bits of the third column choose among the four values after it: 0b10101 takes 3 and 7
    // but not 4 and 9, and 0b1000 takes the fourth value, 5. Both rows with ID 8 gather in one
    // entry, in table order.
    options.SetUpResource(MakeTable<RoomObjectOptionListDB>(
        "", {{8, 1, 0b10101, 3, 4, 7, 9, 1, 2}, {6, 0, 0b1111}, {8, 2, 0b1000, 0, 0, 0, 5}}));
    ASSERT_EQ(options.m_DataID.size(), 2u);
    EXPECT_EQ(options.m_DataID[0]->m_Table, (std::vector<RoomObjOptionKey>{{1, 3, 1, 2}, {1, 7, 0, 0}, {2, 5, 0, 0}}));
    EXPECT_TRUE(options.m_DataID[1]->m_Table.empty());
}

TEST(TableLookup, AnEffectPlaysOnlyTheFramesThatHaveASound) {
    namespace Effects = EffectListDB_Ext;
    const auto effects = MakeTable<EffectListDB>(
        "", {{.m_PlayFrames = {3, 6, 9}, .m_CueIDs = {eSoundSeListDB{4}}}, {.m_PlayFrames = {3}}});
    EXPECT_TRUE(Effects::IsExistSoundSetting(*effects, 0));
    EXPECT_FALSE(Effects::IsExistSoundSetting(*effects, 1));
    EXPECT_FALSE(Effects::IsExistSoundSetting(*effects, 2));
    // Three frames and one cue: only the first frame is registered, and nothing is read past the cues.
    SoundFrameController sounds(nullptr);
    // These calls have no expectation of their own: they must simply return, also for an effect
    // without cues and for an index past the table.
    Effects::SetupSoundFrameController(*effects, 0, sounds);
    Effects::SetupSoundFrameController(*effects, 1, sounds);
    Effects::SetupSoundFrameController(*effects, 5, sounds);
}

} // namespace
