/*
 * Breaks a character's stats down by where they come from. SetCharacter gives each source its own
 * line: friendship, town and orb as percentages, weapon, arousal and spheres as whole numbers. It
 * then runs the calculator and passes the results to ApplyState, which shows the stats of the
 * level with the rest beside them.
 */
#include "character/info/CharaDetailStateDetailGroup.h"

#include "ui/widgets/details/StatusRows.h"
#include "ui/widgets/marks/GrowthMarks.h"

FIELDS(CharaDetailStateDetailGroup, m_StatusFriendship, m_StatusDisplayTown, m_StatusDisplayWeapon,
       m_StatusDisplayArousal, m_StatusDisplayOrb, m_StatusDisplayAblitySphere, m_StatusDisplay, m_IconArousalLv);

void CharaDetailStateDetailGroup::SetCharacter(const CharaDetailInfo& detailInfo) {
    using Calc = CharacterParamCalculator;
    const int charaID = detailInfo.m_CharaID;
    if (m_StatusFriendship) {
        m_StatusFriendship->Apply(
            Calc::CalcFriendshipRate(charaID, detailInfo.m_FriendShip).ToFloatsForCharaStatusPercent());
    }
    if (m_StatusDisplayTown) {
        m_StatusDisplayTown->Apply(Calc::CalcTownBuffRate(charaID).ToFloatsForCharaStatusPercent());
    }
    if (m_StatusDisplayWeapon) {
        m_StatusDisplayWeapon->Apply(
            Calc::CalcOutputWeaponParam(detailInfo.m_WeaponID, detailInfo.m_WeaponLv).ToIntsForCharaStatus());
    }
    if (m_StatusDisplayArousal) {
        m_StatusDisplayArousal->Apply(
            Calc::CalcArousalParam(detailInfo.m_RareType, detailInfo.m_ArousalLv).ToIntsForCharaStatus());
    }
    if (m_IconArousalLv) {
        // The icon gets fixed arguments here, not the character's own arousal level, which goes
        // into the numbers above.
        m_IconArousalLv->Apply(-1, false);
    }
    if (m_StatusDisplayOrb) {
        m_StatusDisplayOrb->Apply(
            Calc::CalcOrbBuffRate(detailInfo.m_OrbID, detailInfo.m_OrbLv, charaID).ToFloatsForCharaStatusPercent());
    }
    if (m_StatusDisplayAblitySphere) {
        // Spheres are for characters above three stars.
        if (ToInt(detailInfo.m_RareType) <= ToInt(eRare::Star3)) {
            m_StatusDisplayAblitySphere->ApplyNA();
        } else {
            m_StatusDisplayAblitySphere->Apply(
                Calc::CalcAbilityParam(detailInfo.m_AbilityEquipItemIDs).ToIntsForCharaStatus());
        }
    }
    // One calculator runs twice on the same inputs: first for the level alone, then with
    // everything counted. The gap between the two results is what ApplyState shows as added.
    const CharacterParamCalculator calculator = detailInfo.MakeCalculator();
    ApplyState(calculator.Calc(eCharaParamCalc::Lv), calculator.Calc(eCharaParamCalc::All));
}

void CharaDetailStateDetailGroup::ApplyState(const OutputCharaParam& beforeParam,
                                             const std::optional<OutputCharaParam>& afterParam) {
    if (!m_StatusDisplay) {
        return;
    }
    const CharaStatus::Values before = beforeParam.ToIntsForCharaStatus();
    // Without totals only the plain values are shown, with no added part.
    if (!afterParam) {
        m_StatusDisplay->Apply(before);
        return;
    }
    const CharaStatus::Values after = afterParam->ToIntsForCharaStatus();
    CharaStatus::Values added{};
    for (int i = 0; i < Count(added); ++i) {
        // With 100 from the level and 130 in all, the display gets 100 and 30. Subtracting after
        // the conversion to whole numbers makes the two parts add up exactly to the converted
        // total.
        added[i] = after[i] - before[i];
    }
    m_StatusDisplay->Apply(before, added);
}
