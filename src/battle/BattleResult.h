#pragma once

#include "battle/logic/BattleOccurEnemy.h"
#include "quest/QuestDefine.h"

class UserCharacterData;
struct OfferTitleData;
enum class eTitleType;
namespace WWWTypes {
struct QuestReward;
}

/// The outcome of one play of a quest. The order makes it, the battle fills its own side, and the server's answer to
/// the completion fills the rewards.
class BattleResult {
public:
    enum class eStatus { None = -1, Retire, GameOver, Clear };

    /// What one slot of the party gained.
    struct CharaData {
        /// The slot held a character.
        bool m_IsAvailable = false;
        int64_t m_MngID = 0;
        int64_t m_AddExp = 0;
        /// The size of the gauge at each level from before to after.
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

    void AddKilledEnemy(int enemyID) { ++m_KilledEnemies[enemyID]; }
    /// Starts the list with the drops of the waves before `waveIndex`, which a resumed battle has already won.
    void SetupDropItems(const std::vector<CommonLogic::BattleDropItems>& scheduleDropItems, int waveIndex);
    void AddItem(CommonLogic::BattleDropItem item) { m_DropItems.push_back(std::move(item)); }

    std::vector<int> GetBeforeLvs() const;
    /// Without those that the player no longer has.
    std::vector<Ref<UserCharacterData>> GetUserCharaDatas() const;
    Ref<OfferTitleData> GetBeforeTitleData(eTitleType titleType) const;
    Ref<OfferTitleData> GetAfterTitleData(eTitleType titleType) const;

    int m_QuestID = 0;
    eStatus m_Status = eStatus::None;
    /// The quest can be ordered again at once.
    bool m_IsContinuous = false;
    bool m_IsFirstClear = false;
    /// A quest that is meant to be lost was lost.
    bool m_IsLoserClear = false;
    QuestDefine::eClearRank m_ClearRank = QuestDefine::eClearRank::None;
    int m_ContinueCount = 0;
    int m_DeadCount = 0;
    int m_InterruptFriendUseNum = 0;
    int m_MasterSkillUseNum = 0;
    /// Count by enemy id.
    OrderedMap<int, int> m_KilledEnemies;
    std::vector<CommonLogic::BattleDropItem> m_DropItems;

    int64_t m_RewardUserExp = 0;
    std::vector<int64_t> m_UserNextExps;
    int m_BeforeUserLv = 0;
    int64_t m_BeforeUserExp = 0;
    int m_AfterUserLv = 0;
    int64_t m_AfterUserExp = 0;
    int64_t m_RewardCharaExp = 0;
    int64_t m_RewardFriendshipExp = 0;
    /// By party slot; empty until a battle has been completed.
    std::vector<CharaData> m_CharaDatas;
    std::vector<Ref<OfferTitleData>> m_BeforeTitleDatas;
    std::vector<Ref<OfferTitleData>> m_AfterTitleDatas;
    int64_t m_RewardGold = 0;
    int64_t m_BeforeGold = 0;
    int64_t m_AfterGold = 0;
    // For the first clear, for clearing the group, and for completing it. Each may be empty.
    Ref<WWWTypes::QuestReward> m_RewardFirst;
    Ref<WWWTypes::QuestReward> m_RewardGroup;
    Ref<WWWTypes::QuestReward> m_RewardComp;
    // Event points; -1 outside a point event.
    int64_t m_GainPoint = -1;
    int64_t m_TotalPoint = -1;
};
