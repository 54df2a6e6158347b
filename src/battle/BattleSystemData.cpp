#include "battle/BattleSystemData.h"

#include "battle/BattleUtility.h"
#include "net/codec/ZlibUtil.h"
#include "platform/core/Json.h"
#include "platform/crypto/Base64.h"
#include "town/TownBuff.h"

FIELDS(BattleSystemData, Ver, SubVer, Phase, RecvID, QuestID, PtyMngID, QuestNpcID, ContCount, WaveIdx, OrbID, OrbLv,
       MstSkillCount, MstSkillFlg, FrdType, FrdCharaID, FrdCharaLv, FrdLB, FrdUSLv, FrdCSLvs, FrdWpID, FrdWpLv,
       FrdWpSLv, Frdship, FrdArousalLv, FrdDuplicatedCount, FrdAblID, FrdAblItemIDs, FrdRemainTurn, FrdUseCount,
       FrdUsed, TogetherChainBoost, TBuff, Enemies, ScheduleItems);

// The text is the record's JSON without its outer braces, compressed, in Base64.
namespace BattleUtility {

std::string BSDToSaveResponse(const BattleSystemData& bsd) {
    constexpr int COMPRESSION_LEVEL = 6;
    const std::string json = Json::Write(ToValue(bsd));
    const std::string_view body = std::string_view(json).substr(1, json.size() - 2);
    const std::optional<Bytes> compressed = ZlibUtil::compress(Strings::AsBytes(body), COMPRESSION_LEVEL);
    return compressed ? Base64::Encode(*compressed) : "";
}

Ref<BattleSystemData> SaveResponseToBSD(std::string_view save) {
    const std::optional<Bytes> compressed = save.empty() ? std::nullopt : Base64::Decode(save);
    if (!compressed) {
        return nullptr;
    }
    const std::optional<Bytes> body = ZlibUtil::uncompress(*compressed);
    if (!body) {
        return nullptr;
    }
    const auto bsd = Json::Read<Ref<BattleSystemData>>(fmt::format("{{{}}}", Strings::AsText(*body)));
    return bsd ? *bsd : nullptr;
}

int GetQuestIDFromSaveResponse(std::string_view save) {
    const Ref<BattleSystemData> bsd = SaveResponseToBSD(save);
    return bsd ? bsd->QuestID : -1;
}

} // namespace BattleUtility
