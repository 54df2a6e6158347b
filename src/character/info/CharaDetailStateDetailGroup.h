#pragma once

#include "character/CharacterParamCalculator.h"
#include "character/info/CharaDetailInfo.h"
#include "ui/framework/UIGroup.h"

class ArousalLvIcon;
class CharaStatus;
class CharaStatusPercent;

/// Where a character's stats come from. Every line is optional.
class CharaDetailStateDetailGroup : public UIGroup {
    COMPONENT(CharaDetailStateDetailGroup, UIGroup);

public:
    void SetCharacter(const CharaDetailInfo& detailInfo);
    /// The stats of the level alone, and beside them the totals.
    void ApplyState(const OutputCharaParam& beforeParam, const std::optional<OutputCharaParam>& afterParam);

private:
    Handle<CharaStatusPercent> m_StatusFriendship;
    Handle<CharaStatusPercent> m_StatusDisplayTown;
    Handle<CharaStatus> m_StatusDisplayWeapon;
    Handle<CharaStatus> m_StatusDisplayArousal;
    Handle<CharaStatusPercent> m_StatusDisplayOrb;
    Handle<CharaStatus> m_StatusDisplayAblitySphere;
    Handle<CharaStatus> m_StatusDisplay;
    Handle<ArousalLvIcon> m_IconArousalLv;
};
