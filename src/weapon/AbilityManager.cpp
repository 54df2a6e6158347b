/*
 * Sends the requests about ability boards and brings the player's records up to date from the
 * answers. Each Request_ method stores its callback and sends; the matching OnResponse_ method
 * runs Apply and, on success, takes the callback out and calls it. There is one place for each
 * kind of request, so only one of a kind should be under way at a time. After a failure the
 * callback stays stored until a later success, a new request or ForceResetOnReturnTitle.
 */
#include "weapon/AbilityManager.h"

#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/convert/Converters.h"
#include "net/endpoints/AbilityEndpoints.h"

namespace {

/// Copies a success into the player's records. Otherwise a window has taken over.
template <class Response>
bool Apply(const Ref<CorvelwwwParam>& wwwParam, const Ref<Response>& response) {
    // The fields of the response are read only after this check. On false the records are
    // untouched, and the handlers leave their callbacks uncalled.
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return false;
    }
    UserDataManager& player = UserDataManager::Current();
    // Only what costs gold comes with the profile.
    if constexpr (requires { response->player; }) {
        // The condition is settled when the template is compiled, so a response type without a
        // player member can use Apply too.
        APIUtility::wwwToUserData(response->player, player.GetUserData());
    }
    APIUtility::wwwToUserData(response->itemSummary, player.UserItemDatas());
    APIUtility::wwwToUserData(response->playerAbilityBoards, player.UserAbilityDatas());
    return true;
}

} // namespace

void AbilityManager::Request_ReleaseBoard(int64_t charaMngID, int itemID, Callback<> onResponse,
                                          bool isOpenConnectingIcon) {
    // Stored before the request goes out, so that the answer finds it in place.
    APIUtility::SetCaller(m_OnResponse_ReleaseBoard, std::move(onResponse));
    APIUtility::Request(AbilityRequest::Release({.managedCharacterId = charaMngID, .itemId = itemID},
                                                Bind(this, &AbilityManager::OnResponse_ReleaseBoard)),
                        isOpenConnectingIcon);
}

void AbilityManager::OnResponse_ReleaseBoard(const Ref<CorvelwwwParam>& wwwParam) {
    if (Apply(wwwParam, AbilityResponse::Release(wwwParam))) {
        // The exchange empties the member before the call. A callback that sends the same kind of
        // request again can therefore store a new one, which clearing afterwards would wipe out.
        std::exchange(m_OnResponse_ReleaseBoard, {})();
    }
}

void AbilityManager::Request_ReleaseSlot(int64_t boardMngID, int slotIndex, Callback<int> onResponse,
                                         bool isOpenConnectingIcon) {
    APIUtility::SetCaller(m_OnResponse_ReleaseSlot, std::move(onResponse));
    // Kept here because the handler is given only the answer, while the callback wants to know
    // which slot was opened.
    m_RequestedReleaseSlotIndex = slotIndex;
    APIUtility::Request(AbilityRequest::ReleaseSlot({.managedAbilityBoardId = boardMngID, .boardSlotIndex = slotIndex},
                                                    Bind(this, &AbilityManager::OnResponse_ReleaseSlot)),
                        isOpenConnectingIcon);
}

void AbilityManager::OnResponse_ReleaseSlot(const Ref<CorvelwwwParam>& wwwParam) {
    if (Apply(wwwParam, AbilityResponse::ReleaseSlot(wwwParam))) {
        // Both members are reset before the callback runs: for slot 2 it receives 2, and
        // m_RequestedReleaseSlotIndex is already -1.
        std::exchange(m_OnResponse_ReleaseSlot, {})(std::exchange(m_RequestedReleaseSlotIndex, -1));
    }
}

void AbilityManager::Request_EquipSphere(int64_t boardMngID, int slotIndex, int itemID, Callback<> onResponse,
                                         bool isOpenConnectingIcon) {
    APIUtility::SetCaller(m_OnResponse_EquipSphere, std::move(onResponse));
    const AbilityRequestTypes::Equip request{
        .managedAbilityBoardId = boardMngID, .slotIndex = slotIndex, .itemId = itemID};
    APIUtility::Request(AbilityRequest::Equip(request, Bind(this, &AbilityManager::OnResponse_Equip)),
                        isOpenConnectingIcon);
}

void AbilityManager::OnResponse_Equip(const Ref<CorvelwwwParam>& wwwParam) {
    if (Apply(wwwParam, AbilityResponse::Equip(wwwParam))) {
        // Apply has already copied the items and boards, so the callback can redraw from the
        // player's records.
        std::exchange(m_OnResponse_EquipSphere, {})();
    }
}

// The materials travel as two lists, not as pairs, and in the caller's order. Nothing here sorts,
// merges or checks them, so the caller must keep ids and amounts in step.
void AbilityManager::Request_UpgradeSphere(int64_t boardMngID, int slotIndex, int srcItemID,
                                           const std::vector<int>& materialItemIDs,
                                           const std::vector<int>& materialItemAmounts, int amount,
                                           Callback<> onResponse, bool isOpenConnectingIcon) {
    APIUtility::SetCaller(m_OnResponse_UpgradeSphere, std::move(onResponse));
    const AbilityRequestTypes::UpgradeSphere request{.managedAbilityBoardId = boardMngID,
                                                     .slotIndex = slotIndex,
                                                     .srcItemId = srcItemID,
                                                     .materialItemIds = materialItemIDs,
                                                     .materialItemAmounts = materialItemAmounts,
                                                     .amount = amount};
    APIUtility::Request(AbilityRequest::UpgradeSphere(request, Bind(this, &AbilityManager::OnResponse_UpgradeSphere)),
                        isOpenConnectingIcon);
}

void AbilityManager::OnResponse_UpgradeSphere(const Ref<CorvelwwwParam>& wwwParam) {
    if (Apply(wwwParam, AbilityResponse::UpgradeSphere(wwwParam))) {
        std::exchange(m_OnResponse_UpgradeSphere, {})();
    }
}

// Forgets the waiting callbacks without calling them, so that no later answer reaches a screen
// that was left behind on the way to the title.
void AbilityManager::ForceResetOnReturnTitle() {
    m_OnResponse_ReleaseBoard.Clear();
    m_OnResponse_ReleaseSlot.Clear();
    m_OnResponse_EquipSphere.Clear();
    m_OnResponse_UpgradeSphere.Clear();
    // The same value that a successful answer leaves, meaning that no slot is being waited for.
    m_RequestedReleaseSlotIndex = -1;
}
