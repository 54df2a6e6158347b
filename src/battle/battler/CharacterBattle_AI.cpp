// What the enemy AI remembers of a battler: its pattern, the switches that fired, its flags and the rule counts.
#include "battle/battler/CharacterBattle.h"

bool CharacterBattle::IsAIPatternChangeHitIndex(int patternChangeHitIndex) const {
    return m_AIPatternChangeHitIndices.contains(patternChangeHitIndex);
}

void CharacterBattle::AddAIPatternChangeHitIndex(int patternChangeHitIndex) {
    m_AIPatternChangeHitIndices.insert(patternChangeHitIndex);
}

// A flag with no record reads as false, so a battler that has never written flag 3 already
// satisfies a condition asking for 3 to be OFF.
bool CharacterBattle::GetAIFlag(int flagID) const {
    const auto found = std::ranges::find(m_AIFlags, flagID, &BattleAIFlag::m_ID);
    return found != m_AIFlags.end() && found->m_IsFlag;
}

// All conditions must hold at once, and an empty list passes.
bool CharacterBattle::JudgeAIFlags(const std::vector<BattleAIFlag>& condFlags) const {
    return std::ranges::all_of(condFlags,
                               [this](const BattleAIFlag& flag) { return GetAIFlag(flag.m_ID) == flag.m_IsFlag; });
}

// Merges the pending writes into m_AIFlags by ID: a known flag is overwritten and a new one
// appended, so merging adds no second record for an ID. If the list names an ID twice, the later
// entry wins. A null list means there is nothing to write.
void CharacterBattle::ApplyAIWriteFlag() {
    if (!m_AIWriteFlags) {
        return;
    }
    for (const BattleAIFlag& flag : *m_AIWriteFlags) {
        const auto found = std::ranges::find(m_AIFlags, flag.m_ID, &BattleAIFlag::m_ID);
        if (found != m_AIFlags.end()) {
            found->m_IsFlag = flag.m_IsFlag;
        } else {
            m_AIFlags.push_back(flag);
        }
    }
}

// The separator keeps pairs apart: pattern 1 with condition 12 gives "1_12", while pattern 11 with
// condition 2 gives "11_2".
std::string CharacterBattle::GetAIExecedKey(int patternIndex, int conditionIndex) {
    return Format("{0}_{1}", patternIndex, conditionIndex);
}

// A rule that has not been counted yet reads as 0.
int CharacterBattle::GetAIExecedNum(int patternIndex, int conditionIndex) const {
    return m_AIExecedNums.ValueOr(GetAIExecedKey(patternIndex, conditionIndex), 0);
}

void CharacterBattle::SetAIExecedNum(int patternIndex, int conditionIndex, int num) {
    m_AIExecedNums[GetAIExecedKey(patternIndex, conditionIndex)] = num;
}

void CharacterBattle::IncrementAIExecedNum(int patternIndex, int conditionIndex) {
    ++m_AIExecedNums[GetAIExecedKey(patternIndex, conditionIndex)];
}

namespace {

std::string FlagsText(const std::vector<BattleAIFlag>& flags) {
    std::vector<std::string> parts;
    for (const BattleAIFlag& flag : flags) {
        parts.push_back(Format("{0}:{1}", flag.m_ID, flag.m_IsFlag ? "ON" : "OFF"));
    }
    return Strings::Join(parts, ",");
}

} // namespace

std::string CharacterBattle::LogAIFlags() const {
    return "[AI] フラグ状態 :  " + FlagsText(m_AIFlags);
}

// Without pending writes the text is empty, with no prefix either.
std::string CharacterBattle::LogAIWriteFlags() const {
    return m_AIWriteFlags ? "[AI] 今回書き込みフラグ :  " + FlagsText(*m_AIWriteFlags) : "";
}
