/*
 * Fills a panel with one town object, either at a single level or as a step between two. Both
 * paths first turn an area id into its content building, then let ApplyBaseInfo write what does
 * not depend on the comparison, and last fill either the effect text or the buff slots, chosen by
 * the row's category. Only one of those two blocks is visible at a time. The panel is refilled in
 * place, so each path also hides or clears what the previous object or the other path may have
 * left behind.
 */
#include "town/ui/TownObjInfo.h"

#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Text.h"
#include "town/TownUtility.h"
#include "town/UserScheduleData.h"
#include "town/UserTownObjectData.h"
#include "town/UserTownUtil.h"
#include "town/tables/TownObjectBuffDB.h"
#include "town/tables/TownObjectLevelUpDB.h"
#include "town/tables/TownObjectListDB.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/pictures/GoodsPictures.h"
#include "ui/widgets/text/TextField.h"
#include "ui/widgets/text/TextFieldValueChange.h"

FIELDS(TownObjInfo, m_Icon, m_NameText, m_DetailText, m_LvText, m_LvValueChange, m_EffectObj, m_EffectText, m_BuffObj,
       m_StatusTexts, m_ValueChanges, m_BuffConditionText);

namespace {

using enum eTownObjectCategory;

// Decides which half of the panel Apply and ApplyLvUp fill: true leads to the buff slots, false to
// the effect text built from the level-up row.
bool GivesBuffs(eTownObjectCategory category) {
    return category == Area || category == Buf || category == Contents;
}

// An unset handle is skipped, so a layout may leave out a label without its callers having to test
// for it.
void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void Show(const Handle<Node>& node, bool flag) {
    if (node) {
        node->SetActive(flag);
    }
}

const TownObjectLevelUpDB_Param& LevelRow(int listID, int lv) {
    return TownObjectLevelUpDB_Ext::GetParam(DatabaseManager::Current().TownObjLvUpDB(), listID, lv);
}

/// A level's value at index lv − 1, never below the first; a level past the row's last gives nothing, rather than
/// reading beyond the table.
float BuffValue(const TownObjectBuffDB_Data& data, int lv) {
    const int index = std::max(0, lv - 1);
    return HasIndex(data.m_Value, index) ? data.m_Value[size_t(index)] : 0;
}

/// B's value, and the arrow to A's in the increase colour when A's is better.
std::string Better(const std::string& before, const std::string& after, bool isBetter) {
    return isBetter ? before + "→" + UIUtility::GetIncreaseString(after) : before;
}

// The caller says which direction is better, because a shorter interval is a gain while a larger
// stock is. For 10 and 12 with true the result is 10→12 with the 12 coloured; with false it is
// just 10, even if the numbers differ.
std::string Better(int before, int after, bool isBetter) {
    return Better(std::to_string(before), std::to_string(after), isBetter);
}

} // namespace

int TownObjInfo::BuffTypeToIdx(eTownObjectBuffType buffType) {
    // Compared unsigned, so that a kind below Hp counts as above Spd.
    const auto kind = static_cast<unsigned>(ToInt(buffType));
    // Closes the gap left by Luck sharing Spd's slot: Spd stays 5, Luck goes from 6 to 5, and the
    // first resistance from 7 to 6. A buff row holding both Spd and Luck would show whichever
    // comes later in it.
    return static_cast<int>(kind > static_cast<unsigned>(ToInt(eTownObjectBuffType::Spd)) ? kind - 1 : kind);
}

// Only the first result number is looked up. With a drop of 50 and a limit of 12 the stock is 600;
// with no result number, or no drop found for it, it is 0.
int TownObjInfo::GetMoneyMaxStock(const TownObjectLevelUpDB_Param& param) {
    const auto drop =
        param.m_ResultNo.empty() ? std::nullopt : UserTownUtil::GetFieldDropItems(int(param.m_ResultNo.front()));
    return (drop ? drop->m_Num : 0) * param.m_LimitNum;
}

int TownObjInfo::GetMoneySpeed(const TownObjectLevelUpDB_Param& param) {
    // This guards the division below, as an object without an interval would otherwise divide by
    // zero.
    if (param.m_WakeTime == 0) {
        return 0;
    }
    const auto drop =
        param.m_ResultNo.empty() ? std::nullopt : UserTownUtil::GetFieldDropItems(int(param.m_ResultNo.front()));
    // The interval is in seconds. Multiplying by 60 before dividing keeps slow producers from
    // losing their rate early: 50 every 180 seconds gives 3000 / 180, cut to 16, whereas 50 / 180
    // would already be 0.
    return (drop ? drop->m_Num : 0) * 60 / param.m_WakeTime;
}

void TownObjInfo::ShowEffect(bool effect) {
    Show(m_EffectObj, effect);
    Show(m_BuffObj, !effect);
}

