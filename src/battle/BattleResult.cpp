/*
 * Fills and reads the outcome of a quest play. SetupDropItems rebuilds the drop list from the
 * schedule, while the getters draw levels, characters and titles from the slot and title lists
 * without changing them.
 */
#include "battle/BattleResult.h"

#include "data/player/UserDataManager.h"
#include "goals/OfferData.h"

namespace {

Ref<OfferTitleData> FindTitle(const std::vector<Ref<OfferTitleData>>& titles, eTitleType titleType) {
    return FindFirst(titles, [&](const auto& title) { return title && title->m_TitleType == titleType; });
}

} // namespace

void BattleResult::SetupDropItems(const std::vector<CommonLogic::BattleDropItems>& scheduleDropItems, int waveIndex) {
    m_DropItems.clear();
    // With waveIndex 2, waves 0 and 1 are counted; the smaller of the two limits keeps a short
    // schedule from being read past its end.
    for (int wave = 0; wave < std::min(waveIndex, Count(scheduleDropItems)); ++wave) {
        std::ranges::copy_if(scheduleDropItems[wave].Items, std::back_inserter(m_DropItems),
                             &CommonLogic::BattleDropItem::IsDrop);
    }
}

// Slots without a character are skipped, so a position in the returned list need not be the party
// slot.
std::vector<int> BattleResult::GetBeforeLvs() const {
    std::vector<int> levels;
    for (const CharaData& slot : m_CharaDatas) {
        if (slot.m_IsAvailable) {
            levels.push_back(slot.m_BeforeLv);
        }
    }
    return levels;
}

std::vector<Ref<UserCharacterData>> BattleResult::GetUserCharaDatas() const {
    std::vector<int64_t> mngIDs;
    for (const CharaData& slot : m_CharaDatas) {
        if (slot.m_IsAvailable) {
            mngIDs.push_back(slot.m_MngID);
        }
    }
    return UserDataManager::Current().GetUserCharaDatas(mngIDs);
}

Ref<OfferTitleData> BattleResult::GetBeforeTitleData(eTitleType titleType) const {
    return FindTitle(m_BeforeTitleDatas, titleType);
}

Ref<OfferTitleData> BattleResult::GetAfterTitleData(eTitleType titleType) const {
    return FindTitle(m_AfterTitleDatas, titleType);
}
