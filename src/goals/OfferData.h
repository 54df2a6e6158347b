#pragma once

#include "character/CharacterEnums.h"
#include "goals/RewardSet.h"

namespace OfferDefine {

/// The item that unlocks sub offers, and how many one order uses.
inline constexpr int SUBOFFER_UNLOCK_ITEM_ID = 50000;
inline constexpr int SUBOFFER_UNLOCK_ITEM_USE_NUM = 1;

/// Locked, waiting to be ordered, in progress, goal reached, done.
enum class eState { Nothing, Occurred, WIP, WIP_Reach, Completed };
enum class eCategory { None = -1, Main = 1, MainRepeat, Sub };
/// The kind of an offer's goal.
enum class eFuncType { QuestClear = 1, PartyEditQuestClear, UniqueSkillLv };

} // namespace OfferDefine

/// How far the player has come with the offers of one work.
struct OfferTitleData {
    RECORD(OfferTitleData);

    eTitleType m_TitleType = eTitleType::None;
    /// Its content room is open.
    bool m_IsReleased = false;
    bool m_IsUnlocked = false;
    /// Unlocked, and the player has not been told yet.
    bool m_IsUnlockNotice = false;
    /// Of its current main offer; `Nothing` while it collects points.
    OfferDefine::eState m_State = OfferDefine::eState::Nothing;
    OfferDefine::eCategory m_Category = OfferDefine::eCategory::Main;
    int m_Lv = -1;
    int m_Point = 0;
    int m_MaxPoint = 0;
    bool m_IsExistSubOffer = false;
    int m_SubOfferOccurredCount = 0;
    int m_SubOfferWipCount = 0;
    int m_SubOfferWipReachCount = 0;

    /// Whether the player has something to do there.
    bool IsAttention() const;
};

/// One of the player's offers.
struct OfferData {
    RECORD(OfferData);

    int64_t m_MngID = -1;
    OfferDefine::eState m_State = OfferDefine::eState::Nothing;
    int m_ID = -1;
    eTitleType m_TitleType = eTitleType::None;
    OfferDefine::eCategory m_Category = OfferDefine::eCategory::Main;
    /// Its number within its work.
    int m_Lv = -1;
    int m_Point = 0;
    /// The points at which it occurs.
    int m_MaxPoint = 0;
    int m_Progress = 0;
    int m_MaxProgress = 0;
    int m_TransitQuestID = -1;
    std::string m_TransitQuestName;
    std::vector<RewardSet> m_Rewards;
    std::string m_Title;
    std::string m_ClientName;
    std::string m_Body;
    OfferDefine::eFuncType m_FuncType{};
    int m_FuncID = -1;

    /// The character that a sub offer belongs to; -1 for a goal without one.
    int GetCharaID() const;
};

/// The main offers of one work.
struct MainOffer {
    RECORD(MainOffer);

    std::vector<Ref<OfferData>> m_Datas;
};

/// The sub offers of one work.
struct SubOffer {
    RECORD(SubOffer);

    std::vector<Ref<OfferData>> m_Datas;

    Ref<OfferData> GetOfferData(int offerId) const;
};