// Hides the slots of both layouts, the plain values and the before-and-after ones, because the
// panel may last have been filled by the other path. The callers then switch on just the slots the
// buff row names.
void TownObjInfo::HideBuffSlots() {
    for (const Handle<TextField>& slot : m_StatusTexts) {
        Show(slot ? slot->GetNode() : Handle<Node>(), false);
    }
    for (const Handle<TextFieldValueChange>& slot : m_ValueChanges) {
        Show(slot ? slot->GetNode() : Handle<Node>(), false);
    }
}

void TownObjInfo::Apply(int64_t objMngID) {
    // An id the player does not own leaves the panel exactly as it was.
    if (const Ref<UserTownObjectData> owned = UserTownUtil::GetTownObjData(objMngID)) {
        Apply(owned->ObjID(), owned->Lv());
    }
}

// Takes the id as given, so a caller with an area must convert it first, as Apply and ApplyLvUp
// do. It picks the visible block too, but leaves the effect text empty and the buff slots
// untouched for those two to fill.
void TownObjInfo::ApplyBaseInfo(int objID, int lv) {
    const DatabaseManager& db = DatabaseManager::Current();
    const TownObjectListDB_Param& row = TownObjectListDB_Ext::GetParam(db.TownObjListDB(), objID);
    SetText(m_NameText, row.m_ObjName);
    if (m_Icon) {
        m_Icon->Apply(objID, lv);
    }
    SetText(m_DetailText, row.m_DetailText);
    if (row.m_Category != Buf && row.m_Category != Contents) {
        ShowEffect(true);
        // Cleared so that text from an object shown earlier cannot remain when the caller has
        // nothing to put here.
        SetText(m_EffectText, "");
        SetText(m_BuffConditionText, "");
        return;
    }
    ShowEffect(false);
    const TownObjectBuffDB_Param& buffs = TownObjectBuffDB_Ext::GetParam(db.TownObjBuffDB(), row.m_BuffParamID);
    std::string group;
    // The condition is read from the first buff alone and stands for the whole row, so buffs with
    // differing conditions would still be described by the first one's group.
    if (!buffs.m_Datas.empty()) {
        const TownObjectBuffDB_Data& first = buffs.m_Datas.front();
        using enum eTownObjectBuffTargetConditionType;
        switch (first.m_TargetConditionType) {
        case TitleType:
            group = TitleListDB_Ext::GetParam(db.GetTitleListDB(), static_cast<eTitleType>(first.m_TargetCondition))
                        .m_DisplayName;
            break;
        case ClassType:
            // The text id is the first class's id plus the condition, so the class texts must stay
            // consecutive and in the order of the condition values. The elements below depend on
            // the same arrangement.
            group = db.GetTextCommon(
                static_cast<eText_CommonDB>(ToInt(eText_CommonDB::ClassFighter) + first.m_TargetCondition));
            break;
        case ElementType:
            group = db.GetTextCommon(
                static_cast<eText_CommonDB>(ToInt(eText_CommonDB::ElementFire) + first.m_TargetCondition));
            break;
        default: break;
        }
    }
    // With no buffs, or a condition type not handled above, the group is empty and the line is
    // blanked. Otherwise it says that the effect applies only to characters of that group.
    SetText(m_BuffConditionText, group.empty() ? "" : "※「" + group + "」のキャラクターにのみ効果が適用されます。");
}

void TownObjInfo::Apply(int objID, int lv) {
    const DatabaseManager& db = DatabaseManager::Current();
    // Converted before the row is read, so that category, level list and buffs all come from the
    // content building rather than the area.
    objID = TownUtility::CalcAreaToContentID(objID);
    const TownObjectListDB_Param& row = TownObjectListDB_Ext::GetParam(db.TownObjListDB(), objID);
    ApplyBaseInfo(objID, lv);
    // The plain level and the level change take each other's place: this path hides the change,
    // and ApplyLvUp hides the plain level.
    Show(m_LvValueChange ? m_LvValueChange->GetNode() : Handle<Node>(), false);
    if (m_LvText) {
        m_LvText->GetNode()->SetActive(true);
        m_LvText->SetValue(std::to_string(lv));
    }
    if (!GivesBuffs(row.m_Category)) {
        ShowEffect(true);
        const TownObjectLevelUpDB_Param& level = LevelRow(row.m_LevelUpListID, lv);
        using enum eText_CommonDB;
        switch (row.m_Category) {
        case Room: SetText(m_EffectText, db.GetTextCommon(TownBuildInfoRoom, level.m_ExtensionKey)); break;
        case Item:
            SetText(m_EffectText, db.GetTextCommon(TownBuildInfoItem, level.m_WakeTime / 60, level.m_LimitNum));
            break;
        case Money:
            // The three figures are the full stock, the amount a minute and the minutes until
            // full. A limit of 12 at 180 seconds each gives 12 * 180 / 60 = 36 minutes.
            SetText(m_EffectText, db.GetTextCommon(TownBuildInfoGold, GetMoneyMaxStock(level), GetMoneySpeed(level),
                                                   level.m_LimitNum * level.m_WakeTime / 60));
            break;
        default: SetText(m_EffectText, ""); break;
        }
        return;
    }
    ShowEffect(false);
    HideBuffSlots();
    for (const TownObjectBuffDB_Data& data :
         TownObjectBuffDB_Ext::GetParam(db.TownObjBuffDB(), row.m_BuffParamID).m_Datas) {
        const int slot = BuffTypeToIdx(data.m_BuffType);
        // A buff kind with no slot in the list, or with an unset one, is passed over and the
        // remaining buffs are still shown.
        if (HasIndex(m_StatusTexts, slot) && m_StatusTexts[size_t(slot)]) {
            m_StatusTexts[size_t(slot)]->GetNode()->SetActive(true);
            m_StatusTexts[size_t(slot)]->SetValue("+" + ToText(BuffValue(data, lv)) + "%");
        }
    }
}

