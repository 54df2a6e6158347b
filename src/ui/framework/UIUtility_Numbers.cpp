/*
 * Turns amounts, costs, levels and rewards into display text with rich-text tags. The amount
 * functions build on Grouped and Capped, costs add a shortage colour on top, and levels go through
 * one styling switch that picks a tag helper. Reward texts choose a name and a number format by
 * the kind of present. Nothing is stored here: limits and shortages are read from the player's
 * data at each call, and names from the master tables.
 */
#include "ui/framework/UIUtility.h"

#include "character/tables/CharacterListDB.h"
#include "character/tables/CharacterQuestListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/master/tables/MasterRankDB.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "goals/RewardSet.h"
#include "party/tables/MasterOrbListDB.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "town/tables/TownObjectListDB.h"
#include "ui/framework/UIDefine.h"
#include "weapon/tables/WeaponListDB.h"

namespace UIUtility {
namespace {

constexpr int64_t EXP_DISPMAX = 99'999'999;

const UserData& Player() {
    // The player's data must exist before a call that needs a limit, the stamina maximum or a
    // shortage.
    return *UserDataManager::Current().GetUserData();
}

std::string Coloured(std::string_view text, std::string_view colour) {
    return fmt::format("<color={}>{}</color>", colour, text);
}

std::string Grouped(int64_t value) {
    // The 0 in the pattern keeps a zero visible: 0 gives "0", and 1234567 gives "1,234,567".
    return ToText(value, "#,0");
}

std::string Capped(int64_t value, int64_t cap, bool countStop) {
    // Only a value above the cap is replaced and coloured. With a cap of 999, 999 stays plain
    // while 1000 becomes a coloured "999". Without `countStop` the true value is shown.
    return countStop && value > cap ? GetCountStopString(Grouped(cap)) : Grouped(value);
}

std::string Cost(const std::string& text, bool isShort) {
    return isShort ? GetNotEnoughString(text) : text;
}

eLvColorChange BySign(int difference) {
    // Zero gives None, so an unchanged value keeps its plain look.
    return difference > 0 ? eLvColorChange::Increase : difference < 0 ? eLvColorChange::Decrease : eLvColorChange::None;
}

} // namespace

std::string GetIncreaseString(std::string_view text) {
    return Coloured(text, "#00C882");
}

std::string GetDecreaseString(std::string_view text) {
    return Coloured(text, "#FF4141");
}

std::string GetArousalString(std::string_view text) {
    return GetIncreaseString(text);
}

std::string GetBoldString(std::string_view text) {
    return fmt::format("<size=30>{}</size>", text);
}

std::string GetCountStopString(std::string_view text) {
    return Coloured(text, "#FFBE41");
}

std::string GetNotEnoughString(std::string_view text) {
    return Coloured(text, "red");
}

std::string ItemHaveNumToString(int value, bool countStop) {
    return Capped(value, UIDefine::ITEM_HAVENUM_DISPMAX, countStop);
}

std::string ItemHaveNumToStringTradeSrc(int value, bool countStop) {
    return Capped(value, UIDefine::ITEM_HAVENUM_DISPMAX_TRADE_SRC, countStop);
}

std::string StaminaValueToString(int value, bool countStop) {
    // Three arguments select the 64-bit overload below, so this does not call itself. With the
    // last one false, the player's maximum is not consulted.
    return StaminaValueToString(value, countStop, false);
}

std::string StaminaValueToString(int64_t value, bool countStop, bool checkMax) {
    // Covers values from the player's maximum up to the display cap, which are coloured but keep
    // their own number. With a maximum of 50, 49 is plain and 50 is coloured. A value above the
    // display cap falls through to Capped, which shows the cap instead.
    if (countStop && checkMax && value <= UIDefine::STAMINA_DISPMAX && value >= Player().Stamina().GetValueMax()) {
        return GetCountStopString(Grouped(value));
    }
    return Capped(value, UIDefine::STAMINA_DISPMAX, countStop);
}

std::string DrawPointValueToString(int value, bool countStop) {
    return Capped(value, UIDefine::DRAWPOINT_DISPMAX, countStop);
}

std::string GemValueToString(int64_t value, bool countStop) {
    return Capped(value, UIDefine::GEM_DISPMAX, countStop);
}

std::string GoldValueToString(int64_t value, bool countStop) {
    return Capped(value, UIDefine::GOLD_DISPMAX, countStop);
}

std::string ExpValueToString(int64_t value, bool countStop) {
    return Capped(value, EXP_DISPMAX, countStop);
}

std::string EventPointValueToString(int64_t value, bool countStop) {
    return Capped(value, UIDefine::EVENTPOINT_DISPMAX, countStop);
}

std::string MPValueToString(int64_t value, bool countStop) {
    // Unlike Capped, this colours a value that is exactly at the limit. With a limit of 1000, 999
    // is plain, while 1000 and 1200 both give a coloured "1,000".
    if (countStop && value >= Player().MRLPoint().GetLimit()) {
        return GetCountStopString(Grouped(Player().MRLPoint().GetLimit()));
    }
    return Grouped(value);
}

std::string StatusValueToString(int value) {
    return Grouped(value);
}

std::string MoneyValueToString(int64_t value) {
    return Grouped(value);
}

std::string GetNeedGoldString(int64_t amount) {
    // The shortage is judged by the full amount, even where the text shows the display cap.
    return Cost(GoldValueToString(amount, true), Player().IsShortOfGold(amount));
}

std::string GetNeedMPString(int64_t amount) {
    // Capping is off because the cap here is the player's own limit: with a limit of 1000, a price
    // of 1500 would otherwise read "1,000".
    return Cost(MPValueToString(amount, false), Player().IsShortOfMP(amount));
}

std::string GetNeedGemString(int64_t amount) {
    return Cost(GemValueToString(amount, true), Player().IsShortOfGem(amount));
}

std::string CharaCurrentLvValueToString(std::string_view lvText, eLvColorChange lvCol) {
    switch (lvCol) {
    case eLvColorChange::Increase: return GetIncreaseString(lvText);
    case eLvColorChange::Decrease: return GetDecreaseString(lvText);
    case eLvColorChange::Bold: return GetBoldString(lvText);
    // Arousal and IncreaseBold come out plain here. CharaLvValueToString handles them before it
    // calls this, IncreaseBold for the level and Arousal for the maximum.
    default: return std::string(lvText);
    }
}

std::string CharaCurrentLvValueToString(int lv, eLvColorChange lvCol) {
    return CharaCurrentLvValueToString(ToText(lv), lvCol);
}

std::string CharaCurrentLvValueToString(int lv, int increase) {
    return CharaCurrentLvValueToString(lv, BySign(increase));
}

std::string CharaLvValueToString(int lv, int maxLv, eLvColorChange lvCol, eLvColorChange maxLvCol) {
    // The colour tag goes inside the size tag, so level 12 becomes
    // "<size=30><color=#00C882>12</color></size>".
    const std::string level = lvCol == eLvColorChange::IncreaseBold ? GetBoldString(GetIncreaseString(ToText(lv)))
                                                                    : CharaCurrentLvValueToString(lv, lvCol);
    const std::string maximum = maxLvCol == eLvColorChange::Arousal ? GetArousalString(ToText(maxLv))
                                                                    : CharaCurrentLvValueToString(maxLv, maxLvCol);
    return level + " / " + maximum;
}

std::string CharaLvValueToString(int lv, int maxLv, int increase, int increaseMaxLv) {
    // The differences choose only the colours and are not added to the numbers: 12, 80, 2, 0 gives
    // a level of 12 in the increase colour, then " / 80" in plain text.
    return CharaLvValueToString(lv, maxLv, BySign(increase), BySign(increaseMaxLv));
}

std::string CharaCostToString(int cost, int diff) {
    // Two ints select the overload that takes a difference, so a higher cost gets the increase
    // colour and a lower one the decrease colour.
    return CharaCurrentLvValueToString(cost, diff);
}

int GetFriendListMax() {
    return Player().FriendLimit();
}

int GetMasterMaxLv() {
    // The number of rows serves as the highest rank, so the table must hold exactly one row for
    // each rank.
    return Count(DatabaseManager::Current().GetMasterRankDB().m_Params);
}

std::string GetMasterMaxLvRemainString() {
    // Pads on the left to the width of the experience digits, so with a width of 6 the dashes
    // follow four spaces.
    return fmt::format("{:>{}}", "--", UIDefine::NEXT_EXP_DIGIT);
}

std::string GetCharaQuestUnlockString(const CharacterQuestListDB_Param& param) {
    // The condition's number is an offset from the first of these texts: condition 0 takes that
    // text itself and condition 2 the one two ids later. The text ids must therefore stay
    // consecutive and in the order of the conditions.
    const int id = ToInt(eText_CommonDB::CharaQuestOpenCondition_CharacterEvolve) + ToInt(param.m_OpenCondition);
    return DatabaseManager::Current().GetTextCommon(static_cast<eText_CommonDB>(id), param.m_OpenConditionValue);
}

std::string GetPresentTypeToName(ePresentType presentType, int id) {
    const DatabaseManager& db = DatabaseManager::Current();
    switch (presentType) {
    case ePresentType::Chara: return CharacterListDB_Ext::GetParam(db.CharaListDB(), id).m_Name;
    case ePresentType::Item: return ItemListDB_Ext::GetParam(db.GetItemListDB(), id).m_Name;
    case ePresentType::Weapon: return WeaponListDB_Ext::GetParam(db.GetWeaponListDB(), id).m_WeaponName;
    case ePresentType::TownFacility: return TownObjectListDB_Ext::GetParam(db.TownObjListDB(), id).m_ObjName;
    case ePresentType::RoomObject: return RoomObjectListUtil::GetAccessKeyToObjectParam(id).m_Name;
    case ePresentType::MasterOrb: return MasterOrbListDB_Ext::GetParam(db.GetMasterOrbListDB(), id).m_Name;
    // From here on `id` is not used: a currency has one name, and both kinds of gem share theirs.
    case ePresentType::MRLPoint: return db.GetTextCommon(eText_CommonDB::MireloPoint);
    case ePresentType::Gold: return db.GetTextCommon(eText_CommonDB::Gold);
    case ePresentType::UnlimitedGem:
    case ePresentType::LimitedGem: return db.GetTextCommon(eText_CommonDB::Gem);
    default: return "";
    }
}

std::string GetPresentValueToString(ePresentType presentType, int amount, bool countStop) {
    switch (presentType) {
    case ePresentType::Item: return ItemHaveNumToString(amount, countStop);
    case ePresentType::MRLPoint: return MPValueToString(amount, countStop);
    case ePresentType::Gold: return GoldValueToString(amount, countStop);
    case ePresentType::UnlimitedGem:
    case ePresentType::LimitedGem: return GemValueToString(amount, countStop);
    // The other kinds are neither grouped nor capped, so 1500 gives "1500".
    default: return ToText(amount);
    }
}

std::string GetRewardSetText(const RewardSet& rewardSet) {
    const std::string name = GetPresentTypeToName(rewardSet.m_Type, rewardSet.m_ID);
    switch (rewardSet.m_Type) {
    case ePresentType::Chara: return name;
    case ePresentType::Item:
    case ePresentType::Weapon:
    case ePresentType::TownFacility:
    case ePresentType::RoomObject:
    // Amounts of things are written without separators and currencies with them: 1500 gives
    // "x1500" here and "x1,500" below. Neither is capped, unlike in GetPresentValueToString.
    case ePresentType::MasterOrb: return name + "x" + ToText(rewardSet.m_Amount);
    case ePresentType::MRLPoint:
    case ePresentType::Gold:
    case ePresentType::UnlimitedGem:
    case ePresentType::LimitedGem: return name + "x" + Grouped(rewardSet.m_Amount);
    default: return "";
    }
}

} // namespace UIUtility
