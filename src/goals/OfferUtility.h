#pragma once

#include "goals/OfferData.h"

/// The rules and texts of offers.
namespace OfferUtility {

// Each takes the first reward of its kind.
/// 0 for none.
int GetRewardGold(const std::vector<RewardSet>& rewards);
/// A new orb, which has level 1, or an orb's new level. -1 twice for none.
int GetRewardMasterOrb(const std::vector<RewardSet>& rewards, int& orbLv);
/// A room object's access key, or -1.
int GetRewardAllowRoomObject(const std::vector<RewardSet>& rewards);
/// Every item.
std::vector<RewardSet> GetRewardItems(const std::vector<RewardSet>& rewards);

// `ignoreInvalidManageID` leaves out the offers that the server has not issued. `subOffer` may be empty.
/// The cards that have offers, by person, in order of first appearance.
OrderedMap<eCharaNamedType, std::vector<int>> ParseSubOffer(const Ref<SubOffer>& subOffer, bool ignoreInvalidManageID);
std::vector<Ref<OfferData>> CreateSpecifiedCharaIdOfferDatas(const Ref<SubOffer>& subOffer, int charaID,
                                                             bool ignoreInvalidManageID);

/// Takes the cards whose sub offers have just reached their goal, each in the form that the player owns.
std::vector<int> PopSubOfferNoticeCharaIDs();

std::string SubOfferCreateString_CharacterName(const OfferData& offer);
std::string SubOfferCreateString_Index(const OfferData& offer);
std::string SubOfferCreateString_Title(const OfferData& offer);
/// The index and the title.
std::string SubOfferCreateString_FullTitle(const OfferData& offer);
std::string SubOfferCreateString_ClearCondition(const OfferData& offer);
/// Its progress.
std::string SubOfferCreateString_WIP(const OfferData& offer);
std::string SubOfferCreateString_LockText(const OfferData& offer);

} // namespace OfferUtility
