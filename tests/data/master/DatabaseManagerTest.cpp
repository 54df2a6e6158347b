/*
 * Checks how master tables are filled from a dictionary of assets, found by name or by the id they
 * hold, and read through helpers for texts, tweets and web addresses. The first test takes the
 * steps by hand: CreateOfflineDBDictionary, Prepare, then Update. Most others let TestTables hold
 * filled tables. Helpers such as TweetListDB_Ext get no database as an argument, so that object
 * has to live as long as they are called.
 */
#include "data/master/DatabaseManager.h"

#include "battle/action/SkillActionGraphics.h"
#include "battle/ai/BattleAIData.h"
#include "battle/tables/SkillListDB.h"
#include "character/tables/CharacterWeaponOverrideDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/WebDataListUtil.h"
#include "data/master/tables/ItemListDB.h"
#include "data/master/tables/Text_CommonDB.h"
#include "data/master/tables/TweetListDB.h"
#include "data/master/tables/WebDataListDB.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "support/TestTables.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using eDatabase = DatabaseManager::eDatabase;

TEST(DatabaseManager, FillsItsTablesOnTheUpdateAfterPrepare) {
    DatabaseManager db;
    // A null entry is passed over, and folder and extension do not count in a table's name. Both
    // tables therefore compete for SkillList_MST, and the first one listed wins: the row read
    // after the update has id 1, not 2.
    db.CreateOfflineDBDictionary({nullptr, MakeTable<SkillListDB>("tables/SkillList_MST.asset", {{.m_ID = 1}}),
                                  MakeTable<SkillListDB>("SkillList_MST", {{.m_ID = 2}})});
    EXPECT_TRUE(db.Prepare());
    EXPECT_FALSE(db.Prepare());
    EXPECT_TRUE(db.SkillListDB_MST().m_Params.empty());

    db.Update();
    EXPECT_FALSE(db.IsPreparing());
    EXPECT_EQ(db.SkillListDB_MST().m_Params.at(0).m_ID, 1);
    EXPECT_EQ(&db.GetSkillListDB(DatabaseManager::IDX_SKILL_MST), &db.SkillListDB_MST());
    EXPECT_THROW(db.GetSkillListDB(DatabaseManager::IDX_SKILL_NUM), std::out_of_range);
}

TEST(DatabaseManager, KeepsAMissingTableButDropsOneOfTheWrongClass) {
    TestTables db({MakeTable<ItemListDB>("ItemList", {}), MakeTable<SkillListDB>("SkillList_PL", {})});
    // This second dictionary lacks ItemList, whose slot stays loaded from before. An ItemListDB
    // under the name SkillList_PL is refused instead: it is logged, and the slot ends up unloaded
    // and empty.
    db.CreateOfflineDBDictionary({MakeTable<ItemListDB>("SkillList_PL", {{.m_ID = 1}})});
    db.Prepare();
    {
        const CapturedLog log;
        db.Update();
        EXPECT_TRUE(log.Has("the table SkillList_PL is of class ItemListDB, not SkillListDB")) << log.Text();
    }
    EXPECT_TRUE(db.IsLoaded(eDatabase::ItemListDB));
    EXPECT_FALSE(db.IsLoaded(eDatabase::SkillListDB_PL));
    EXPECT_TRUE(db.SkillListDB_PL().m_Params.empty());
}

