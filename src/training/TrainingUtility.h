#pragma once

#include "training/TrainingRecords.h"

enum class eCharaNamedType;

/// What the training screens check before they send anything. One person never trains twice, on whichever card.
/// A `slotID` is the server's id, not the place in the list.
namespace TrainingUtility {

/// By eOrderCheck.
using OrderChecks = std::array<bool, ToInt(TrainingDefine::eOrderCheck::Num)>;

/// With `otherSlotIsOrder`, the parties that wait in free slots do not count.
bool CheckSameNamedTypeOtherSlot(int slotID, eCharaNamedType namedType, bool otherSlotIsOrder);
OrderChecks CheckOrder(const Training::TrainingData& trainingData, int slotID, const std::vector<int64_t>& charaMngIDs);
/// The orders that fail when they are paid in turn. `gold` and `MRLPoint` are what is missing to pay for all.
std::vector<Training::TrainingRequestData>
CheckTrainingRestart(const std::vector<Training::TrainingRequestData>& reqDataList, int64_t& gold, int64_t& MRLPoint);

/// Fills the places that are empty or wasted with those who lack the most experience. A full party that is fine is
/// picked anew.
std::vector<int64_t> CalcRecommendParty(int slotID, const std::vector<int64_t>& currentCharaMngIDs);
void ClearPartyArray(std::vector<int64_t>& mngIDs);
/// The experience that it lacks to its highest level.
int64_t GetRecommendSortKey(const UserCharacterData& userCharaData);
int RecommendSortComp(const UserCharacterData& l, const UserCharacterData& r);

} // namespace TrainingUtility
