#include "battle/BattleUtility.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/tables/SkillContentAndEffectCombiDB.h"
#include "battle/tables/TogetherChargeDefineDB.h"
#include "character/tables/ClassListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/TableCatalogue.h"
#include "data/master/tables/Text_CommonDB.h"
#include "data/master/tables/Text_MessageDB.h"
#include "data/master/tables/TweetListDB.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "platform/assets/Resources.h"
#include "support/TestTables.h"

#include <filesystem>
#include <set>

namespace {

class ShippedTables : public testing::Test {
protected:
    std::vector<Ref<Asset>> shipped = Resources::LoadAll("tables");
    TestTables db{shipped};

    /// The hub's getter gives the shipped asset of that name, which is of the class that the list gives it.
    void ExpectServed(DatabaseManager::eDatabase slot, std::string_view assetName, std::string_view className,
                      const void* served) const {
        EXPECT_TRUE(db.IsLoaded(slot)) << assetName;
        const auto found = std::ranges::find_if(
            shipped, [&](const Ref<Asset>& asset) { return std::filesystem::path(asset->Name()).stem() == assetName; });
        ASSERT_NE(found, shipped.end()) << "no shipped table " << assetName;
        const Ref<Asset>& asset = *found;
        EXPECT_EQ(asset->GetType().Name(), className) << assetName;
        EXPECT_EQ(served, asset->GetType().FromObject(asset.Get())) << assetName;
    }
};

TEST_F(ShippedTables, EveryTableIsServedAsItsOwnClass) {
#define MASTER_TABLE(slot, asset, Class, Getter)                                                                       \
    ExpectServed(DatabaseManager::eDatabase::slot, #asset, #Class, &db.Getter());
#include "data/master/MasterTableList.inc"
#undef MASTER_TABLE

    std::set<std::string_view> names;
    for (const TableEntry& table : MasterTables()) {
        EXPECT_TRUE(names.insert(table.assetName).second) << table.assetName << " is listed twice";
    }
}

/// Every named id has exactly one text, and all its placeholders are well formed.
template <class Id, class Texts>
void ExpectComplete(const Texts& texts, int count) {
    EXPECT_EQ(Count(texts.m_Params), count);
    for (const auto& row : texts.m_Params) {
        const std::string name = EnumName(row.m_ID);
        EXPECT_TRUE(ParseEnum<Id>(name)) << name;
        EXPECT_EQ(texts.Find(row.m_ID), &row) << name;
        EXPECT_EQ(row.m_Text.empty(), name == "Empty") << name;
        EXPECT_EQ(Format(row.m_Text, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9).find_first_of("{}\\"), std::string::npos) << name;
    }
}

TEST_F(ShippedTables, EveryTextIdHasItsText) {
    ExpectComplete<eText_CommonDB>(db.TextCmnDB(), 1148);
    ExpectComplete<eText_MessageDB>(db.TextMessageDB(), 351);
    EXPECT_EQ(db.GetTextCommon(eText_CommonDB::PresentDate, 2030, 1, 2, 3, 4), "2030/01/02 03:04");
    // Buttons read this text as the seconds of a long hold.
    EXPECT_EQ(Strings::ParseInt(db.GetTextCommon(eText_CommonDB::TitleTitleMainDataClearMessageCount)), 5);
}

TEST_F(ShippedTables, EveryPersonHasLinesForEachBlock) {
    using enum eTweetIDBase;
    ASSERT_FALSE(db.GetNamedListDB().m_Params.empty());
    for (const auto& person : db.GetNamedListDB().m_Params) {
        const TweetListDB& lines = db.GetTweetListDB(person.m_NamedType);
        for (const eTweetIDBase block : {RoomTweet_Weekday, RoomTweet_Holiday, Greeting, TownTweet_Visit,
                                         TownTweet_Visit_Overtime, TownTweet_Special, Training_Mission, HomeComment}) {
            const auto said = TweetListDB_Ext::GetParams(lines, block);
            EXPECT_FALSE(said.empty()) << person.m_NickName << " " << EnumName(block);
            for (const auto& line : said) {
                EXPECT_FALSE(line.m_Text.empty()) << person.m_NickName << " " << line.m_ID;
            }
        }
    }
}

TEST_F(ShippedTables, TablesReadByPositionMatchTheirEnumerations) {
    EXPECT_EQ(Count(db.GetBattleDefineDB().m_Params), ToInt(eBattleDefineDB::Max));
    EXPECT_EQ(Count(db.GetTogetherChargeDefineDB().m_Params), ToInt(eSkillContentType::Num));
    EXPECT_EQ(Count(db.GetSkillContentAndEffectCombiDB().m_Params), ToInt(eSkillContentAndEffectCombiDB::Max));
    EXPECT_EQ(Count(db.GetClassListDB().m_Params), ToInt(eClassType::Num));
    for (int key = 0; key < ToInt(eVelkaDefineDB::Max); ++key) {
        EXPECT_EQ(ToInt(db.GetVelkaDefineDB().AtOrZero(key).m_ID), key);
    }
    for (const auto divisor : {eBattleDefineDB::OrderValueDecreaseInterval, eBattleDefineDB::RecoverBonusInterval,
                               eBattleDefineDB::DamageDiv, eBattleDefineDB::GuardCoef, eBattleDefineDB::StunValueMax}) {
        EXPECT_GE(BattleUtility::DefVal(divisor), 1) << EnumName(divisor);
    }
}

} // namespace
