/*
 * Names the members of each training request and response in declaration order. GetList's request
 * has no list, being an alias of NoParameters.
 */
#include "net/endpoints/TrainingEndpoints.h"

namespace TrainingRequestTypes {
FIELDS(Orders, trainingOrderParams);
FIELDS(Cancel, orderId);
FIELDS(Completes, trainingCompleteParams);
} // namespace TrainingRequestTypes

namespace TrainingResponseTypes {
FIELDS(GetList, slotInfo, trainingInfo);
FIELDS(Orders, player, slotInfo, trainingInfo);
FIELDS(Cancel, player, slotInfo, trainingInfo);
FIELDS(Completes, player, slotInfo, trainingInfo, managedCharacters, managedNamedTypes, itemSummary,
       trainingCompleteRewards);
} // namespace TrainingResponseTypes
