/*
 * Checks the path of the room motion table from workbook bytes to clip names. Workbook writes the
 * sheets, the fixture reads them and installs the result as the static table of RoomAnimePlay, and
 * the tests then ask that class for action chances, for a character's clip map and for the clips
 * to load. The last test reads a cut file without installing it.
 */
#include "data/binary/CRC32.h"
#include "data/master/tables/AssetBundleDownloadListDB.h"
#include "engine/core/animation/AnimSettings.h"
#include "pack/XlsBinWriter.h"
#include "room/anim/RoomAnimePlay.h"
#include "support/TestTables.h"
#include "support/WorldTest.h"

namespace {

using Cell = XlsBinWriter::Cell;
using eMode = RoomCharaActMode::eMode;

// The columns go by position, so their order must match the reader's. `mask` comes back as m_Type
// and `kind` as m_Num; `lr` 1 gives a group both facings, 0 only the left one.
XlsBinWriter::Row Group(const std::string& key, int lr, int mask, int kind, const std::string& base) {
    return {Cell::Text(key), Cell::Short(int16_t(lr)), Cell::Short(int16_t(mask)), Cell::Int(kind), Cell::Text(base)};
}

XlsBinWriter::Row Act(const std::string& mode, std::vector<std::pair<float, std::string>> pairs) {
    XlsBinWriter::Row row{Cell::Text(mode)};
    // Each row has four pairs, so that it is nine cells wide: missing pairs become chance 0 with
    // an empty name, and pairs past the fourth would be cut.
    pairs.resize(4);
    for (const auto& [chance, next] : pairs) {
        row.push_back(Cell::Float(chance));
        row.push_back(Cell::Text(next));
    }
    return row;
}

Bytes Workbook() {
    XlsBinWriter writer;
    writer.AddSheet("animedata", {
                                     Group("Idle", 1, 0, 1, "room_idle"),
                                     Group("Walk", 0, 0, 1, "room_walk"),
                                     Group("Enjoy", 1, 2, 1, "room_enjoy"),
                                     Group("Pic", 0, 0, 3, "room_pic"),
                                     Group("Rejoice", 1, 0, 2, "room_rejoice"),
                                     Group("Odd", 1, 0, 7, "room_odd"),
                                 });
    // Lies between the two sheets that are read, so the reader has to pass over a sheet it does
    // not know.
    writer.AddSheet("Notes", {{Cell::Text("ignored")}});
    writer.AddSheet("Action", {
                                  Act("Idle", {{40, "Move"}, {0, ""}, {60, "Enjoy"}}),
                                  Act("Walkabout", {{100, "Nowhere"}}),
                              });
    return writer.Write();
}

class RoomAnimeTag : public testing::Test {
protected:
    RoomAnimeTag() {
        auto table = MakeRef<RoomAnimePlay::RoomAnimePlayTagList>();
        EXPECT_TRUE(table->ReadBytes(Workbook()));
        RoomAnimePlay::SetTable(table);
    }
    // The table is static and would otherwise stay installed for whichever test runs next.
    ~RoomAnimeTag() override { RoomAnimePlay::SetTable(nullptr); }
};

TEST_F(RoomAnimeTag, ReadsTheGroupsAndPacksTheChancesOfEachAct) {
    const auto& tag = *RoomAnimePlay::GetTable();
    ASSERT_EQ(tag.m_AnimeAccess.size(), 6u);
    EXPECT_EQ(tag.m_AnimeAccess[0].m_KeyCode, CRC32::Calc(std::string_view("Idle")));
    EXPECT_EQ(tag.m_AnimeAccess[3].m_Num, 3);
    EXPECT_EQ(tag.m_AnimeAccess[2].m_Type, 2);

    const RoomAcitionWakeUp* idle = RoomAnimePlay::GetNextActionParam(eMode::Idle);
    ASSERT_TRUE(idle);
    // The chance after the empty pair moves up instead of falling outside the table.
    ASSERT_EQ(idle->m_Table.size(), 2u);
    EXPECT_EQ(idle->m_Table[1].m_Type, eMode::Enjoy);
    EXPECT_FLOAT_EQ(idle->m_Table[1].m_Percent, 60);
    // Names that are no mode read as None.
    const RoomAcitionWakeUp* odd = RoomAnimePlay::GetNextActionParam(eMode::None);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->m_Table[0].m_Type, eMode::None);
    EXPECT_FALSE(RoomAnimePlay::GetNextActionParam(eMode::Sleep));

    RoomCharaActMode next;
    next.ResetNextActionPer(eMode::Idle);
    EXPECT_EQ(next.m_NextActionNum, 2);
    next.ResetNextActionPer(eMode::Sleep); // no row: the table stays
    EXPECT_EQ(next.m_NextActionNum, 2);
}

