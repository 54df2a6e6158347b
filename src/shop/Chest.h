#pragma once

#include "goals/PresentType.h"
#include "shop/ChestDefine.h"

class CorvelwwwParam;
namespace WWWTypes {
struct ChestInfo;
}

/// The box lotteries of events. A chest is a series of boxes, and every draw takes prizes out of the current one.
class Chest : public Tracked {
public:
    /// One line of prizes in a box.
    struct ChestContent {
        ePresentType m_Type = ePresentType::None;
        int m_ID = 0;
        int m_Amount = 0;
        /// A main prize.
        bool m_Flg = false;
        int m_Remain = 0;
        int m_Max = 0;
    };

    struct ChestData {
        ChestData() = default;
        explicit ChestData(const WWWTypes::ChestInfo& src);

        int m_ID = 0;
        std::string m_Name;
        std::string m_BannerName;
        std::string m_BGBaseName;
        int m_EventType = 0;
        int m_TradeGroupID = 0;
        DateTime m_StartAt;
        DateTime m_EndAt;
        DateTime m_DispStartAt;
        DateTime m_DispEndAt;
        int m_CostItemId = 0;
        int m_CostItemAmount = 0;
        int m_TutorialTipsId = 0;
        bool m_EnableReset = false;
        int m_CurrentStock = 0;
        int m_TotalStock = 0;
        /// The number of the current box, and of the last.
        int m_CurrentChest = 0;
        int m_MaxChest = 0;
        std::vector<ChestContent> m_ChestContents;
    };

    /// A drawn prize.
    struct Result {
        ePresentType m_PresentType = ePresentType::None;
        int m_ItemID = -1;
        int m_ItemNum = 0;
        bool m_IsResetTarget = false;
    };

    const std::vector<Ref<ChestData>>& GetChestList() const { return m_ChestList; }
    /// Of the box that was last asked for.
    const std::vector<ChestContent>& GetCurrentStepContentList() const { return m_ChestContents; }
    const std::vector<Result>& GetResults() const { return m_Results; }
    Ref<ChestData> GetChestData(int chestID) const;
    Ref<ChestData> GetChestDataTradeGroupID(int tradeGroupID) const;
    void ForceResetOnReturnTitle();

    // A caller hears once, of a result and its message. Any other refusal opens the retry window.
    bool Request_ChestGetAll(Callback<ChestDefine::eReturnChestGetList, const std::string&> onResponse);
    bool Request_ChestGetProgress(int chestId, int step,
                                  Callback<ChestDefine::eReturnChestGetProgress, const std::string&> onResponse);
    /// The caller is also told how many of the prizes went to the present box.
    bool Request_ChestDraw(int chestID, int drowNum,
                           Callback<ChestDefine::eReturnChestDraw, int, const std::string&> onResponse);
    bool Request_ChestReset(int chestID, Callback<ChestDefine::eReturnChestReset, const std::string&> onResponse);

    // Who waits for each answer. A request replaces them with its own caller.
    Event<ChestDefine::eReturnChestGetList, const std::string&> m_OnResponse_ChestGetAll;
    Event<ChestDefine::eReturnChestGetProgress, const std::string&> m_OnResponse_ChestGetProgress;
    Event<ChestDefine::eReturnChestDraw, int, const std::string&> m_OnResponse_ChestDraw;
    Event<ChestDefine::eReturnChestReset, const std::string&> m_OnResponse_ChestReset;

private:
    void OnResponse_ChestGetAll(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_ChestGetProgress(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_ChestPlay(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_ChestReset(const Ref<CorvelwwwParam>& wwwParam);
    /// A chest that is not in the list stays out of it.
    void ReplaceChest(const Ref<WWWTypes::ChestInfo>& chest);

    std::vector<Ref<ChestData>> m_ChestList;
    std::vector<ChestContent> m_ChestContents;
    std::vector<Result> m_Results;
};
