#pragma once

#include "goals/PresentType.h"

namespace WWWTypes {
struct ItemTradeRecipe;
}

/// One component of a trade's price.
struct TradeSrcData {
    /// Red when the player has too little.
    std::string GetSrcAmountString() const;
    bool IsEnoughSrc() const;
    bool IsActiveSrc() const { return m_SrcType != ePresentType::None; }

    ePresentType m_SrcType = ePresentType::None;
    int m_SrcID = 0;
    int m_SrcAmount = 0;
};

/// One trade of the item shop.
struct TradeData {
    TradeData() = default;
    explicit TradeData(const WWWTypes::ItemTradeRecipe& src);

    /// Negative for a trade without a limit.
    int RemainNum() const;
    /// The time left by the server's clock, negative once it is over; nothing for a trade without an end.
    std::optional<TimeSpan> DeadLineSpan() const;
    bool IsAvailable() const;
    /// Empty for a kind that is never traded for.
    std::string GetDstName() const;
    int HowManySrcDatas() const { return Count(m_SrcDatas); }

    int m_ID = 0;
    /// An event's trade.
    bool m_IsLimited = false;
    ePresentType m_DstType = ePresentType::None;
    int m_DstID = 0;
    int m_DstAmount = 0;
    ePresentType m_AltType = ePresentType::None;
    int m_AltID = 0;
    int m_AltAmount = 0;
    std::array<TradeSrcData, 2> m_SrcDatas;
    std::optional<DateTime> m_StartAt;
    std::optional<DateTime> m_EndAt;
    int m_LimitCount = 0;
    /// The most trades in one request.
    int m_TradeMax = 0;
    /// Not 0 when the limit counts by the month.
    int m_ResetFlag = 0;
    int m_TotalTradeCount = 0;
    int m_MonthlyTradeCount = 0;
    int m_Group = 0;
    int m_EventType = 0;
    int m_Sort = 0;
    /// Below 1 for no label.
    int m_LabelID = -1;
};
