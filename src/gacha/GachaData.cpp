/*
 * Flattens one lottery record from the server into a `GachaData`, joining the lottery's own terms
 * (`src.gacha`) with the player's counts and points that sit beside them in the record. The
 * constructor fills the identity and periods first, then costs and counts through two helpers, and
 * last the step and draw-point lists. The free-draw fields are not set here, so `IsFreeDraw` is
 * false until other code fills them.
 */
#include "gacha/GachaData.h"

#include "net/convert/Converters.h"
#include "net/wire/Gacha.h"

namespace {

void CopyCosts(const WWWTypes::Gacha& src, GachaData& dest) {
    dest.m_Cost_Gem1 = src.gem1;
    // Flags arrive as numbers, and only 1 turns one on.
    dest.m_Cost_UnlimitedGem1Flag = src.unlimitedGem1Flag == 1;
    dest.m_Cost_Gem10 = src.gem10;
    dest.m_Cost_First10 = src.first10;
    dest.m_Cost_UnlimitedGem10Flag = src.unlimitedGem10Flag == 1;
    dest.m_Cost_UnlimitedGem1 = src.unlimitedGem;
    dest.m_Cost_ItemID = src.itemId;
    dest.m_Cost_ItemAmount = src.itemAmount;
    dest.m_DrawNum_UnlimitedGem1 = src.unlimitedGemDrawCount;
    dest.m_GachaRateTicketID = src.rateUpTicketId;
    dest.m_GachaReDrawItemID = src.reDrawItemId;
}

void CopyCounts(const WWWTypes::GachaList& src, GachaData& dest) {
    dest.m_PlayNum_Gem1Total = src.gem1Total;
    dest.m_PlayNum_Gem1Daily = src.gem1Daily;
    dest.m_PlayNum_Gem10Total = src.gem10Total;
    dest.m_PlayNum_Gem10Daily = src.gem10Daily;
    dest.m_PlayNum_UnlimitedGem1Total = src.uGem1Total;
    dest.m_PlayNum_UnlimitedGem1Daily = src.uGem1Daily;
    dest.m_PlayNum_Item1Total = src.itemTotal;
    dest.m_PlayNum_Item1Daily = src.itemDaily;
    dest.m_PlayerDrawPoint = src.playerDrawPoint;
}

} // namespace

GachaData::GachaData(const WWWTypes::GachaList& src) {
    const WWWTypes::Gacha& gacha = *src.gacha;
    m_ID = gacha.id;
    m_Name = gacha.name;
    m_BannerID = gacha.bannerId;
    m_WebViewUrl = gacha.webViewUrl;
    m_StartAt = gacha.startAt;
    m_EndAt = gacha.endAt;
    m_DispStartAt = gacha.dispStartAt;
    m_DispEndAt = gacha.dispEndAt;
    m_Sort = gacha.sort;
    m_Type = static_cast<eGachaType>(gacha.type);
    m_HasPeriod = gacha.hasPeriod;
    m_HighRarity = src.highRarity;
    m_SelectionCharaIDs = src.selectionCharacterIds.Items();
    CopyCosts(gacha, *this);
    CopyCounts(src, *this);

    for (const auto& step : WWWTypes::Present(gacha.gachaSteps)) {
        m_Steps.emplace_back().m_Step = step->step;
        APIUtility::wwwToUserData(step->gachaBonusItems, m_Steps.back().m_BonusList);
    }
    // A lottery of another type gets step 0, whatever number the server sent.
    m_StepCurrent = IsStepup() ? src.gem10CurrentStep : 0;
    m_StepMax = Count(m_Steps);
    for (const auto& reward : WWWTypes::Present(src.drawPoints)) {
        // The order is kept because `GetDrawPointOneTime` takes the first reward's points as the
        // price.
        m_DrawPointReward.push_back({reward->point, reward->characterId});
    }
}
