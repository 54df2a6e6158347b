/*
 * Registers the fields of the offer records and answers small questions about them from their own
 * data.
 */
#include "goals/OfferData.h"

FIELDS(OfferTitleData, m_TitleType, m_IsReleased, m_IsUnlocked, m_IsUnlockNotice, m_State, m_Category, m_Lv, m_Point,
       m_MaxPoint, m_IsExistSubOffer, m_SubOfferOccurredCount, m_SubOfferWipCount, m_SubOfferWipReachCount);
FIELDS(OfferData, m_MngID, m_State, m_ID, m_TitleType, m_Category, m_Lv, m_Point, m_MaxPoint, m_Progress, m_MaxProgress,
       m_TransitQuestID, m_TransitQuestName, m_Rewards, m_Title, m_ClientName, m_Body, m_FuncType, m_FuncID);
FIELDS(MainOffer, m_Datas);
FIELDS(SubOffer, m_Datas);

// An offer in progress does not count, nor does anything in a work that is still locked.
bool OfferTitleData::IsAttention() const {
    return m_IsUnlocked && (m_State == OfferDefine::eState::Occurred || m_State == OfferDefine::eState::WIP_Reach);
}

// m_FuncID is read as a character only for these two kinds of goal. For QuestClear the result is
// -1, whatever m_FuncID holds.
int OfferData::GetCharaID() const {
    using enum OfferDefine::eFuncType;
    return m_FuncType == PartyEditQuestClear || m_FuncType == UniqueSkillLv ? m_FuncID : -1;
}

Ref<OfferData> SubOffer::GetOfferData(int offerId) const {
    return FindFirst(m_Datas, [&](const Ref<OfferData>& offer) { return offer->m_ID == offerId; });
}
