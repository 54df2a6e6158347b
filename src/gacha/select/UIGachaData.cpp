/*
 * Turns one lottery's data into what the select screen shows: copied names, dates and points, and
 * a slot for each draw button. The constructor copies the plain fields, then runs setup steps that
 * each fill a slot or return and leave it untouched. Gems, tickets and a free draw can claim the
 * same slot, so the order of the steps decides which one the button offers.
 */
#include "gacha/select/UIGachaData.h"

#include "gacha/GachaUtility.h"

using GachaDefine::eFreeDrawType;
using GachaDefine::ePlayType;

UIGachaData::UIGachaData(const GachaData& src)
    : m_IsStep(src.IsStepup()), m_GachaName(src.m_Name), m_GachaID(src.m_ID), m_GachaBannerID(src.m_BannerID),
      m_Url(src.m_WebViewUrl), m_CurrentStep(src.IsStepup() ? GachaUtility::GetCurrentStep(src) : 0),
      m_MaxStep(src.IsStepup() ? GachaUtility::GetMaxStep(src) : 0), m_PlayerDrawPoint(src.m_PlayerDrawPoint),
      m_DrawPointReward(src.m_DrawPointReward), m_StartAt(src.m_DispStartAt), m_EndAt(src.m_DispEndAt),
      m_Sort(src.m_Sort), m_FreeType(src.m_FreeType), m_HasPeriod(src.m_HasPeriod) {
    // Tickets must follow the single gem draw, whose slot they check, and the free draw comes last
    // because it overrides the price of either.
    SetupDay(src);
    SetupSingle(src);
    SetupMulti(src);
    SetupTicket(src);
    SetupFree(src);
}

void UIGachaData::SetupDay(const GachaData& src) {
    if (!GachaUtility::IsExistPlayUnlimitedGem(src)) {
        return;
    }
    UIGachaButtonData& slot = SlotOf(eCostPattern::Day);
    slot.m_PlayType = ePlayType::Unlimited;
    slot.m_Exist = true;
    slot.m_CostNum = src.m_Cost_UnlimitedGem1;
    slot.m_IsUnlimited = true;
    // A draw that exists but cannot be played now keeps its slot and is only made unpressable.
    slot.m_Interactable = GachaUtility::IsEnablePlayUnlimitedGem(src);
    slot.m_DrawNum = src.m_DrawNum_UnlimitedGem1;
    // A draw of 1 is the plain one; a draw of 3, say, counts as variable.
    m_ContainUnlimitedGemVariable = slot.m_DrawNum > 1;
}

void UIGachaData::SetupSingle(const GachaData& src) {
    if (!GachaUtility::IsEnablePlayGem1(src)) {
        return;
    }
    UIGachaButtonData& slot = SlotOf(eCostPattern::Single);
    slot.m_PlayType = ePlayType::Gem1;
    slot.m_Exist = true;
    slot.m_IsUnlimited = src.m_Cost_UnlimitedGem1Flag;
    slot.m_CostNum = src.m_Cost_Gem1;
    slot.m_Interactable = true;
}

void UIGachaData::SetupMulti(const GachaData& src) {
    if (!GachaUtility::IsEnablePlayGem10(src)) {
        return;
    }
    UIGachaButtonData& slot = SlotOf(eCostPattern::Multi);
    slot.m_PlayType = ePlayType::Gem10;
    slot.m_Exist = true;
    slot.m_IsUnlimited = src.m_Cost_UnlimitedGem10Flag;
    slot.m_Interactable = true;
    if (GachaUtility::IsEnablePlayFirst10(src)) {
        slot.m_CostNum = src.m_Cost_First10;
        slot.m_ExCondition = eExCondition::First10;
    } else {
        slot.m_CostNum = src.m_Cost_Gem10;
    }
}

void UIGachaData::SetupTicket(const GachaData& src) {
    if (!GachaUtility::IsExistPlayItem(src)) {
        return;
    }
    const bool enough = GachaUtility::IsEnablePlayItem(src);
    UIGachaButtonData& slot = SlotOf(eCostPattern::Single);
    // Without the tickets, a gem single draw keeps the button.
    if (!enough && slot.m_Exist) {
        return;
    }
    // Replaces a gem draw when there are enough tickets. With too few, this is reached only if no
    // gem draw filled the slot, and the button then shows the ticket price but cannot be pressed.
    slot.m_PlayType = ePlayType::Item;
    slot.m_Exist = true;
    slot.m_ItemID = src.m_Cost_ItemID;
    slot.m_CostNum = src.m_Cost_ItemAmount;
    slot.m_Interactable = enough;
}

void UIGachaData::SetupFree(const GachaData& src) {
    if (m_FreeType == eFreeDrawType::None) {
        return;
    }
    const bool single = m_FreeType == eFreeDrawType::Free1;
    UIGachaButtonData& slot = SlotOf(single ? eCostPattern::Single : eCostPattern::Multi);
    // A free draw only changes a button that an earlier step set up; it never adds one.
    if (!slot.m_Exist) {
        return;
    }
    slot.m_PlayType = single ? ePlayType::Gem1 : ePlayType::Gem10;
    // Drops a ticket set before, so the slot counts as a gem draw at a price of 0.
    slot.m_ItemID = -1;
    slot.m_CostNum = 0;
    slot.m_Interactable = true;
    slot.m_IsUnlimited = single ? src.m_Cost_UnlimitedGem1Flag : src.m_Cost_UnlimitedGem10Flag;
    slot.m_FreeType = m_FreeType;
}
