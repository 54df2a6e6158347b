#include "battle/BattleSystemData.h"

#include "battle/BattleUtility.h"
#include "net/codec/Base64Compress.h"
#include "platform/core/Json.h"
#include "town/TownBuff.h"

FIELDS(BattleSystemDataForPL, Param, Solves, Cmds);
FIELDS(BattleSystemData, Ver, SubVer, Phase, RecvID, QuestID, PtyMngID, QuestNpcID, ContCount, WaveIdx, OrbID, OrbLv,
       MstSkillCount, MstSkillFlg, FrdType, FrdCharaID, FrdCharaLv, FrdLB, FrdUSLv, FrdCSLvs, FrdWpID, FrdWpLv,
       FrdWpSLv, Frdship, FrdArousalLv, FrdDuplicatedCount, FrdAblID, FrdAblItemIDs, FrdRemainTurn, FrdUseCount,
       FrdUsed, Gauge, TogetherChainBoost, TBuff, Enemies, ScheduleItems, PLs, PLPT, PLJoinIdxs);

bool BattleSystemData::GetMasterSkillFlg(int skillIndex) const {
    return (static_cast<uint32_t>(MstSkillFlg) >> (skillIndex & 31) & 1) != 0;
}

void BattleSystemData::SetMasterSkillFlg(int skillIndex, bool used) {
    const uint32_t bit = 1u << (skillIndex & 31);
    const uint32_t flags = static_cast<uint32_t>(MstSkillFlg);
    MstSkillFlg = static_cast<int>(used ? flags | bit : flags & ~bit);
}

// The server hands back whatever it was given, so a save may have been cut short or changed on the way. Resuming one
// whose indexes point outside its own lists would read past them; such a save is refused and a new battle begins.
std::optional<std::string> BattleSystemData::FindResumeFault() const {
    if (WaveNum > 0 && (WaveIdx < 0 || WaveIdx >= WaveNum)) {
        return Format("wave {0} of {1}", WaveIdx, WaveNum);
    }
    if (Enemies && WaveNum > 0 && Enemies->GetWaveNum() != WaveNum) {
        return Format("{0} waves of enemies for {1} waves", Enemies->GetWaveNum(), WaveNum);
    }
    for (int wave = 0; Enemies && wave < Enemies->GetWaveNum(); ++wave) {
        const auto& enemies = Enemies->m_Waves[wave].m_Enemies;
        if (std::ranges::none_of(enemies, [](const auto& enemy) { return enemy.m_EnemyID != -1; })) {
            return Format("wave {0} without enemies", wave);
        }
    }
    if (Count(ScheduleItems) > std::max(WaveNum, Enemies ? Enemies->GetWaveNum() : 0)) {
        return Format("drops for {0} waves", Count(ScheduleItems));
    }
    if (PLs && Count(*PLs) != PL_NUM) {
        return Format("{0} player battlers", Count(*PLs));
    }
    if (PLJoinIdxs) {
        if (Count(*PLJoinIdxs) != PL_NUM) {
            return Format("a join map of {0}", Count(*PLJoinIdxs));
        }
        std::array<bool, PL_NUM> seen{};
        for (const int slot : *PLJoinIdxs) {
            if (!HasIndex(seen, slot) || seen[slot]) {
                return "a join map that is no permutation";
            }
            seen[slot] = true;
        }
    }
    return std::nullopt;
}

// The text is the record's JSON without its outer braces, compressed, in Base64.
namespace BattleUtility {

std::string BSDToSaveResponse(const BattleSystemData& bsd) {
    const std::string json = Json::Write(ToValue(bsd));
    const std::string_view body = std::string_view(json).substr(1, json.size() - 2);
    return Base64Compress::Base64CompressFromString(body).value_or("");
}

Ref<BattleSystemData> SaveResponseToBSD(std::string_view save) {
    if (save.empty()) {
        return nullptr;
    }
    std::optional<std::string> body;
    try {
        body = Base64Compress::StringFromBase64Compress(save);
    } catch (const Base64Compress::Base64Error&) {
        return nullptr;
    }
    // Bytes that do not inflate read as an empty body: a state of defaults, which no version check passes.
    const auto bsd = Json::Read<Ref<BattleSystemData>>(fmt::format("{{{}}}", body.value_or("")));
    return bsd ? *bsd : nullptr;
}

int GetQuestIDFromSaveResponse(std::string_view save) {
    const Ref<BattleSystemData> bsd = SaveResponseToBSD(save);
    return bsd ? bsd->QuestID : -1;
}

} // namespace BattleUtility
