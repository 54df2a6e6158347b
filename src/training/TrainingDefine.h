#pragma once

namespace TrainingDefine {

/// The slots that the result view has tabs for.
inline constexpr int TRAINING_PARTY_MAX = 4;
inline constexpr int CATEGORY_DIFFICULT_MIN = 1;
inline constexpr int CATEGORY_DIFFICULT_MAX = 5;

enum class eCostType { Gold, MRLPoint, Num };
enum class eRewardCurrencyType { Gold, MRLPoint, Num };
enum class eOrderResult { Success, OutOfPeriod };
enum class eCompleteResult { Success, TimeError, AlreadyCompleted };
enum class eCancelResult { Success, AlreadyCompleted };

/// The places in the answer of TrainingUtility::CheckOrder.
enum class eOrderCheck {
    Success,
    Failed_EmptyCostGold,
    Failed_EmptyCostMRLPoint,
    Failed_CharaLv,
    Failed_PartyNum,
    Failed_ExistSameNamedTypeOtherSlot,
    Failed_ExistSameNamedTypeCurrentSlot,
    Num
};

} // namespace TrainingDefine
