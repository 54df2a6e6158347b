/*
 * Reads rewards, cards and display texts out of offer records. The reward helpers scan a list by
 * type, the sub offer helpers filter a copy of a group's offers and then arrange them by
 * character, and the text helpers fill common texts from the master database with the offer's
 * numbers and its card's name. Nothing is stored here, but taking the notices empties the list
 * that OfferManager holds.
 */
#include "goals/OfferUtility.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "goals/OfferManager.h"
#include "growth/EditUtility.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "system/GameSystem.h"

namespace OfferUtility {
namespace {

using enum OfferDefine::eFuncType;

/// An empty reward when there is none.
RewardSet FirstOfKind(const std::vector<RewardSet>& rewards, ePresentType kind) {
    return FindFirst(rewards, [&](const RewardSet& reward) { return reward.m_Type == kind; });
}

std::vector<Ref<OfferData>> OffersOf(const Ref<SubOffer>& subOffer, bool ignoreInvalidManageID) {
    if (!subOffer) {
        return {};
    }
    // The group may be shared with other holders, even with the offline save, so the filter works
    // on a copy of its list. The offer records themselves are still shared.
    std::vector<Ref<OfferData>> offers = subOffer->m_Datas;
    // A management id of -1 marks an offer that is not issued; with the flag off these stay in.
    std::erase_if(offers, [&](const Ref<OfferData>& offer) { return ignoreInvalidManageID && offer->m_MngID == -1; });
    return offers;
}

template <class... Args>
std::string Text(eText_CommonDB id, const Args&... args) {
    return DatabaseManager::Current().GetTextCommon(id, args...);
}

} // namespace

// The answer for no gold comes from the default fields of an empty RewardSet, so changing those
// defaults would change it.
int GetRewardGold(const std::vector<RewardSet>& rewards) {
    return FirstOfKind(rewards, ePresentType::Gold).m_Amount;
}

int GetRewardMasterOrb(const std::vector<RewardSet>& rewards, int& orbLv) {
    for (const RewardSet& reward : rewards) {
        if (reward.m_Type == ePresentType::MasterOrb || reward.m_Type == ePresentType::MasterOrbLvUp) {
            // The amount means a level only for MasterOrbLvUp: an amount of 5 there gives level 5,
            // while a MasterOrb gives level 1 whatever its amount. Whichever of the two kinds
            // comes first in the list wins.
            orbLv = reward.m_Type == ePresentType::MasterOrb ? 1 : reward.m_Amount;
            return reward.m_ID;
        }
    }
    // orbLv is written on this path too, so a caller need not set it beforehand.
    orbLv = -1;
    return -1;
}

int GetRewardAllowRoomObject(const std::vector<RewardSet>& rewards) {
    return FirstOfKind(rewards, ePresentType::AllowRoomObject).m_ID;
}

std::vector<RewardSet> GetRewardItems(const std::vector<RewardSet>& rewards) {
    // The items keep their order and are not merged, so an item listed twice comes back as two
    // entries.
    std::vector<RewardSet> items = rewards;
    std::erase_if(items, [](const RewardSet& reward) { return reward.m_Type != ePresentType::Item; });
    return items;
}

OrderedMap<eCharaNamedType, std::vector<int>> ParseSubOffer(const Ref<SubOffer>& subOffer, bool ignoreInvalidManageID) {
    const CharacterListDB& cards = DatabaseManager::Current().CharaListDB();
    OrderedMap<eCharaNamedType, std::vector<int>> byPerson;
    for (const Ref<OfferData>& offer : OffersOf(subOffer, ignoreInvalidManageID)) {
        const int charaID = offer->GetCharaID();
        // Indexing creates the person's empty list on first sight, which fixes that person's place
        // in the order.
        std::vector<int>& charaIDs = byPerson[CharacterListDB_Ext::GetNamedType(cards, charaID)];
        // A card with several offers is listed once: offers for cards 10, 11 and 10 of one person
        // give 10, 11.
        if (!Contains(charaIDs, charaID)) {
            charaIDs.push_back(charaID);
        }
    }
    return byPerson;
}

std::vector<Ref<OfferData>> CreateSpecifiedCharaIdOfferDatas(const Ref<SubOffer>& subOffer, int charaID,
                                                             bool ignoreInvalidManageID) {
    std::vector<Ref<OfferData>> offers = OffersOf(subOffer, ignoreInvalidManageID);
    std::erase_if(offers, [&](const Ref<OfferData>& offer) { return offer->GetCharaID() != charaID; });
    return offers;
}

std::vector<int> PopSubOfferNoticeCharaIDs() {
    OfferManager& offers = *GameSystem::Inst()->OfferMng();
    // The list has to be copied before the clear, because the getter returns a reference to the
    // very list that is cleared.
    std::vector<int> charaIDs = offers.GetChangedToWipReachCharaIDsOnSubOffer();
    offers.ClearChangedToWipReachCharaIDsOnSubOffer();
    for (int& charaID : charaIDs) {
        // An offer names one form of a card, and the player may hold the other. The id is then
        // swapped in place for its pair, so the number and order of notices stay the same.
        if (!EditUtility::GetHaveChara(charaID)) {
            charaID = CharacterEvolutionListDB_Ext::FindPairCharaID(DatabaseManager::Current().CharaEvolutionListDB(),
                                                                    charaID);
        }
    }
    return charaIDs;
}

std::string SubOfferCreateString_CharacterName(const OfferData& offer) {
    const auto* card =
        CharacterListDB_Ext::GetParamNullable(DatabaseManager::Current().CharaListDB(), offer.GetCharaID());
    // A card that is missing from the table gives an empty name, and the texts built from it still
    // come out.
    return card ? card->m_Name : "";
}

std::string SubOfferCreateString_Index(const OfferData& offer) {
    return Text(eText_CommonDB::SubOfferIndex, offer.m_Lv);
}

std::string SubOfferCreateString_Title(const OfferData& offer) {
    return Text(eText_CommonDB::SubOfferTitle, SubOfferCreateString_CharacterName(offer));
}

std::string SubOfferCreateString_FullTitle(const OfferData& offer) {
    return Text(eText_CommonDB::SubOfferFullTitleFormat, SubOfferCreateString_Index(offer),
                SubOfferCreateString_Title(offer));
}

std::string SubOfferCreateString_ClearCondition(const OfferData& offer) {
    const std::string name = SubOfferCreateString_CharacterName(offer);
    switch (offer.m_FuncType) {
    case PartyEditQuestClear: return Text(eText_CommonDB::OfferClearConditionPartyEdit, name, offer.m_MaxProgress);
    case UniqueSkillLv: return Text(eText_CommonDB::OfferClearConditionUniqueSkill, name, offer.m_MaxProgress);
    // A function type without wording gives an empty text. A new type needs a case here and in
    // SubOfferCreateString_WIP.
    default: return {};
    }
}

std::string SubOfferCreateString_WIP(const OfferData& offer) {
    switch (offer.m_FuncType) {
    case PartyEditQuestClear:
        // Quest counts can grow large, so they are shown with grouped digits, 1200 as 1,200; the
        // skill levels below are passed as plain numbers.
        return Text(eText_CommonDB::OfferWIPPartyEdit, ToText(offer.m_Progress, "#,0"),
                    ToText(offer.m_MaxProgress, "#,0"));
    case UniqueSkillLv: return Text(eText_CommonDB::OfferWIPUniqueSkill, offer.m_Progress, offer.m_MaxProgress);
    default: return {};
    }
}

std::string SubOfferCreateString_LockText(const OfferData& offer) {
    // The number shown is the offer's point maximum, not the progress goal that the other
    // condition texts use.
    return Text(eText_CommonDB::OfferLockUniqueSkill, SubOfferCreateString_CharacterName(offer), offer.m_MaxPoint);
}

} // namespace OfferUtility
