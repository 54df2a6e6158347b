#pragma once

#include "battle/logic/BattleOccurEnemy.h"
#include "character/CharacterDefine.h"

class TownBuff;

/// What is fixed or counted for a quest's battle. The server keeps it, coded by BattleUtility, so that an interrupted
/// battle can be resumed; the field names are the keys of that text.
struct BattleSystemData {
    RECORD(BattleSystemData);

    static constexpr const char* SUBVERSION = "5";

    bool VersionCheck(std::string_view version) const { return !Ver.empty() && Ver == version; }

    std::string Ver;
    std::string SubVer = SUBVERSION;
    /// -1 from the order until the battle starts, then 0.
    int Phase = -1;
    int64_t RecvID = -1;
    int QuestID = -1;
    /// -1 for the party selected in the settings.
    int64_t PtyMngID = -1;
    int64_t QuestNpcID = -1;
    /// Continues used.
    int ContCount = 0;
    int WaveIdx = 0;

    int OrbID = -1;
    int OrbLv = 1;
    int MstSkillCount = 0;
    /// A bit for each master skill that has been used.
    int MstSkillFlg = 0;

    // The support character.
    CharacterDefine::eFriendType FrdType = CharacterDefine::eFriendType::Registered;
    int FrdCharaID = -1;
    int FrdCharaLv = 1;
    int FrdLB = 0;
    int FrdUSLv = 1;
    std::vector<int> FrdCSLvs;
    int FrdWpID = -1;
    int FrdWpLv = 1;
    int FrdWpSLv = 1;
    int Frdship = 0;
    int FrdArousalLv = 0;
    int FrdDuplicatedCount = 0;
    int FrdAblID = -1;
    std::vector<int> FrdAblItemIDs;
    int FrdRemainTurn = 0;
    int FrdUseCount = 0;
    bool FrdUsed = false;

    float TogetherChainBoost = 0;
    Ref<TownBuff> TBuff;
    Ref<CommonLogic::BattleOccurEnemy> Enemies;
    /// By wave.
    std::vector<CommonLogic::BattleDropItems> ScheduleItems;
};
