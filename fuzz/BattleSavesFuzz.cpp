// The saved battle as the server hands it back: the compressed text of a quest's order, save or retry, and the record
// inside a good one. A decoded state is checked as a resume checks it and coded again.
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "net/codec/Base64Compress.h"
#include "platform/core/Json.h"
#include "support/Fuzz.h"
#include "system/Version.h"

namespace {

void Resume(const Ref<BattleSystemData>& bsd) {
    if (!bsd) {
        return;
    }
    bsd->WaveNum = 2;
    (void)bsd->FindResumeFault();
    (void)BattleUtility::BSDToSaveResponse(*bsd);
}

void ReadText(ByteView text) {
    Resume(BattleUtility::SaveResponseToBSD(Strings::AsText(text)));
}

/// The body without its braces, as a text would carry it once inflated.
void ReadBody(ByteView body) {
    const std::optional<std::string> text = Base64Compress::Base64CompressFromString(Strings::AsText(body));
    if (text) {
        Resume(BattleUtility::SaveResponseToBSD(*text));
    }
}

// A state as a wave start saves it.
BattleSystemData AtAWaveStart() {
    BattleSystemData bsd;
    bsd.Ver = Version::CurrentVersion;
    bsd.Phase = 0;
    bsd.QuestID = 1100010;
    bsd.WaveIdx = 1;
    bsd.FrdCSLvs = {2, 3};
    bsd.Gauge = MakeRef<BattleTogetherGauge>();
    bsd.Enemies = MakeRef<CommonLogic::BattleOccurEnemy>();
    bsd.Enemies->m_Waves = {{{{100, 3, 1, 1, 0}, {101, 3, -1, 1, 0}}}, {{{103, 5, 2, 1, 0}}}};
    bsd.ScheduleItems = {{{{{{1040, 1, 0}}}, {}}}, {{{{{1041, 1, 0}}}}}};
    bsd.PLs.emplace(BattleSystemData::PL_NUM);
    for (BattleSystemDataForPL& pl : *bsd.PLs) {
        pl.Param = MakeRef<CharacterBattleParam>();
        pl.Param->SetHp(300);
        pl.Solves = {MakeRef<BattlePassiveSkillSolveSerializeField>()};
        for (Ref<BattleCommandData>& cmd : pl.Cmds) {
            cmd = MakeRef<BattleCommandData>();
        }
    }
    bsd.PLPT = MakeRef<BattleSystemDataForPLPT>();
    bsd.PLJoinIdxs = std::vector{0, 1, 2, 3, 4, 5};
    return bsd;
}

using Reader = void (*)(ByteView);
const Reader READERS[] = {ReadText, ReadBody};

} // namespace

std::vector<Bytes> Fuzz::Seeds() {
    const BattleSystemData bsd = AtAWaveStart();
    const std::string text = BattleUtility::BSDToSaveResponse(bsd);
    const std::string json = Json::Write(ToValue(bsd));
    const std::string body = json.substr(1, json.size() - 2);
    return {Chosen(0, Strings::AsBytes(text)), Chosen(1, Strings::AsBytes(body))};
}

void Fuzz::Read(ByteView input) {
    const auto [reader, rest] = Choose(input, std::size(READERS));
    READERS[reader](rest);
}
