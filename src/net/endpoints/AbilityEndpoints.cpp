/*
 * Lists the fields of each ability request and answer under their member names, to be kept in step
 * with the structs in the header. Fields inherited from CommonResponse are not repeated.
 */
#include "net/endpoints/AbilityEndpoints.h"

namespace AbilityRequestTypes {
FIELDS(Release, managedCharacterId, itemId);
FIELDS(ReleaseSlot, managedAbilityBoardId, boardSlotIndex);
FIELDS(Equip, managedAbilityBoardId, slotIndex, itemId);
FIELDS(UpgradeSphere, managedAbilityBoardId, slotIndex, srcItemId, materialItemIds, materialItemAmounts, amount);
} // namespace AbilityRequestTypes

namespace AbilityResponseTypes {
FIELDS(Release, itemSummary, playerAbilityBoards);
FIELDS(ReleaseSlot, player, itemSummary, playerAbilityBoards);
FIELDS(Equip, itemSummary, playerAbilityBoards);
FIELDS(UpgradeSphere, player, itemSummary, playerAbilityBoards);
} // namespace AbilityResponseTypes
