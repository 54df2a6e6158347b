/*
 * Collects what a solved command did to each battler and adds it up across battlers. Solving fills
 * one CharaResult per battler along with the maps of dead, revived and attacked battlers. The
 * animation then draws hits one at a time through Next, whose cursors live in each CharaResult,
 * while the totals read the whole lists and ignore those cursors. Clear empties it all for reuse.
 */
#include "battle/command/BattleCommandSolveResult.h"

namespace {

using HitData = BattleCommandSolveResult::HitData;

// Signs are kept, so damage hits of -120 and -30 give -150; no hits give 0.
int SumOfValues(const std::vector<HitData>& hits) {
    int sum = 0;
    for (const HitData& hit : hits) {
        sum += hit.m_Value;
    }
    return sum;
}

} // namespace

int BattleCommandSolveResult::CharaResult::GetTotalDamageValue() const {
    return SumOfValues(m_DamageHitDatas);
}

int BattleCommandSolveResult::CharaResult::GetTotalRecoverValue() const {
    return SumOfValues(m_RecoverHitDatas);
}

// The cursor moves as a hit is handed out, so two hits yield two pointers and then null. A hit
// appended later is still delivered by the next call. Adding to the list can invalidate a pointer
// obtained earlier.
HitData* BattleCommandSolveResult::CharaResult::Next(std::vector<HitData>& hits, uint16_t& cursor) {
    if (cursor >= hits.size()) {
        return nullptr;
    }
    return &hits[cursor++];
}

void BattleCommandSolveResult::Clear() {
    m_CharaResults.Clear();
    m_CharaDiedWithThisCommand.Clear();
    m_CharaRevivedWithThisCommand.Clear();
    m_CharaAttackedWithThisCommand.Clear();
    m_IsCreatedCard = false;
}

BattleCommandSolveResult::CharaResult&
BattleCommandSolveResult::AddCharaResult_Safe(const Handle<CharacterHandler>& hndl) {
    // Adding an empty record does not replace an existing one, so several contents can add hits to
    // the same battler.
    m_CharaResults.Add(hndl, {});
    return *m_CharaResults.Find(hndl);
}

void BattleCommandSolveResult::AddCharaDiedWithThisCommand_Safe(const Handle<CharacterHandler>& dead,
                                                                const Handle<CharacterHandler>& killer) {
    m_CharaDiedWithThisCommand.Add(dead, killer);
}

void BattleCommandSolveResult::AddCharaRevivedWithThisCommand_Safe(const Handle<CharacterHandler>& revived,
                                                                   const Handle<CharacterHandler>& killer) {
    m_CharaRevivedWithThisCommand.Add(revived, killer);
}

void BattleCommandSolveResult::AddCharaAttackedWithThisCommand(const Handle<CharacterHandler>& damaged,
                                                               const Handle<CharacterHandler>& attacker) {
    m_CharaAttackedWithThisCommand.Add(damaged, attacker);
}

// Counts hits, not battlers: two hits on one and one on another make 3.
int BattleCommandSolveResult::GetTotalDamageHitNum() const {
    int num = 0;
    for (const auto& [_, result] : m_CharaResults) {
        num += result.GetDamageHitDataNum();
    }
    return num;
}

int BattleCommandSolveResult::GetTotalDamageHitValue() const {
    int sum = 0;
    for (const auto& [_, result] : m_CharaResults) {
        sum += result.GetTotalDamageValue();
    }
    return sum;
}

int BattleCommandSolveResult::GetTotalRecoverHitNum() const {
    int num = 0;
    for (const auto& [_, result] : m_CharaResults) {
        num += result.GetRecoverHitDataNum();
    }
    return num;
}

int BattleCommandSolveResult::GetTotalRecoverHitValue() const {
    int sum = 0;
    for (const auto& [_, result] : m_CharaResults) {
        sum += result.GetTotalRecoverValue();
    }
    return sum;
}
