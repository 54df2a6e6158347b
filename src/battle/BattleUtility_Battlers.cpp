// The battle's helpers for battlers, backgrounds, drops and the texts of counter status changes.
#include "battle/BattleUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/logic/BattleOccurEnemy.h"
#include "battle/parser/BattleCommandParser.h"
#include "character/runtime/CharacterHandler.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "quest/tables/QuestEnemyListDB.h"

namespace BattleUtility {

namespace {

// Where setParam holds the first of the six status changes.
constexpr int STATUS_ARG_BEGIN = 2;

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

} // namespace

// A null list is accepted and names nobody. CharaID() is looked up in a different table for each
// side, so IsUserControll() must already be right when this runs.
void SetupCharaNameOnBattle(const std::vector<Handle<CharacterHandler>>* charas) {
    if (!charas) {
        return;
    }
    for (const Handle<CharacterHandler>& chara : *charas) {
        // Empty places and characters without a battle part keep no name from here.
        if (!chara || !chara->CharaBattle()) {
            continue;
        }
        chara->CharaBattle()->SetName(
            chara->IsUserControll()
                ? CharacterListDB_Ext::GetParam(Db().CharaListDB(), chara->CharaID()).m_Name
                : QuestEnemyListDB_Ext::GetParam(Db().GetQuestEnemyListDB(), chara->CharaID()).m_CharaName);
    }
}

std::string GetBattleBgResourcePath(int bgID) {
    return Format("Battle/BattleBG/BattleBG_{0}.cuast", bgID);
}

int GetTreasureBoxIndex(const CommonLogic::BattleDropItem* dropItem) {
    if (!dropItem) {
        return -1;
    }
    // Starts below the lowest box, so a drop without items, or with none that maps to a box, stays
    // at -1. Items of Star2 and Star5 give max(0, 2), hence box 2.
    int best = -1;
    for (const CommonLogic::BattleDropItem::DropData& data : dropItem->Datas) {
        best = std::max(best, ConvertItemIdToTreasureBoxIndex(data.ID));
    }
    return best;
}

int ConvertItemIdToTreasureBoxIndex(int itemID) {
    // An ID of -1 stands for no item and must not reach the table lookup.
    if (itemID == -1) {
        return -1;
    }
    return ConvertRareToTreasureBoxIndex(ItemListDB_Ext::GetParam(Db().GetItemListDB(), itemID).m_Rare);
}

int ConvertRareToTreasureBoxIndex(eRare rare) {
    switch (rare) {
    case eRare::Star1:
    case eRare::Star2: return 0;
    case eRare::Star3:
    case eRare::Star4: return 1;
    case eRare::Star5: return 2;
    // A rarity outside the five shows no box, and being lowest it never wins the maximum in
    // GetTreasureBoxIndex.
    default: return -1;
    }
}

// Notes for each changed status whether IsBuffParam counts it as a gain or a loss, then picks one
// text for the whole set. Attack raised with defence lowered gives the neutral BattleStatusChange;
// no change at all gives an empty string.
std::string TurnEndPreProcess_StatusChangeBuffString(const std::vector<float>& setParam) {
    bool raised = false;
    bool lowered = false;
    for (int s = 0; s < ToInt(BattleDefine::eStatus::Num); ++s) {
        // A list too short to hold a status reads as zero, which means unchanged.
        const float value = ElementOrZero(setParam, STATUS_ARG_BEGIN + s);
        if (value == 0) {
            continue;
        }
        (BattleCommandParser::IsBuffParam(static_cast<BattleDefine::eStatus>(s), value) ? raised : lowered) = true;
    }
    if (raised && lowered) {
        return Db().GetTextCommon(eText_CommonDB::BattleStatusChange);
    }
    if (raised) {
        return Db().GetTextCommon(eText_CommonDB::BattleBuff);
    }
    return lowered ? Db().GetTextCommon(eText_CommonDB::BattleDebuff) : "";
}

// Finds one text that covers the changed statuses. The first one found becomes the group, and a
// later one must belong to it or the general text is returned. Attack with magic gives BattleAtk;
// attack, magic and speed give BattleAnyParam.
std::string TurnEndPreProcess_StatusChangeStatusString(const std::vector<float>& setParam) {
    using S = BattleDefine::eStatus;
    std::optional<S> group;
    for (int s = 0; s < ToInt(S::Num); ++s) {
        if (ElementOrZero(setParam, STATUS_ARG_BEGIN + s) == 0) {
            continue;
        }
        const auto status = static_cast<S>(s);
        // Magic goes with attack, and magic defence with defence.
        const bool joins = (group == S::Atk && status == S::Mgc) || (group == S::Def && status == S::MDef);
        // This tests only for the magic status following its physical partner, so it relies on Atk
        // coming before Mgc, and Def before MDef, in eStatus.
        if (joins) {
            continue;
        }
        if (group) {
            return Db().GetTextCommon(eText_CommonDB::BattleAnyParam);
        }
        group = status;
    }
    // With nothing changed the group is empty, and Num leads to the general text. Magic alone
    // still reads as attack, and magic defence alone as defence.
    switch (group.value_or(S::Num)) {
    case S::Atk:
    case S::Mgc: return Db().GetTextCommon(eText_CommonDB::BattleAtk);
    case S::Def:
    case S::MDef: return Db().GetTextCommon(eText_CommonDB::BattleDef);
    case S::Spd: return Db().GetTextCommon(eText_CommonDB::BattleSpd);
    case S::Luck: return Db().GetTextCommon(eText_CommonDB::BattleLuc);
    default: return Db().GetTextCommon(eText_CommonDB::BattleAnyParam);
    }
}

// One enemy and all enemies share a text; a target type not listed leaves that part of the message
// empty.
std::string TurnEndPreProcess_StatusChangeTargetString(eSkillTargetType targetType) {
    switch (targetType) {
    case eSkillTargetType::Self: return Db().GetTextCommon(eText_CommonDB::BattleSelf);
    case eSkillTargetType::TgtSingle:
    case eSkillTargetType::TgtAll: return Db().GetTextCommon(eText_CommonDB::BattleEnemy);
    case eSkillTargetType::MyAll: return Db().GetTextCommon(eText_CommonDB::BattlePlayer);
    default: return "";
    }
}

std::string TurnEndPreProcess_GetCounterStatusMessage(const Handle<CharacterHandler>& executor,
                                                      eSkillTargetType targetType, const std::vector<float>& setParam) {
    // The arguments fill the text's places in this order: name, target, status, direction. The
    // executor must be a live handle, since its nickname is read directly.
    return Db().GetTextCommon(eText_CommonDB::BattleNoticeCounterStatusChange, executor->GetNickName(),
                              TurnEndPreProcess_StatusChangeTargetString(targetType),
                              TurnEndPreProcess_StatusChangeStatusString(setParam),
                              TurnEndPreProcess_StatusChangeBuffString(setParam));
}

bool IsJoinSlot(BattleDefine::eJoinMember join) {
    const int index = ToInt(join);
    // Both ends count as field positions, which relies on Join_1 to Join_3 being consecutive in
    // the enum.
    return index >= ToInt(BattleDefine::eJoinMember::Join_1) && index <= ToInt(BattleDefine::eJoinMember::Join_3);
}

} // namespace BattleUtility
