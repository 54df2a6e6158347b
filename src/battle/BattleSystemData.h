#pragma once

#include "battle/BattleTogetherGauge.h"
#include "battle/command/BattleCommandData.h"
#include "battle/logic/BattleOccurEnemy.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/party/BattlePartyData.h"
#include "battle/passive/BattlePassiveSkillSolve.h"
#include "character/CharacterDefine.h"

class TownBuff;

/// What a saved battle keeps of one player battler. The battler adopts these very records, so their changes are in
/// the next save.
struct BattleSystemDataForPL {
    RECORD(BattleSystemDataForPL);

    static constexpr int CMD_NUM = 4;

    Ref<CharacterBattleParam> Param;
    /// One a passive solver of the battler.
    std::vector<Ref<BattlePassiveSkillSolveSerializeField>> Solves;
    /// The records of the commands after the normal attack: class skills, the weapon skill when there is one, the
    /// unique skill.
    std::array<Ref<BattleCommandData>, CMD_NUM> Cmds;
};

/// What is fixed or counted for a quest's battle. The server keeps it, coded by BattleUtility, so that an interrupted
/// battle can be resumed; the field names are the keys of that text.
struct BattleSystemData {
    RECORD(BattleSystemData);

    static constexpr const char* SUBVERSION = "5";

    /// Player battlers: the five party slots and the support character.
    static constexpr int PL_NUM = 6;

    bool VersionCheck(std::string_view version) const { return !Ver.empty() && Ver == version; }
    bool WasMasterSkillUsed() const { return MstSkillFlg != 0; }
    /// Bit skillIndex modulo 32.
    bool GetMasterSkillFlg(int skillIndex) const;
    void SetMasterSkillFlg(int skillIndex, bool used);
    void ResetMasterSkillFlg() { MstSkillFlg = 0; }
    /// Why a decoded state cannot be resumed: an index, a slot map or a list that does not fit its battle, or a wave
    /// without enemies. Empty when it fits. A missing support level counts as 1 and a missing drop as none, so those
    /// are let through.
    std::optional<std::string> FindResumeFault() const;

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
    /// Not saved: the number of waves, from the quest at every battle start.
    int WaveNum = 0;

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

    /// The together gauge; the timeline holds the same record.
    Ref<BattleTogetherGauge> Gauge;
    /// Always 0: the live boost is the party record's.
    float TogetherChainBoost = 0;
    Ref<TownBuff> TBuff;
    Ref<CommonLogic::BattleOccurEnemy> Enemies;
    /// By wave.
    std::vector<CommonLogic::BattleDropItems> ScheduleItems;
    /// PL_NUM entries in member-slot order; null before the battle starts.
    std::optional<std::vector<BattleSystemDataForPL>> PLs;
    Ref<BattleSystemDataForPLPT> PLPT;
    /// The member slot at each battle position, Join_1 to Bench_Friend; null before the battle starts.
    std::optional<std::vector<int>> PLJoinIdxs;
};
