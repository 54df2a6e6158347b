#pragma once

#include "character/CharacterEnums.h"
#include "platform/core/OrderedMap.h"

struct OfferData;
struct SubOffer;

/// The character offers of one work, by person and by card, with the badge numbers of what the player can act on.
/// Rebuilt whole from the work's offers; between rebuilds it keeps the offer records it was built from.
class ContentRoomCharaOffers {
public:
    /// `owns` tells whether the player holds a card, or a form of its evolution line.
    void Create(const Ref<SubOffer>& group, const std::function<bool(int charaID)>& owns);

    /// Persons with an owned card first, then by their smallest card id.
    const std::vector<eCharaNamedType>& GetNamedList() const { return m_NamedList; }
    /// 0 when the person is not listed.
    int GetNamedIndex(eCharaNamedType namedType) const;
    /// Ascending; empty for a person without character offers.
    std::vector<int> GetCharacterIDList(eCharaNamedType namedType) const;
    /// Empty for a card without character offers.
    std::vector<Ref<OfferData>> GetSubOfferDataList(int charaID) const;
    Ref<OfferData> GetSubOfferData(int64_t mngID) const;
    /// Offers to complete, and with the item offers to order.
    int GetBadgeCountNamed(eCharaNamedType namedType, bool haveItem) const;
    int GetBadgeCountCharacter(int characterID, bool haveItem) const;
    bool IsHaveCharacter(int charaID) const;

private:
    /// Whether `a` is listed before `b`.
    bool CompareNamed(eCharaNamedType a, eCharaNamedType b) const;

    OrderedMap<eCharaNamedType, std::vector<int>> m_CharacterIDTable;
    OrderedMap<int, std::vector<Ref<OfferData>>> m_SubOfferDataTable;
    std::vector<eCharaNamedType> m_NamedList;
    /// The cards of the tables that the player held at the last rebuild.
    std::vector<int> m_HaveCharaList;
};
