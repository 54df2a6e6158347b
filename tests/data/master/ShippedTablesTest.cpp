/*
 * Checks the shipped table assets against the code that reads them and against each other. Each
 * test loads the assets anew and works in one of two ways. Some read typed rows through the
 * getters of the database, to compare them with enumerations and constants. The others turn every
 * asset into a tree of values by reflection (ValuesOf), pull out columns by path (ValuesIn, which
 * uses Collect and KeyOf) and compare them as strings, so that one routine serves tables of any
 * class. LINKS is the data for the largest of these: a new reference between tables needs just a
 * new entry there.
 */
#include "battle/BattleUtility.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/tables/SkillContentAndEffectCombiDB.h"
#include "battle/tables/TogetherChargeDefineDB.h"
#include "character/tables/ClassListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/TableCatalogue.h"
#include "data/master/tables/ItemListDB.h"
#include "data/master/tables/Text_CommonDB.h"
#include "data/master/tables/Text_MessageDB.h"
#include "data/master/tables/TweetListDB.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "gacha/GachaDefine.h"
#include "goals/PresentType.h"
#include "platform/assets/Resources.h"
#include "platform/core/Serialize.h"
#include "support/ScriptedServer.h"
#include "support/ServedPlayer.h"
#include "support/TestTables.h"

#include <filesystem>
#include <map>
#include <set>

namespace {

// The order of the two members matters: db is built from shipped, and members are initialised in
// the order of their declaration. The test framework makes a new fixture for each test, so no test
// sees tables that another one changed.
class ShippedTables : public testing::Test {
protected:
    std::vector<Ref<Asset>> shipped = Resources::LoadAll("tables");
    TestTables db{shipped};

