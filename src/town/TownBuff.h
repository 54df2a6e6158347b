#pragma once

#include "character/CharacterEnums.h"
#include "town/TownEnums.h"

/// What the buildings of a town add to characters' stats, in per cent.
/// Every query sums its entries by type, in order of first appearance, and rounds each sum.
class TownBuff {
    RECORD(TownBuff);

    static constexpr int ROUND_DIGIT = 2;

    struct BuffParam {
        RECORD(BuffParam);
        eTownObjectBuffType m_Type = eTownObjectBuffType::None;
        float m_Val = 0;
    };

    struct BuffData {
        RECORD(BuffData);
        eTownObjectBuffTargetConditionType m_CondType = eTownObjectBuffTargetConditionType::None;
        int m_Cond = 0;
        BuffParam m_Param;
    };

    /// The buffs of the player's town as it stands now.
    static TownBuff CalcTownBuff();

    /// What the open buildings yield in gold at a time.
    static int64_t CalcTownGold();
    void AddBuffData(const BuffData& entry) { m_List.push_back(entry); }

    std::vector<BuffParam> GetBuffData(eTownObjectBuffTargetConditionType condType, int cond) const;
    std::vector<BuffParam> GetTypeData(eTownObjectBuffTargetConditionType condType, eTownObjectBuffType type) const;
    /// Those that apply to a character.
    std::vector<BuffParam> GetBuffParam(eTitleType title, eClassType classType, eElementType element) const;
    /// The same by eTownObjectBuffType: Hp to Spd, and all of them.
    std::array<float, 6> GetStatusBuff(eTitleType title, eClassType classType, eElementType element) const;
    std::array<float, ToInt(eTownObjectBuffType::Num)> GetBuffParamArray(eTitleType title, eClassType classType,
                                                                         eElementType element) const;

private:
    std::vector<BuffParam> Sum(const std::function<bool(const BuffData&)>& selects) const;

    std::vector<BuffData> m_List;
};
