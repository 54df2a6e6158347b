#include "pack/TableStep.h"

namespace {

// A rule without a choice, or a choice of a negative command, leaves the enemy with nothing it could do.
std::string CheckRules(const Value* rules, std::string_view where) {
    for (size_t r = 0; rules && r < rules->Size(); ++r) {
        const Value& rule = rules->Items()[r];
        const Value* choices = rule.Find("m_ExecDatas");
        if (!choices || choices->Size() == 0) {
            return fmt::format("{} rule {} has no choice in m_ExecDatas", where, r);
        }
        for (size_t c = 0; c < choices->Size(); ++c) {
            const Value* command = choices->Items()[c].Find("m_CommandIndex");
            if (command && command->AsInt() < 0) {
                return fmt::format("{} rule {} choice {} names the command {}", where, r, c, command->AsInt());
            }
        }
    }
    return {};
}

// How an enemy chooses: every enemy turn goes through its asset, so the asset must always give a choice.
std::string CheckBattleAIData(const Value& asset) {
    const Value* patterns = asset.Find("m_PatternDatas");
    if (!patterns || patterns->Size() == 0) {
        return "an enemy's AI needs at least one pattern in m_PatternDatas";
    }
    for (size_t p = 0; p < patterns->Size(); ++p) {
        if (std::string reason = CheckRules(patterns->Items()[p].Find("m_CommandDatas"), fmt::format("pattern {}", p));
            !reason.empty()) {
            return reason;
        }
    }
    if (std::string reason = CheckRules(asset.Find("m_ChargeCommandDatas"), "charge"); !reason.empty()) {
        return reason;
    }
    const Value* switches = asset.Find("m_PatternChangeDatas");
    for (size_t s = 0; switches && s < switches->Size(); ++s) {
        const Value* to = switches->Items()[s].Find("m_ChangeToPatternIndex");
        const int64_t index = to ? to->AsInt() : 0;
        if (index < 0 || index >= static_cast<int64_t>(patterns->Size())) {
            return fmt::format("switch {} leads to pattern {} of {}", s, index, patterns->Size());
        }
    }
    return {};
}

[[maybe_unused]] const bool s_IsChecked = AddRowCheck("BattleAIData_", &CheckBattleAIData);

} // namespace