    /// The hub's getter gives the shipped asset of that name, which is of the class that the list gives it.
    void ExpectServed(DatabaseManager::eDatabase slot, std::string_view assetName, std::string_view className,
                      const void* served) const {
        EXPECT_TRUE(db.IsLoaded(slot)) << assetName;
        // The stem drops folder and extension, so an asset named "tables/ItemList.asset" is found
        // as "ItemList".
        const auto found = std::ranges::find_if(
            shipped, [&](const Ref<Asset>& asset) { return std::filesystem::path(asset->Name()).stem() == assetName; });
        // A failed ASSERT leaves this helper only, before the end iterator would be dereferenced.
        // The calling test goes on with the next table, so one run reports every table that is
        // absent.
        ASSERT_NE(found, shipped.end()) << "no shipped table " << assetName;
        const Ref<Asset>& asset = *found;
        EXPECT_EQ(asset->GetType().Name(), className) << assetName;
        // Compares addresses, not contents: a getter that gave an empty default or a copy of the
        // table would fail here, even if the rows were equal.
        EXPECT_EQ(served, asset->GetType().FromObject(asset.Get())) << assetName;
    }
};

TEST_F(ShippedTables, EveryTableIsServedAsItsOwnClass) {
// The included list calls MASTER_TABLE once per table, so a table added to the list is checked
// without a change here. The macro has to be defined before the include, and it is undefined
// afterwards so that another use of the list can define its own. The asset and class names are
// turned into strings, while the slot and getter stay code.
#define MASTER_TABLE(slot, asset, Class, Getter)                                                                       \
    ExpectServed(DatabaseManager::eDatabase::slot, #asset, #Class, &db.Getter());
#include "data/master/MasterTableList.inc"
#undef MASTER_TABLE

    std::set<std::string_view> names;
    // Two entries with one asset name would both be served by the same asset, which the check
    // above can't tell from a correct list. Inserting into the set fails on the second of them.
    for (const TableEntry& table : MasterTables()) {
        EXPECT_TRUE(names.insert(table.assetName).second) << table.assetName << " is listed twice";
    }
}

/// Every named id has exactly one text, and all its placeholders are well formed.
template <class Id, class Texts>
void ExpectComplete(const Texts& texts, int count) {
    // The expected count is a fixed number, so a text that is added or removed on purpose needs
    // the number in the calling test changed too. Without it, a lost row would go unnoticed, as
    // the loop below sees just the rows that are there.
    EXPECT_EQ(Count(texts.m_Params), count);
    for (const auto& row : texts.m_Params) {
        const std::string name = EnumName(row.m_ID);
        // Turning the id into its name and back fails for a number that has no enumerator, such as
        // a row left behind after its id was removed.
        EXPECT_TRUE(ParseEnum<Id>(name)) << name;
        // Catches duplicates: Find gives a single row for an id, so of two rows with the same id
        // at least one is not the row found.
        EXPECT_EQ(texts.Find(row.m_ID), &row) << name;
        // Works both ways: the id named Empty has to have an empty text, and no other id may have
        // one.
        EXPECT_EQ(row.m_Text.empty(), name == "Empty") << name;
        // Ten arguments fill the placeholders {0} to {9} with digits, so a brace that remains
        // points to a malformed one. A doubled brace, which formatting turns into a single one, is
        // therefore not allowed in a shipped text either. A backslash would be an escape that was
        // stored as two characters, for instance a line break written as backslash and n.
        EXPECT_EQ(Format(row.m_Text, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9).find_first_of("{}\\"), std::string::npos) << name;
    }
}

TEST_F(ShippedTables, EveryTextIdHasItsText) {
    ExpectComplete<eText_CommonDB>(db.TextCmnDB(), 1148);
    ExpectComplete<eText_MessageDB>(db.TextMessageDB(), 351);
    // Shows that the placeholders carry a width: month 1, day 2, hour 3 and minute 4 come out with
    // two digits each.
    EXPECT_EQ(db.GetTextCommon(eText_CommonDB::PresentDate, 2030, 1, 2, 3, 4), "2030/01/02 03:04");
    // Buttons read this text as the seconds of a long hold.
    EXPECT_EQ(Strings::ParseInt(db.GetTextCommon(eText_CommonDB::TitleTitleMainDataClearMessageCount)), 5);
}

TEST_F(ShippedTables, EveryPersonHasLinesForEachBlock) {
    using enum eTweetIDBase;
    // Without this, an empty person table would skip the loop and the test would pass with nothing
    // checked.
    ASSERT_FALSE(db.GetNamedListDB().m_Params.empty());
    for (const auto& person : db.GetNamedListDB().m_Params) {
        const TweetListDB& lines = db.GetTweetListDB(person.m_NamedType);
        for (const eTweetIDBase block : {RoomTweet_Weekday, RoomTweet_Holiday, Greeting, TownTweet_Visit,
                                         TownTweet_Visit_Overtime, TownTweet_Special, Training_Mission, HomeComment}) {
            // A person without a tweet list gets an empty table from the getter, not an error, so
            // a list that was never shipped shows up here as a block without lines. No card is
            // given, so the lines are taken for the block as a whole.
            const auto said = TweetListDB_Ext::GetParams(lines, block);
            EXPECT_FALSE(said.empty()) << person.m_NickName << " " << EnumName(block);
            for (const auto& line : said) {
                EXPECT_FALSE(line.m_Text.empty()) << person.m_NickName << " " << line.m_ID;
            }
        }
    }
}

TEST_F(ShippedTables, TablesReadByPositionMatchTheirEnumerations) {
    // The rows of these tables have no id that is compared here; an enumerator's value is the
    // row's place. A count that differs from the enumeration's end value means that a row or an
    // enumerator was added on one side only, and that reads would go past the end or miss rows.
    EXPECT_EQ(Count(db.GetBattleDefineDB().m_Params), ToInt(eBattleDefineDB::Max));
    EXPECT_EQ(Count(db.GetTogetherChargeDefineDB().m_Params), ToInt(eSkillContentType::Num));
    EXPECT_EQ(Count(db.GetSkillContentAndEffectCombiDB().m_Params), ToInt(eSkillContentAndEffectCombiDB::Max));
    EXPECT_EQ(Count(db.GetClassListDB().m_Params), ToInt(eClassType::Num));
    // These rows do carry an id, so the place itself can be checked: the row at place 3 has to
    // hold id 3. Two swapped rows would keep the count right and still fail here.
    for (int key = 0; key < ToInt(eVelkaDefineDB::Max); ++key) {
        EXPECT_EQ(ToInt(db.GetVelkaDefineDB().AtOrZero(key).m_ID), key);
    }
    // These values are checked as divisors, so zero must not get into the table. The limit of 1
    // also shuts out negative values and fractions below one.
    for (const auto divisor : {eBattleDefineDB::OrderValueDecreaseInterval, eBattleDefineDB::RecoverBonusInterval,
                               eBattleDefineDB::DamageDiv, eBattleDefineDB::GuardCoef, eBattleDefineDB::StunValueMax}) {
        EXPECT_GE(BattleUtility::DefVal(divisor), 1) << EnumName(divisor);
    }
}

/// One table naming rows of another: each value found at `column` in `table`, written as `as` gives it, is a value of
/// `key` in `target`, unless it is one of `none`. A column or key is a path of fields below a row,
/// "m_Datas.m_BuffType", whose lists are walked; "a+b" joins two fields of one row into one key, and "#" is the row's
/// place in a table read by position. A text column that `isList` holds ids apart by ";". A key left empty means that
/// the value names a shipped asset.
struct Link {
    std::string_view table;
    std::string_view column;
    // With an empty key this name is not looked up and appears just in the failure message, which
    // is why those links can say "asset".
    std::string_view target;
    std::string_view key;
    // Compared with the id as the table holds it, before `as` is applied. So "-1" is listed as it
    // stands even where `as` adds a prefix.
    std::set<std::string> none = {};
    // The id replaces "{}". A wall with id 3 and the form "11|{}|" gives "11|3|", which has to
    // match the joined key of category and id exactly, closing bar included.
    std::string_view as = "{}";
    bool isList = false;
};

// clang-format off
const std::vector<Link> LINKS = {
    // Persons, works and cards.
    {"NamedList", "m_TitleType", "TitleList", "m_TitleType"},
    {"NamedList", "m_DropItemKey", "FieldItemDropList", "m_ID"},
    {"NamedList", "m_FriendshipTableID", "NamedFriendshipExp", "m_ID"},
    {"TitleList", "m_LimitBreakItemID", "ItemList", "m_ID"},
    {"CharacterList", "m_NamedType", "NamedList", "m_NamedType"},
    {"CharacterList", "m_HeadID", "NamedList", "m_NamedType"},
    {"CharacterList", "m_CharaSkillExpTableID", "SkillExp", "m_ID"},
    {"CharacterList", "m_ClassSkillExpTableIDs", "SkillExp", "m_ID", {"-1"}},
    {"CharacterList", "m_CharaSkillID", "SkillList_PL", "m_ID", {"-1"}},
    {"CharacterList", "m_ClassSkillIDs", "SkillList_PL", "m_ID", {"-1"}},
    {"CharacterList", "m_AltItemID", "ItemList", "m_ID", {"-1"}},
    {"CharacterList", "m_LimitBreakRecipeID", "CharacterLimitBreakList", "m_RecipeID", {"-1"}},
    {"CharacterFlavorText", "m_CharaID", "CharacterList", "m_CharaID"},
    {"CharacterIllustOffset", "m_CharaID", "CharacterList", "m_CharaID"},
    {"CharacterWeaponOverride", "m_CharaID", "CharacterList", "m_CharaID"},
    {"CharacterQuestList", "m_EvolutionAfterCharaID", "CharacterList", "m_CharaID", {"-1"}},
    {"CharacterEvolutionList", "m_SrcCharaID", "CharacterList", "m_CharaID"},
    {"CharacterEvolutionList", "m_DestCharaID", "CharacterList", "m_CharaID"},
    {"CharacterEvolutionList", "m_ItemIDs", "ItemList", "m_ID", {"-1"}},
    {"CharacterLimitBreakList", "m_ItemID", "ItemList", "m_ID", {"-1"}},
    {"CharacterLimitBreakList", "m_AllClassItemID", "ItemList", "m_ID", {"-1"}},
    {"ClassList", "m_NormalAttackSkillID", "SkillList_PL", "m_ID"},
    {"ClassList", "m_DefaultWeaponID", "WeaponList", "m_ID"},
    {"Flavors", "m_CharaID", "CharacterList", "m_CharaID", {"-1"}},
    {"ADVList", "m_CharaID", "CharacterList", "m_CharaID", {"-1", "0"}},
    {"ADVList", "m_LibraryID", "ADVLibraryList", "m_LibraryListID", {"-1", "0"}},
    {"ADVList", "m_NamedType", "NamedList", "m_NamedType", {"-1"}},
    {"GachaCutInList", "m_TitleType", "TitleList", "m_TitleType", {"-1"}},
    {"GachaCutInList", "m_CharaID", "CharacterList", "m_CharaID", {""}, "{}", true},
    {"GachaItemLabelList", "m_ItemID", "ItemList", "m_ID"},
    {"MasterOrbList", "m_SkillIDs", "SkillList_MST", "m_ID"},
    {"MasterOrbList", "m_OrbBuffID", "MasterOrbBuffs", "m_ID", {"-1"}},
    // Quests, their waves, enemies and drops.
    {"QuestWaveList", "m_QuestEnemyIDs", "QuestEnemyList", "m_ID", {"-1"}},
    {"QuestWaveList", "m_QuestRandomIDs", "QuestWaveRandomList", "m_ID", {"-1"}},
    {"QuestWaveList", "m_DropIDs", "QuestWaveDrops", "m_DropID", {"-1"}},
    {"QuestWaveRandomList", "m_QuestEnemyIDs", "QuestEnemyList", "m_ID", {"-1"}},
    {"QuestWaveRandomList", "m_DropIDs", "QuestWaveDrops", "m_DropID", {"-1"}},
    {"QuestWaveDrops", "m_DropItemID", "ItemList", "m_ID"},
    {"QuestEnemyList", "m_ResourceID", "EnemyResourceList", "m_ResourceID"},
    {"QuestEnemyList", "m_SkillIDs", "SkillList_EN", "m_ID"},
    {"QuestEnemyList", "m_CharageSkillIDs", "SkillList_EN", "m_ID", {"-1"}},
    {"QuestEnemyList", "m_AIID", "asset", "", {}, "BattleAIData_{}"},
    {"EventQuestDropExt", "m_ItemIDs", "ItemList", "m_ID", {"-1"}},
    {"EventQuestUISetting", "m_CharaID", "CharacterList", "m_CharaID", {"-1"}},
    {"EventQuestUISetting", "m_HiddenVoiceCharaIDs", "CharacterList", "m_CharaID", {"-1"}},
    {"QuestMapSDPosition", "m_Datas.m_CharaIDs", "CharacterList", "m_CharaID", {"-1"}},
    // Skills and what they play.
    {"SkillList_PL", "m_SAP", "asset", "", {""}},
    {"SkillList_PL", "m_SAG", "asset", "", {""}},
    {"SkillList_EN", "m_SAP", "asset", "", {""}},
    {"SkillList_EN", "m_SAG", "asset", "", {""}},
    {"SkillList_MST", "m_SAP", "asset", "", {""}},
    {"SkillList_MST", "m_SAG", "asset", "", {""}},
    {"SkillList_WPN", "m_SAP", "asset", "", {""}},
    {"SkillList_WPN", "m_SAG", "asset", "", {""}},
    {"SkillList_CARD", "m_SAP", "asset", "", {""}},
    {"SkillList_CARD", "m_SAG", "asset", "", {""}},
    {"SkillList_PL", "m_ID", "SkillContentList_PL", "m_ID"},
    {"SkillList_EN", "m_ID", "SkillContentList_EN", "m_ID"},
    {"SkillList_MST", "m_ID", "SkillContentList_MST", "m_ID"},
    {"SkillList_WPN", "m_ID", "SkillContentList_WPN", "m_ID"},
    {"SkillList_CARD", "m_ID", "SkillContentList_CARD", "m_ID"},
    {"SkillList_PL", "m_UniqueSkillVoiceCueSheet", "MediaFileVersion", "m_FileName", {""}},
    {"SkillList_PL", "m_UniqueSkillSeCueSheet", "SoundCueSheet", "m_CueSheet", {""}},
    {"SkillList_PL", "m_UniqueSkillBgmCueName", "SoundBgmList", "m_CueName", {""}},
    {"EnemyResourceList", "m_VoiceCueSheetName", "MediaFileVersion", "m_FileName", {""}},
    {"EnemyResourceList", "m_AttachEffectIDs", "EffectList", "m_EffectID", {""}},
    {"EffectList", "m_CueIDs", "SoundSeList", "m_ID", {"-1"}},
    // The town.
    {"TownObjectList", "m_TitleType", "TitleList", "m_TitleType", {"-1"}},
    {"TownObjectList", "m_LevelUpListID", "TownObjectLevelUp", "m_ID"},
    {"TownObjectList", "m_BuffParamID", "TownObjectBuff", "m_ID", {"0"}},
    {"TownObjectLevelUp", "m_ResultNo", "FieldItemDropList", "m_ID"},
    {"FieldItemDropList", "m_ObjectID", "ItemList", "m_ID", {"0"}},
    {"TownShopList", "m_ID", "TownObjectList", "m_ID"},
    // The room.
    {"RoomShopList", "m_Category+m_ID", "RoomObjectList", "m_Category+m_ID"},
    // A room's own floor, wall and background (categories 10, 11 and 12), and the pieces of a work's room.
    {"RoomList", "m_FloorID", "RoomObjectList", "m_Category+m_ID", {}, "10|{}|"},
    {"RoomList", "m_WallID", "RoomObjectList", "m_Category+m_ID", {}, "11|{}|"},
    {"RoomList", "m_BgID", "RoomObjectList", "m_Category+m_ID", {}, "12|{}|"},
    {"ContentRoomPreset_0000", "m_Category+m_ObjID", "RoomObjectList", "m_Category+m_ID"},
    {"ContentRoomPreset_0001", "m_Category+m_ObjID", "RoomObjectList", "m_Category+m_ID"},
    // Weapons, their recipes and boards.
    {"WeaponList", "m_SkillID", "SkillList_WPN", "m_ID", {"-1"}},
    {"WeaponList", "m_PassiveSkillID", "PassiveSkillList_WPN", "m_ID", {"-1"}},
    {"WeaponList", "m_ExpTableID", "WeaponExp", "m_ID"},
    {"WeaponList", "m_SkillExpTableID", "SkillExp", "m_ID"},
    {"WeaponList", "m_UpgradeBonusMaterialItemIDs", "ItemList", "m_ID", {"-1"}},
    {"WeaponList", "m_EquipableCharaID", "CharacterList", "m_CharaID", {"-1"}},
    {"WeaponRecipeList", "m_WeaponID", "WeaponList", "m_ID"},
    {"WeaponRecipeList", "m_ItemIDs", "ItemList", "m_ID", {"-1"}},
    {"WeaponEvolutionList", "m_SrcWeaponID", "WeaponList", "m_ID"},
    {"WeaponEvolutionList", "m_DestWeaponID", "WeaponList", "m_ID"},
    {"WeaponEvolutionList", "m_ItemIDs", "ItemList", "m_ID", {"-1"}},
    {"CharacterWeaponList", "m_CharaID", "CharacterList", "m_CharaID"},
    {"CharacterWeaponList", "m_WeaponID", "WeaponList", "m_ID"},
    {"WeaponSkillUpItems", "m_ItemID", "ItemList", "m_ID"},
    {"AbilityBoards", "m_ItemID", "ItemList", "m_ID"},
    {"AbilitySlots", "m_BoardID", "AbilityBoards", "m_ID"},
    {"AbilitySlots", "m_ReleaseRecipeID", "AbilitySlotItemRecipes", "m_ID", {"-1"}},
    {"AbilitySlotItemRecipes", "m_ItemID", "ItemList", "m_ID"},
    {"AbilitySpheres", "m_ItemID", "ItemList", "m_ID"},
    {"AbilitySphereRecipes", "m_DstItemID", "AbilitySpheres", "m_ItemID"},
    {"AbilitySphereRecipes", "m_BaseItemID", "AbilitySpheres", "m_ItemID"},
    {"AbilitySphereRecipes", "m_SrcItemID", "AbilitySpheres", "m_ItemID"},
    // Offers of the shop.
    {"PackageItemContents", "packageId", "PackageItemList", "packageID"},
    {"PackageItemContents", "itemId", "ItemList", "m_ID", {"-1"}},
    // Sounds.
    {"SoundCueList", "m_CueSheetName", "SoundCueSheet", "m_CueSheet"},
    {"SoundBgmList", "m_CueSheetID", "SoundCueSheet", "#"},
    {"SoundSeList", "m_CueSheetID", "SoundCueSheet", "#"},
    {"SoundHomeBgmList", "m_CueID", "SoundBgmList", "m_ID"},
    {"NamedList", "m_ResouceBaseName", "MediaFileVersion", "m_FileName", {}, "Voice_{}"},
    {"UniqueSkillSound", "m_CueSheet", "MediaFileVersion", "m_FileName"},
    {"SoundVoiceControllList", "m_Datas.m_CueSheetNames", "MediaFileVersion", "m_FileName"},
    {"SoundVoiceControllList", "m_Datas.m_NamedCueName", "SoundVoiceList", "m_CueName", {""}},
    {"TweetList_0000", "m_VoiceCueName", "SoundVoiceList", "m_CueName", {""}},
    {"TweetList_0001", "m_VoiceCueName", "SoundVoiceList", "m_CueName", {""}},
    {"TweetList_0002", "m_VoiceCueName", "SoundVoiceList", "m_CueName", {""}},
    {"TweetList_0003", "m_VoiceCueName", "SoundVoiceList", "m_CueName", {""}},
    {"TweetList_0004", "m_VoiceCueName", "SoundVoiceList", "m_CueName", {""}},
    {"TweetList_0005", "m_VoiceCueName", "SoundVoiceList", "m_CueName", {""}},
    {"MoviePlayList", "m_FileName", "MediaFileVersion", "m_FileName"},
    // State icons.
    {"PopUpStateIconList", "m_StateIconType", "StateIconList", "m_StateIconType"},
};
// clang-format on

/// A value as a key: numbers, enumerations among them, and texts alike.
std::string KeyOf(const Value& value) {
    // Strings are the common form in which columns of different types are compared: an enumeration
    // in one table matches a plain number in another, and the number 12 matches the text "12". A
    // list, a record or a missing value has no key of its own and gives an empty string, which a
    // link skips only if its `none` holds "".
    switch (value.GetKind()) {
    case Value::Kind::Int: return std::to_string(value.AsInt());
    case Value::Kind::Bool: return value.AsBool() ? "1" : "0";
    case Value::Kind::Float: return fmt::to_string(value.AsDouble());
    case Value::Kind::String: return value.AsString();
    default: return {};
    }
}

/// Every value at `path` below `value`, walking its lists.
void Collect(const Value& value, std::string_view path, std::vector<std::string>& into) {
    // Lists are opened before the path is looked at, so they may stand in the middle of a path as
    // well as at its end and take up no part of it. For "m_Datas.m_CharaIDs", two entries that
    // hold 1, 2 and 3 give the three values 1, 2, 3 in a row. An empty list gives nothing.
    if (value.IsList()) {
        for (const Value& item : value.Items()) {
            Collect(item, path, into);
        }
        return;
    }
    if (path.empty()) {
        into.push_back(KeyOf(value));
        return;
    }
    const size_t dot = path.find('.');
    // Without a dot, the substring up to npos is the whole path, and the empty rest makes the next
    // call store the value. A field that the record lacks adds nothing and reports nothing, so a
    // path in LINKS has to be spelt exactly as the field is.
    if (const Value* field = value.Find(path.substr(0, dot))) {
        Collect(*field, dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1), into);
    }
}

/// The keys that `column` gives in each row of a table.
std::vector<std::string> ValuesIn(const Value& table, std::string_view column) {
    std::vector<std::string> values;
    for (const Value& row : table["m_Params"].Items()) {
        if (column == "#") {
            // Each row adds exactly one value in this branch, so the size before the push is the
            // row's place, counted from 0.
            values.push_back(std::to_string(values.size()));
            continue;
        }
        if (column.find('+') == std::string_view::npos) {
            // A row may give no value, one or several here, so the result can't be matched to rows
            // by position.
            Collect(row, column, values);
            continue;
        }
        std::string joined;
        for (const std::string& part : Strings::Split(column, '+')) {
            std::vector<std::string> one;
            Collect(row, part, one);
            // The bar after each part keeps the parts apart: category 1 with id 23 gives "1|23|",
            // and category 12 with id 3 gives "12|3|", where plain joining would give "123" for
            // both. An absent part still leaves its bar, and of a list just the first value
            // counts.
            joined += (one.empty() ? std::string() : one.front()) + "|";
        }
        values.push_back(joined);
    }
    return values;
}

/// Every shipped table as values, by its name.
std::map<std::string, Value, std::less<>> ValuesOf(const std::vector<Ref<Asset>>& shipped) {
    // The transparent comparison lets find take a string_view such as Link::table directly; at
    // still needs a std::string, hence the conversions in the tests below. If two assets share a
    // stem, emplace keeps the first.
    std::map<std::string, Value, std::less<>> tables;
    for (const Ref<Asset>& asset : shipped) {
        tables.emplace(std::filesystem::path(asset->Name()).stem().string(),
                       Reflection::WriteRecord(asset->GetType().FromObject(asset.Get()), asset->GetType()));
    }
    return tables;
}

TEST_F(ShippedTables, EveryIdThatATableNamesIsThere) {
    const auto tables = ValuesOf(shipped);
    for (const Link& link : LINKS) {
        const auto from = tables.find(link.table);
        // A table name that is not shipped ends the test at once, since the links after it can't
        // be trusted to say more. Ids that are absent are reported with EXPECT further down, so
        // one run lists all of them.
        ASSERT_NE(from, tables.end()) << "no table " << link.table;
        std::vector<std::string> named;
        for (const std::string& value : ValuesIn(from->second, link.column)) {
            // A list column is split first, and each piece is then checked against `none` alone:
            // "10;12" gives the ids 10 and 12. Other columns pass as a single piece, even if their
            // text holds a semicolon.
            for (const std::string& id : link.isList ? Strings::Split(value, ';') : std::vector{value}) {
                if (!link.none.contains(id)) {
                    named.push_back(Strings::Replace(link.as, "{}", id));
                }
            }
        }
        // Gathered once per link, so that each named value costs one lookup and not a walk through
        // the target table.
        std::set<std::string> there;
        if (!link.key.empty()) {
            const auto to = tables.find(link.target);
            ASSERT_NE(to, tables.end()) << "no table " << link.target;
            for (std::string& key : ValuesIn(to->second, link.key)) {
                there.insert(std::move(key));
            }
        }
        for (const std::string& value : named) {
            // The map holds every asset that was loaded, plans, graphics and AI among them, so its
            // keys serve as the list of file names. An AI id of 12 becomes "BattleAIData_12" and
            // is looked up there.
            const bool found = link.key.empty() ? tables.contains(value) : there.contains(value);
            EXPECT_TRUE(found) << link.table << "." << link.column << " names " << value << ", which " << link.target
                               << (link.key.empty() ? "" : ".") << link.key << " lacks";
        }
    }
}

/// The game finds a skill's plan and graphics, and an enemy's AI, by the id that the asset holds, while a table names
/// them by the file's name: a copy whose id was left as it was would be found under its original's name only.
TEST_F(ShippedTables, EveryPlanGraphicsAndAIHoldsTheIdOfItsName) {
    int found = 0;
    for (const auto& [name, asset] : ValuesOf(shipped)) {
        for (const std::string_view family : {"SAP_", "SAG_", "BattleAIData_"}) {
            if (name.starts_with(family)) {
                const std::string held = KeyOf(asset["m_ID"]);
                // Plans and graphics hold their whole name as id, while an AI holds only the
                // number: 12 has to belong to "BattleAIData_12". A file name padded with zeros
                // would fail.
                EXPECT_EQ(family == "BattleAIData_" ? std::string(family) + held : held, name);
                ++found;
            }
        }
    }
    // Guards against a pass with nothing checked, for instance after the families' prefixes
    // changed: at least five such assets have to be found.
    EXPECT_GT(found, 4);
}

/// The shop, the stock and a stored room name a piece by its access id, which is its category x 100000 + its id.
TEST_F(ShippedTables, ARoomPiecesAccessIdIsItsCategoryAndItsId) {
    const auto tables = ValuesOf(shipped);
    const Value& pieces = tables.at("RoomObjectList");
    ASSERT_FALSE(pieces["m_Params"].Items().empty());
    for (const Value& piece : pieces["m_Params"].Items()) {
        // A piece of category 10 with id 3 has the access id 1000003. An id of 100000 or more
        // would reach into the next category's numbers: category 10 with id 100000 equals category
        // 11 with id 0.
        EXPECT_EQ(piece["m_DBAccessID"].AsInt(), piece["m_Category"].AsInt() * 100'000 + piece["m_ID"].AsInt())
            << piece["m_Name"].AsString();
    }
}

/// What is left of a finished lottery's points becomes an item for the exchange, which no recipe or growth takes.
TEST_F(ShippedTables, TheItemThatSpareDrawPointsBecomeIsNoMaterial) {
    EXPECT_EQ(ItemListDB_Ext::GetParam(db.GetItemListDB(), GachaDefine::DRAW_POINT_CONVERT_ITEM_ID).m_Type,
              eItemType::TradeItem);
    const auto tables = ValuesOf(shipped);
    // The columns that spend items. Those that give items away, such as drops or the contents of
    // packages, are left out, as the item may appear there. A new way to spend items needs its
    // column added here.
    const std::pair<std::string_view, std::string_view> materials[] = {
        {"TitleList", "m_LimitBreakItemID"},
        {"CharacterList", "m_AltItemID"},
        {"CharacterEvolutionList", "m_ItemIDs"},
        {"CharacterLimitBreakList", "m_ItemID"},
        {"CharacterLimitBreakList", "m_AllClassItemID"},
        {"WeaponList", "m_UpgradeBonusMaterialItemIDs"},
        {"WeaponRecipeList", "m_ItemIDs"},
        {"WeaponEvolutionList", "m_ItemIDs"},
        {"WeaponSkillUpItems", "m_ItemID"},
        {"AbilitySlotItemRecipes", "m_ItemID"},
    };
    for (const auto& [table, column] : materials) {
        // Columns that are lists are walked, so a material in any place of a recipe counts. A
        // table name that is not shipped makes at throw, which fails the test.
        const std::vector<std::string> named = ValuesIn(tables.at(std::string(table)), column);
        EXPECT_EQ(std::ranges::count(named, std::to_string(GachaDefine::DRAW_POINT_CONVERT_ITEM_ID)), 0)
            << table << "." << column;
    }
}

/// The tests' server holds what a real one would: lotteries, a starter's cards and weapons, items, trades, the
/// market, the works' offers, the room's shop, a friend's residents, the town, the titles and the festival's chest.
/// Each id it gives names a row of the shipped tables.
TEST_F(ShippedTables, WhatTheTestsServerGivesIsInTheTables) {
    const auto tables = ValuesOf(shipped);
    // Builds the set anew on each call. The cards and items, which are needed in several loops,
    // are therefore kept in variables, while tables that are asked for once are read on the spot.
    const auto keys = [&](std::string_view table, std::string_view column) {
        const std::vector<std::string> values = ValuesIn(tables.at(std::string(table)), column);
        return std::set<std::string>(values.begin(), values.end());
    };
    const auto cards = keys("CharacterList", "m_CharaID");
    const auto items = keys("ItemList", "m_ID");
    const auto expectIn = [](const std::set<std::string>& there, int64_t id, std::string_view what) {
        EXPECT_TRUE(there.contains(std::to_string(id))) << what << " " << id;
    };
    // The server has to come first, since the player's data is built on it, and it is then also
    // destroyed last.
    ScriptedServer server;
    const ServedPlayer served(server);
    for (const int card : served.drawPool) {
        expectIn(cards, card, "a lottery's card");
    }
    for (const ServedPlayer::Card& card : served.cards) {
        expectIn(cards, card.characterId, "an owned card");
    }
    for (const ServedRoom::Friend& other : served.room.friends) {
        for (const int card : other.residents) {
            expectIn(cards, card, "a friend's resident");
        }
    }
    for (const ServedPlayer::Weapon& weapon : served.weapons) {
        expectIn(keys("WeaponList", "m_ID"), weapon.weaponId, "an owned weapon");
    }
    for (const auto& [item, amount] : served.items) {
        expectIn(items, item, "an owned item");
    }
    for (const auto& [key, item] : served.town.itemOfDrop) {
        expectIn(items, item, "a town find");
    }
    for (const ServedShop::Trade& trade : served.shop.trades) {
        expectIn(items, trade.srcItem, "a trade's price");
        expectIn(items, trade.dstItem, "a trade's goods");
    }
    for (const ServedShop::Exchange& exchange : served.shop.exchanges) {
        expectIn(keys("PackageItemList", "packageID"), exchange.package, "the market's package");
    }
    for (const ServedShop::Offer& offer : served.shop.offers) {
        expectIn(keys("TitleList", "m_TitleType"), offer.titleType, "an offer's work");
    }
    // Pieces go by their access id, not by m_ID, which is unique only together with the category.
    const auto pieces = keys("RoomObjectList", "m_DBAccessID");
    for (const ServedRoom::Offer& offer : served.room.offers) {
        expectIn(pieces, offer.id, "the room shop's piece");
    }
    for (const ServedRoom::Piece& piece : served.room.pieces) {
        expectIn(pieces, piece.roomObjectId, "an owned piece");
    }
    for (const ServedTown::Facility& facility : served.town.facilities) {
        expectIn(keys("TownObjectList", "m_ID"), facility.facilityId, "a facility");
    }
    const auto works = keys("TitleList", "m_TitleType");
    for (const ServedPlayer::Achievement& title : served.achievements) {
        // -1 stands for a title that belongs to no work, so there is nothing to look up. The
        // group, the event type and the tips below use -1 in the same way.
        if (title.titleType != -1) {
            expectIn(works, title.titleType, "a title's work");
        }
    }
    // A limited trade shows its event by the event's banner in the library.
    const auto events = keys("ADVLibraryList", "m_LibraryListID");
    for (const ServedShop::Trade& trade : served.shop.trades) {
        if (trade.group != -1) {
            expectIn(events, trade.group, "a limited trade's event");
        }
    }
    for (const ServedShop::Chest& chest : served.shop.chests) {
        expectIn(items, chest.costItem, "a chest's price");
        if (chest.eventType != -1) {
            expectIn(keys("Events", "m_EventType"), chest.eventType, "a chest's quests");
        }
        if (chest.tips != -1) {
            expectIn(keys("TutorialTipsList", "m_ID"), chest.tips, "a chest's tips");
        }
        // A chest is paid with an item that trades lead to, so at least one trade has to carry the
        // chest's group.
        EXPECT_TRUE(std::ranges::any_of(
            served.shop.trades, [&](const ServedShop::Trade& trade) { return trade.group == chest.tradeGroup; }))
            << "no trades lead to the chest " << chest.name;
        for (const ServedShop::Chest::Prize& prize : chest.box) {
            // Only prizes of this type have an id from the item table. The ids of other types
            // would be looked up in the wrong table, so they are passed over.
            if (prize.type == ToInt(ePresentType::Item)) {
                expectIn(items, prize.id, "a chest's prize");
            }
        }
    }
}

} // namespace
