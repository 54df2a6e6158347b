// The battle's rules at their busiest: an attack on all three enemies, solved with its pop-ups, and the timeline
// placed again after it; and the saved state coded into its text and read back, as every wave start and resume does.
// The aim, in the release build, is under 0.1 ms for the attack, which a turn may repeat for every hit of a skill,
// and under 4 ms for the save, which a wave start makes once.
#include "battle/BattleFixture.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/BattleUtility.h"
#include "battle/command/BattleCommandData.h"
#include "battle/order/BattleOrder.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/SkillActionConvertsDB.h"
#include "battle/tables/SkillContentListDB.h"
#include "battle/tables/SkillListDB.h"
#include "battle/tables/SkillLvCoefDB.h"
#include "platform/scene/World.h"
#include "support/TestTables.h"

#include <benchmark/benchmark.h>

namespace {

using namespace BattleDefine;
using K = eSkillContentType;
using T = eSkillTargetType;

constexpr int ATTACK_ALL = 301;
constexpr int SIDE = 3;

/// Three on each side, the party's first with an attack on all enemies that hits Wind's weakness and may stun.
class Field {
public:
    Field() {
        for (int slot = 0; slot < SIDE; ++slot) {
            Place(*m_Players, slot, MakeBattler({.name = Format("P{0}", slot)}));
            Place(*m_Enemies, slot,
                  MakeBattler({.name = Format("E{0}", slot), .element = eElementType::Wind, .isUserControll = false}));
        }
        for (int slot = 0; slot < SIDE; ++slot) {
            m_Players->GetMemberAt(slot)->CharaBattle()->SetParties(m_Players, m_Enemies);
            m_Enemies->GetMemberAt(slot)->CharaBattle()->SetParties(m_Enemies, m_Players);
        }
        const Handle<CharacterHandler> hero = m_Players->GetMemberAt(0);
        m_Attack->Setup(BattleCommandData::eCommandType::Skill, 1, hero, ATTACK_ALL, 1, 1, 0, -1, true, false);
        StandIn(hero).m_Commands = {nullptr, m_Attack};
        for (const Ref<BattlePartyData>& side : {m_Players, m_Enemies}) {
            for (int slot = 0; slot < SIDE; ++slot) {
                const Handle<CharacterHandler> member = side->GetMemberAt(slot);
                m_Order.AddFrameData(BattleOrder::eFrameType::Chara, member,
                                     BattleCommandParser::CalcWaveStartOrderValue(member) + static_cast<float>(slot),
                                     nullptr);
            }
        }
        m_Order.SortOrder();
        m_Order.SaveFrames();
    }

    /// One command of the turn owner: its hits, the lowering with its pop-ups, then its next turn placed and the
    /// timeline sorted. Gives the hits and the pop-ups; the enemies are healed and their lowering taken off again.
    std::pair<int, size_t> Attack() {
        std::optional<std::vector<SkillActionEffectSet>> hits;
        BattleCommandParser::SolveCommandAt(*m_Attack, 0, nullptr, {}, hits);
        std::optional<std::vector<SkillActionEffectSet>> popUps;
        BattleCommandParser::SolveCommandAt(*m_Attack, 1, nullptr, {}, popUps);
        BattleCommandParser::UpdateOrder(m_Order, 1, false, true);
        m_Order.SortOrder();
        const std::pair<int, size_t> shown{m_Attack->SolveResult().GetTotalDamageHitNum(), popUps ? popUps->size() : 0};
        m_Attack->SolveResult().Clear();
        for (int slot = 0; slot < SIDE; ++slot) {
            CharacterBattleParam& enemy = ParamOf(m_Enemies->GetMemberAt(slot));
            enemy.RecoveryFullHp();
            enemy.ResetStatusBuffAll();
        }
        return shown;
    }

private:
    static void Place(BattlePartyData& party, int slot, const Handle<CharacterHandler>& member) {
        party.SetMemberAt(slot, member);
        party.SetJoinMemberIndex(static_cast<eJoinMember>(slot), slot);
    }

    TestTables m_Tables{{
        MakeBattleDefine({{eBattleDefineDB::DamageRandMin, 0.95f}, {eBattleDefineDB::DamageRandMax, 1.05f}}),
        MakeTable<SkillLvCoefDB>("SkillLvCoef", {}),
        MakeTable<SkillListDB>("SkillList_PL", {{.m_ID = ATTACK_ALL, .m_LoadFactors = {1.2f}}}),
        // Power 60, physical, Fire, a stun of 10, no option; then the defence lowered for three turns.
        MakeTable<SkillContentListDB>("SkillContentList_PL",
                                      {{.m_ID = ATTACK_ALL,
                                        .m_Datas = {{-1, T::TgtAll, K::Attack, {60, 0, 1, 0, 0, 0, 0, 0, 10, 0}},
                                                    {-1, T::TgtAll, K::StatusChange, {1, 3, 0, 0, -10, 0, 0, 0}}}}}),
        MakeTable<SkillActionConvertsDB>("SkillActionConverts_SAP", {}),
        MakeTable<SkillActionConvertsDB>("SkillActionConverts_SAG", {}),
    }};
    Ref<BattlePartyData> m_Players = MakeRef<BattlePartyData>(ePartyType::Player, std::vector<int>{});
    Ref<BattlePartyData> m_Enemies = MakeRef<BattlePartyData>(ePartyType::Enemy, std::vector<int>{});
    Ref<BattleCommandData> m_Attack = MakeRef<BattleCommandData>();
    BattleOrder m_Order{MakeRef<BattleTogetherGauge>()};
};

void BattleAttackOnThree(benchmark::State& state) {
    std::pair<int, size_t> shown;
    {
        Field field;
        for (auto _ : state) {
            shown = field.Attack();
            benchmark::DoNotOptimize(shown);
        }
    }
    World::Reset();
    if (shown.first != SIDE || shown.second != SIDE) {
        state.SkipWithError(Format("{0} hits and {1} pop-ups, not three of each", shown.first, shown.second).c_str());
    }
}
BENCHMARK(BattleAttackOnThree)->Unit(benchmark::kMicrosecond);

void BattleSaveCoding(benchmark::State& state) {
    const BattleSystemData bsd = SavedAtAWaveStart();
    size_t length = 0;
    for (auto _ : state) {
        const std::string text = BattleUtility::BSDToSaveResponse(bsd);
        const Ref<BattleSystemData> decoded = BattleUtility::SaveResponseToBSD(text);
        if (!decoded || decoded->WaveIdx != bsd.WaveIdx) {
            state.SkipWithError("the save does not read back");
            break;
        }
        length = text.size();
    }
    state.counters["save bytes"] = static_cast<double>(length);
}
BENCHMARK(BattleSaveCoding)->Unit(benchmark::kMicrosecond);

} // namespace