TEST_F(RoomAnimeTag, AMapHoldsTheClipsOfTheGroupsOfItsCharacter) {
    const RoomAnimAccessMap everyone = RoomAnimePlay::CreateAnimeMap(1);
    ASSERT_EQ(everyone.m_BodyMap.size(), 6u);
    // The Enjoy group (mask 2) is not this character's; the rest move up and the last element stays empty.
    EXPECT_EQ(everyone.m_BodyMap[2].m_BaseName, "room_pic");
    EXPECT_TRUE(everyone.m_BodyMap[5].m_KeyName.empty());
    EXPECT_EQ(everyone.GetAnimeKey(0, 1), "room_idle_R");
    EXPECT_EQ(everyone.GetAnimeKey(1, 1), "room_walk_L"); // one facing
    // A group of kind 3 has the steps st, lp and ed at 0, 1 and 2, so step 1 is the loop.
    EXPECT_EQ(everyone.GetAnimeStep(2, 1, 0), "room_pic_lp_L");
    EXPECT_EQ(everyone.GetAnimeStep(2, 1, 1), "");        // no right-facing steps
    EXPECT_EQ(everyone.GetAnimeKey(9, 1), "room_idle_R"); // past the common motions: Idle
    EXPECT_EQ(everyone.GetCommonAnimIDFromKeyName("room_pic"), 2);
    // Without Enjoy the order is Idle 0, Walk 1, Pic 2, Rejoice 3, Odd 4.
    EXPECT_EQ(everyone.GetCommonAnimIDFromKeyName("room_odd"), 4);
    EXPECT_EQ(everyone.GetCommonAnimIDFromKeyName("room_sleep"), -1);

    const RoomAnimAccessMap third = RoomAnimePlay::CreateAnimeMap(3);
    EXPECT_EQ(third.m_BodyMap[2].m_BaseName, "room_enjoy");
    RoomAnimAccessMap marked = third;
    marked.SetMarkingGroup(RoomDefine::eAnim::Pic);
    // This map keeps Enjoy at 2, which puts Pic at 3 instead of the 2 it has in the first map. A
    // key that matches no group, as below, falls back to 0.
    EXPECT_EQ(marked.m_MarkingID, 3);
    EXPECT_EQ(marked.GetAnimeGroup(2, 0), "room_pic_ed_L");
    EXPECT_EQ(marked.GetAnimeGroup(5, 0), "room_pic_st_L"); // past its names: the first
    marked.SetMarkingGroup(uint32_t{12345});
    EXPECT_EQ(marked.m_MarkingID, 0);
}

TEST_F(RoomAnimeTag, TheClipListCoversTheBundlesTheDownloadListsName) {
    const auto list = [](std::vector<std::string> paths) {
        return MakeTable<AssetBundleDownloadListDB>("AssetBundleDownloadList_First", {{.m_Paths = std::move(paths)}});
    };
    // The bundle ending in `_0` counts only beside the plain one: both listed give 16 clips, `_0`
    // alone gives none, and the plain one alone gives 8.
    struct Case {
        std::vector<std::string> listed;
        size_t clips;
    } cases[] = {
        {{"anim/player/common_body", "anim/player/common_body_0"}, 2 * 8},
        {{"anim/player/common_body_0"}, 0},
        {{"anim/player/common_body"}, 8},
    };
    for (const auto& c : cases) {
        TestTables tables({list(c.listed)});
        std::vector<AnimSettings> settings;
        RoomAnimePlay::GetRoomCharacterAnimSettings(settings, 1, 4, 1);
        ASSERT_EQ(settings.size(), c.clips) << c.listed.front();
        if (!settings.empty()) {
            EXPECT_EQ(settings[0].m_ActionKey, "room_idle_L");
            EXPECT_EQ(settings[0].m_ObjectNameWithoutExt, "CorvelAC_Common_body@room_idle_L");
            // Idle fills 0 and 1 with its two facings and Walk fills 2, so the steps of Pic start
            // at 3 and its loop is at 4.
            EXPECT_EQ(settings[4].m_ActionKey, "room_pic_lp_L");
            EXPECT_TRUE(settings[0].m_IsPack);
        }
    }
    TestTables tables({list({"anim/player/common_head_4"})});
    std::vector<AnimSettings> head;
    RoomAnimePlay::GetRoomCharacterAnimSettings(head, 0, 4, 1);
    ASSERT_FALSE(head.empty());
    EXPECT_EQ(head[0].m_ObjectNameWithoutExt, "corvelac_common_head_4@room_idle_L");
}

TEST(RoomAnimeTagFile, ADamagedFileKeepsTheRowsBeforeTheDamage) {
    Bytes bytes = Workbook();
    bytes.resize(bytes.size() / 2);
    RoomAnimePlay::RoomAnimePlayTagList table;
    EXPECT_FALSE(table.ReadBytes(bytes));
    EXPECT_LE(table.m_AnimeTag.m_AnimeAccess.size(), 6u);
    // The action sheet is written last, so half of the bytes cannot hold both of its rows.
    EXPECT_LT(table.m_AnimeTag.m_ActionAccess.size(), 2u);
}

} // namespace