TEST(DatabaseManager, GathersFamiliesByName) {
    const auto ai = MakeRef<BattleAIData>();
    ai->SetName("BattleAIData_slime");
    ai->m_ID = 12;
    const auto graphics = [](const char* name, const char* id) {
        const auto asset = MakeRef<SkillActionGraphics>();
        asset->SetName(name);
        asset->m_ID = id;
        return asset;
    };
    // Two graphics hold the id "slash", and the one later in the list and by name answers for it.
    // The asset whose name carries both prefixes is not filed as graphics.
    const auto later = graphics("SAG_b", "slash");
    const TestTables db({ai, graphics("SAG_a", "slash"), later, graphics("SAG_BattleAIData_", "skipped"),
                         MakeTable<NamedListDB>("NamedList", {{.m_NamedType = eCharaNamedType::Named_0007},
                                                              {.m_NamedType = eCharaNamedType::Named_0008}}),
                         MakeTable<TweetListDB>("TweetList_0007", {{.m_ID = 1}}),
                         MakeTable<TweetListDB>("TweetList_8", {{.m_ID = 1}}),
                         MakeTable<CharacterWeaponOverrideDB>("CharacterWeaponOverride", {{5, 1, 0}})});

    EXPECT_EQ(db.FindBattleAIData(12), ai.Get());
    EXPECT_EQ(db.FindSAG("slash"), later.Get());
    EXPECT_EQ(db.FindSAG("skipped"), nullptr);
    // The number in a tweet list's name needs its four digits: TweetList_8 does not serve
    // Named_0008, who gets an empty table.
    EXPECT_EQ(db.GetTweetListDB(eCharaNamedType::Named_0007).m_Params.size(), 1u);
    EXPECT_TRUE(db.GetTweetListDB(eCharaNamedType::Named_0008).m_Params.empty());
    EXPECT_TRUE(db.IsExistCharacterWeaponOverrideAnim(5));
    EXPECT_FALSE(db.IsExistCharacterWeaponOverrideEffect(5));
}

TEST(DatabaseManager, FormatsATextOnlyWhenGivenArguments) {
    const TestTables db({MakeTable<Text_CommonDB>("Text_Common", {{eText_CommonDB::CommonOK, "{{{0}/{1}"}})});
    // Without arguments the text comes back untouched, doubled brace included. With 3 and "5",
    // "{{" becomes one brace and the result is "{3/5".
    EXPECT_EQ(db.GetTextCommon(eText_CommonDB::CommonOK), "{{{0}/{1}");
    EXPECT_EQ(db.GetTextCommon(eText_CommonDB::CommonOK, 3, "5"), "{3/5");
    EXPECT_EQ(db.GetTextCommon(eText_CommonDB::CommonNo, 3), "");
    EXPECT_EQ(db.GetTextMessage(eText_MessageDB::Empty), "");
}

TEST(DatabaseManager, DrawsOnlyTheLinesOfTheBlockThatTheCardsFamilyMaySay) {
    // The recipes run in a circle, which must not hang the walk.
    const TestTables db(
        {MakeTable<CharacterEvolutionListDB>("CharacterEvolutionList", {{.m_SrcCharaID = 10, .m_DestCharaID = 11},
                                                                        {.m_SrcCharaID = 11, .m_DestCharaID = 10}})});
    const auto lines = MakeTable<TweetListDB>("", {{.m_ID = 22999},
                                                   {.m_ID = 23000, .m_LimitedCharaId = {10}},
                                                   {.m_ID = 23001, .m_LimitedCharaId = {20}},
                                                   {.m_ID = 23999},
                                                   {.m_ID = 24000}});
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        drawn.insert(TweetListDB_Ext::GetParam(*lines, eTweetIDBase::Greeting, 11).m_ID);
    }
    EXPECT_EQ(drawn, (std::set{23000, 23999}));
    EXPECT_EQ(TweetListDB_Ext::GetParam(*lines, eTweetIDBase::HomeComment, 11).m_ID, 0);
}

TEST(DatabaseManager, ThePlayerCodeCannotChangeAnAddress) {
    const TestTables db({MakeTable<WebDataListDB>("WebDataList", {{1, "https://a.example/news"}})});
    EXPECT_EQ(WebDataListUtil::GetIDToAdressMRLUID(1, "123"), "https://a.example/news?auser_id=123");
    // Characters that would end the value or begin another parameter are percent-encoded, and so
    // is each UTF-8 byte of the last one, E3 81 82.
    EXPECT_EQ(WebDataListUtil::GetIDToAdressMRLUID(1, "1&x=#あ"),
              "https://a.example/news?auser_id=1%26x%3D%23%E3%81%82");
    EXPECT_EQ(WebDataListUtil::GetIDToAdressMRLUID(2, "123"), "");
}

} // namespace