// Both levels come from the caller; the owned object supplies only its id. If it is not found, the
// panel is left unchanged.
void TownObjInfo::ApplyLvUp(int64_t objMngID, int beforeLv, int afterLv) {
    const DatabaseManager& db = DatabaseManager::Current();
    const Ref<UserTownObjectData> owned = UserTownUtil::GetTownObjData(objMngID);
    if (!owned) {
        return;
    }
    const int objID = TownUtility::CalcAreaToContentID(owned->ObjID());
    const TownObjectListDB_Param& row = TownObjectListDB_Ext::GetParam(db.TownObjListDB(), objID);
    // The icon is drawn for the level before the step, not the one being bought.
    ApplyBaseInfo(objID, beforeLv);
    if (m_LvValueChange) {
        m_LvValueChange->GetNode()->SetActive(true);
        m_LvValueChange->Apply(beforeLv, afterLv);
    }
    Show(m_LvText ? m_LvText->GetNode() : Handle<Node>(), false);
    if (!GivesBuffs(row.m_Category)) {
        ShowEffect(true);
        const TownObjectLevelUpDB_Param& b = LevelRow(row.m_LevelUpListID, beforeLv);
        const TownObjectLevelUpDB_Param& a = LevelRow(row.m_LevelUpListID, afterLv);
        using enum eText_CommonDB;
        switch (row.m_Category) {
        case Room:
            // The raw values decide whether there is a gain; the formatted strings are only for
            // display.
            SetText(m_EffectText,
                    db.GetTextCommon(TownBuildInfoRoom, Better(UIUtility::MPValueToString(b.m_ExtensionKey, false),
                                                               UIUtility::MPValueToString(a.m_ExtensionKey, false),
                                                               a.m_ExtensionKey > b.m_ExtensionKey)));
            break;
        case Item:
            // For the interval, less is better. It is compared in whole minutes, as displayed, so
            // a step from 110 to 100 seconds shows a plain 1 and no arrow.
            SetText(m_EffectText, db.GetTextCommon(TownBuildInfoItem,
                                                   Better(b.m_WakeTime / 60, a.m_WakeTime / 60,
                                                          a.m_WakeTime / 60 < b.m_WakeTime / 60),
                                                   Better(b.m_LimitNum, a.m_LimitNum, a.m_LimitNum > b.m_LimitNum)));
            break;
        case Money: {
            const int bStock = GetMoneyMaxStock(b), aStock = GetMoneyMaxStock(a);
            const int bSpeed = GetMoneySpeed(b), aSpeed = GetMoneySpeed(a);
            // A longer time until full counts as the gain here. Multiplying first keeps part
            // minutes: 3 drops at 90 seconds make 270 / 60 = 4, not 3 * 1.
            const int bFull = b.m_LimitNum * b.m_WakeTime / 60, aFull = a.m_LimitNum * a.m_WakeTime / 60;
            SetText(m_EffectText,
                    db.GetTextCommon(TownBuildInfoGold, Better(bStock, aStock, aStock > bStock),
                                     Better(bSpeed, aSpeed, aSpeed > bSpeed), Better(bFull, aFull, aFull > bFull)));
            break;
        }
        default: SetText(m_EffectText, ""); break;
        }
        return;
    }
    HideBuffSlots();
    for (const TownObjectBuffDB_Data& data :
         TownObjectBuffDB_Ext::GetParam(db.TownObjBuffDB(), row.m_BuffParamID).m_Datas) {
        const int slot = BuffTypeToIdx(data.m_BuffType);
        if (HasIndex(m_ValueChanges, slot) && m_ValueChanges[size_t(slot)]) {
            m_ValueChanges[size_t(slot)]->GetNode()->SetActive(true);
            // Both values come from the same buff entry, so an entry too short for the new level
            // shows a change to 0.
            m_ValueChanges[size_t(slot)]->ApplyBuffPercent(BuffValue(data, beforeLv), BuffValue(data, afterLv));
        }
    }
}
