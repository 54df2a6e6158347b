#pragma once

#include "training/TrainingDefine.h"

class UserCharacterData;
namespace WWWTypes {
struct TrainingCompleteParam;
struct TrainingInfo;
struct TrainingOrderParam;
struct TrainingSlotInfo;
} // namespace WWWTypes

namespace Training {

inline constexpr int SLOT_CHARA_MAX = 5;

struct RewardItemData {
    int m_ItemID = -1;
    bool m_IsRareDisp = false;
};

/// A training on offer. A limit, a condition or a gem price of -1 means that it has none.
struct TrainingData {
    bool IsLimitTraining() const { return m_LimitNum != -1; }
    bool IsAvailableSkipGem() const { return m_SkipGem != -1; }
    /// "01:30:00"
    std::string GetClearTimeToString() const;

    int m_TrainingID = -1;
    std::string m_TrainingName;
    /// The difficulty.
    int m_Category = 0;
    int m_OpenRank = 0;
    int m_LimitNum = -1;
    int m_OrderdNum = 0;
    TrainingDefine::eCostType m_CostType{};
    int m_Cost = 0;
    int m_ClearMinute = 0;
    /// The price of completing at once.
    int m_SkipGem = -1;
    int m_CondCharaLv = 0;
    int m_CondPartyNum = 0;
    int m_RewardCharaExp = 0;
    int m_RewardFriendship = 0;
    TrainingDefine::eRewardCurrencyType m_RewardCurrencyType{};
    int m_RewardCurrencyAmount = 0;
    std::vector<RewardItemData> m_RewardItems;
    bool m_IsClear = false;
};

/// A place for one party, and the order that runs in it.
struct SlotData {
    /// Where the player left this slot's list of trainings.
    struct TrainingPosData {
        /// The training to scroll to next time; below 1 for none.
        int m_oldTrainingID = 0;
        TrainingDefine::eCostType m_buffTab{};
        /// By cost type.
        std::array<float, 2> m_scrollPos{};
    };

    bool IsOrder() const { return m_OrderMngID != -1; }
    /// The time is up, and the player has yet to collect.
    bool IsPreComplete() const;
    TimeSpan GetRemainAt() const;
    std::string GetRemainAtToString() const;
    /// Whether that character's person trains here, be it on another card.
    bool checkTrainingMember(int64_t mngID) const;

    int m_ID = 0;
    bool m_IsOpen = false;
    int m_NeedPlayerLv = 0;
    int64_t m_OrderMngID = -1;
    DateTime m_OrderAt;
    /// -1 for an empty place. The screens edit a free slot's party right here.
    std::vector<int64_t> m_CharaMngIDs;
    TrainingData m_TrainingData;
    TrainingPosData m_scrlPosBuf;
};

/// An order to place.
struct TrainingRequestData {
    Ref<WWWTypes::TrainingOrderParam> ConvertData() const;

    int slotId = 0;
    int trainingId = 0;
    std::vector<int64_t> managedCharacterIds;
};

/// An order to complete.
struct TrainingCompleteData {
    TrainingCompleteData(int64_t orderMngID, bool isSkip) : orderId(orderMngID), skipGem(isSkip ? 1 : 0) {}
    Ref<WWWTypes::TrainingCompleteParam> ConvertData() const;

    int64_t orderId;
    int skipGem;
};

struct CompletedData {
    int m_TrainingID = -1;
    std::string m_TrainingName;
};

/// What one completed order gave.
struct OrderResult {
    /// One place of the party.
    struct CharaData {
        /// Call these around the replacement of the player's characters.
        static CharaData Before(int64_t mngID);
        void TakeAfter();

        bool m_IsAvailable = false;
        int64_t m_MngID = -1;
        int64_t m_AddExp = 0;
        /// What each level takes, from the one before to the one after.
        std::vector<int64_t> m_NextExps;
        int m_BeforeLv = 0;
        int64_t m_BeforeExp = 0;
        int m_AfterLv = 0;
        int64_t m_AfterExp = 0;
        int64_t m_AddFriendshipExp = 0;
        std::vector<int64_t> m_FriendshipNextExps;
        int m_BeforeFriendship = 0;
        int64_t m_BeforeFriendshipExp = 0;
        int m_AfterFriendship = 0;
        int64_t m_AfterFriendshipExp = 0;
    };

    struct ItemData {
        int m_ItemID = 0;
        int m_Num = 0;
        bool m_IsRareDisp = false;
    };

    // Both leave out the empty places.
    std::vector<int> GetBeforeLvs() const;
    std::vector<Ref<UserCharacterData>> GetUserCharaDatas() const;
    bool IsExistRareDispItem() const { return std::ranges::any_of(m_RewardItemDatas, &ItemData::m_IsRareDisp); }

    int m_slotID = 0;
    int m_trainingID = 0;
    int64_t m_RewardCharaExp = 0;
    int64_t m_RewardFriendship = 0;
    int64_t m_RewardGold = 0;
    int64_t m_RewardMRLPoint = 0;
    /// For the training's first clear.
    int m_RewardFirstGem = 0;
    std::vector<CharaData> m_CharaDatas;
    std::vector<ItemData> m_RewardItemDatas;
};

TrainingData wwwConvert(const WWWTypes::TrainingInfo& src);
SlotData wwwConvert(const WWWTypes::TrainingSlotInfo& src);

} // namespace Training
