#pragma once

#include "gacha/GachaDefine.h"

class UserItemData;
namespace WWWTypes {
struct GachaList;
}

struct GachaStepData {
    int m_Step = 0;
    std::vector<Ref<UserItemData>> m_BonusList;
};

struct GachaFreePeriod {
    DateTime m_StartAt;
    DateTime m_EndAt;
};

/// The free draw of one day.
struct GachaDailyFrees {
    GachaDefine::ePlayType m_DrawType{};
    GachaFreePeriod m_Period;
    int m_DrawRemain = 1;
};

/// A character that draw points buy.
struct DrawPointReward {
    int m_Point = 0;
    int m_CharacterId = 0;
};

struct GachaDataBase {
    int m_ID = 0;
    std::string m_Name;
    std::string m_BannerID;
    std::string m_WebViewUrl;
    DateTime m_StartAt;
    DateTime m_EndAt;
    /// The period as the player is told it.
    DateTime m_DispStartAt;
    DateTime m_DispEndAt;
    int m_Sort = 0;
    /// The free draw of today, and the play that it pays for.
    GachaDefine::eFreeDrawType m_FreeType{};
    GachaDefine::ePlayType m_PermitPlayType{};
};

/// A lottery, with the player's counts on it. A price or an item id of -1 means that there is no such draw.
struct GachaData : GachaDataBase {
    GachaData() = default;
    /// `src.gacha` must be there.
    explicit GachaData(const WWWTypes::GachaList& src);

    bool IsStepup() const { return m_Type == eGachaType::Stepup; }
    bool IsFreeDraw() const { return m_FreeType != GachaDefine::eFreeDrawType::None; }
    bool CheckFreeDraw(GachaDefine::ePlayType playType) const { return IsFreeDraw() && playType == m_PermitPlayType; }
    int GachaRateTicketID() const { return m_GachaRateTicketID; }
    int GachaReDrawItemID() const { return m_GachaReDrawItemID; }
    int PlayerDrawPoint() const { return m_PlayerDrawPoint; }
    bool CanUseGachaRateTicket() const { return m_GachaRateTicketID != -1; }
    bool CanUseReDrawItem() const { return m_GachaReDrawItemID != -1; }
    /// The price of one character in draw points; -1 when they buy none.
    int GetDrawPointOneTime() const { return m_DrawPointReward.empty() ? -1 : m_DrawPointReward.front().m_Point; }
    bool CanUseDrawPoint() const { return GetDrawPointOneTime() > 0; }

    eGachaType m_Type{};
    int m_Cost_Gem1 = -1;
    /// The draw takes paid gems only.
    bool m_Cost_UnlimitedGem1Flag = false;
    int m_Cost_Gem10 = -1;
    int m_Cost_First10 = -1;
    bool m_Cost_UnlimitedGem10Flag = false;
    int m_Cost_UnlimitedGem1 = -1;
    int m_Cost_ItemID = -1;
    int m_Cost_ItemAmount = 0;
    int m_PlayNum_Gem1Total = 0;
    int m_PlayNum_Gem1Daily = 0;
    int m_PlayNum_Gem10Total = 0;
    int m_PlayNum_Gem10Daily = 0;
    int m_PlayNum_UnlimitedGem1Total = 0;
    int m_PlayNum_UnlimitedGem1Daily = 0;
    int m_PlayNum_Item1Total = 0;
    int m_PlayNum_Item1Daily = 0;
    /// The characters that one draw for paid gems gives.
    int m_DrawNum_UnlimitedGem1 = 0;
    std::vector<int> m_SelectionCharaIDs;
    bool m_HasPeriod = false;
    bool m_HighRarity = false;
    int m_StepCurrent = 0;
    int m_StepMax = 0;
    std::vector<GachaStepData> m_Steps;
    int m_GachaRateTicketID = -1;
    int m_GachaReDrawItemID = -1;
    int m_PlayerDrawPoint = 0;
    std::vector<DrawPointReward> m_DrawPointReward;
};
