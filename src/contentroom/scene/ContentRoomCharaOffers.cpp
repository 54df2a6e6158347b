/*
 * Turns the offers of one group into lookup tables: card ids by person, offer records by card, the
 * held cards, and an ordered list of persons. Create fills all four in one pass, and the order
 * counts, because sorting the persons reads both the sorted card ids and the held cards. The other
 * methods just read these tables, so their answers hold until the next Create.
 */
#include "contentroom/scene/ContentRoomCharaOffers.h"

#include "goals/OfferData.h"
#include "goals/OfferUtility.h"

using OfferDefine::eState;

void ContentRoomCharaOffers::Create(const Ref<SubOffer>& group, const std::function<bool(int)>& owns) {
    m_CharacterIDTable = OfferUtility::ParseSubOffer(group, false);
    m_SubOfferDataTable.Clear();
    m_HaveCharaList.clear();
    for (auto& [namedType, charaIDs] : m_CharacterIDTable) {
        // Sorts the table's own vector, which CompareNamed needs: it takes the front element as
        // the person's smallest card id.
        std::ranges::sort(charaIDs);
        for (const int id : charaIDs) {
            m_SubOfferDataTable[id] = OfferUtility::CreateSpecifiedCharaIdOfferDatas(group, id, false);
            if (owns(id)) {
                m_HaveCharaList.push_back(id);
            }
        }
    }
    m_NamedList.clear();
    for (const auto& [namedType, charaIDs] : m_CharacterIDTable) {
        m_NamedList.push_back(namedType);
    }
    // Runs last, because CompareNamed looks into m_HaveCharaList and the sorted ids.
    std::ranges::stable_sort(m_NamedList, [this](eCharaNamedType a, eCharaNamedType b) { return CompareNamed(a, b); });
}

bool ContentRoomCharaOffers::CompareNamed(eCharaNamedType a, eCharaNamedType b) const {
    const auto owned = [this](eCharaNamedType named) {
        const std::vector<int>* cards = m_CharacterIDTable.Find(named);
        return cards && std::ranges::any_of(*cards, [this](int id) { return Contains(m_HaveCharaList, id); });
    };
    const bool ownedA = owned(a);
    const bool ownedB = owned(b);
    if (ownedA != ownedB) {
        // One holds a card and the other does not: cards {300} held go before {101, 205} not held,
        // although 101 is smaller.
        return ownedA;
    }
    const auto first = [this](eCharaNamedType named) {
        const std::vector<int>* cards = m_CharacterIDTable.Find(named);
        return cards && !cards->empty() ? cards->front() : 0;
    };
    return first(a) < first(b);
}

int ContentRoomCharaOffers::GetNamedIndex(eCharaNamedType namedType) const {
    // The result 0 also stands for the first person, so it does not prove that the person is
    // listed.
    return std::max(0, IndexOf(m_NamedList, namedType));
}

std::vector<int> ContentRoomCharaOffers::GetCharacterIDList(eCharaNamedType namedType) const {
    return m_CharacterIDTable.ValueOr(namedType);
}

std::vector<Ref<OfferData>> ContentRoomCharaOffers::GetSubOfferDataList(int charaID) const {
    return m_SubOfferDataTable.ValueOr(charaID);
}

Ref<OfferData> ContentRoomCharaOffers::GetSubOfferData(int64_t mngID) const {
    for (const auto& [named, charaIDs] : m_CharacterIDTable) {
        for (const int id : charaIDs) {
            if (const auto* offers = m_SubOfferDataTable.Find(id)) {
                for (const Ref<OfferData>& offer : *offers) {
                    if (offer->m_MngID == mngID) {
                        return offer;
                    }
                }
            }
        }
    }
    return nullptr;
}

int ContentRoomCharaOffers::GetBadgeCountCharacter(int characterID, bool haveItem) const {
    const auto* offers = m_SubOfferDataTable.Find(characterID);
    if (!offers) {
        return 0;
    }
    return int(std::ranges::count_if(*offers, [haveItem](const Ref<OfferData>& offer) {
        // States WIP_Reach, Occurred, Occurred count as 1 without the item and as 3 with it.
        return offer->m_State == eState::WIP_Reach || (haveItem && offer->m_State == eState::Occurred);
    }));
}

int ContentRoomCharaOffers::GetBadgeCountNamed(eCharaNamedType namedType, bool haveItem) const {
    const std::vector<int>* cards = m_CharacterIDTable.Find(namedType);
    if (!cards) {
        return 0;
    }
    int count = 0;
    for (const int id : *cards) {
        count += GetBadgeCountCharacter(id, haveItem);
    }
    return count;
}

bool ContentRoomCharaOffers::IsHaveCharacter(int charaID) const {
    return Contains(m_HaveCharaList, charaID);
}
