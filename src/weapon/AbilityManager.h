#pragma once

class CorvelwwwParam;

/// Sends every change to the player's ability boards. It checks no rule: the screens do, and the server decides.
/// A refusal opens the retry window, and the caller hears of the answer that succeeds.
class AbilityManager : public Tracked {
public:
    /// `itemID` is the board's item.
    void Request_ReleaseBoard(int64_t charaMngID, int itemID, Callback<> onResponse, bool isOpenConnectingIcon);
    /// Calls back with the slot.
    void Request_ReleaseSlot(int64_t boardMngID, int slotIndex, Callback<int> onResponse, bool isOpenConnectingIcon);
    /// An `itemID` of -1 empties the slot.
    void Request_EquipSphere(int64_t boardMngID, int slotIndex, int itemID, Callback<> onResponse,
                             bool isOpenConnectingIcon);
    /// `amount` is gold.
    void Request_UpgradeSphere(int64_t boardMngID, int slotIndex, int srcItemID,
                               const std::vector<int>& materialItemIDs, const std::vector<int>& materialItemAmounts,
                               int amount, Callback<> onResponse, bool isOpenConnectingIcon);

    void ForceResetOnReturnTitle();

    // Who waits for each answer. A request replaces them with its own caller, and its success forgets them.
    Event<> m_OnResponse_ReleaseBoard;
    Event<int> m_OnResponse_ReleaseSlot;
    Event<> m_OnResponse_EquipSphere;
    Event<> m_OnResponse_UpgradeSphere;

private:
    void OnResponse_ReleaseBoard(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_ReleaseSlot(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_Equip(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_UpgradeSphere(const Ref<CorvelwwwParam>& wwwParam);

    int m_RequestedReleaseSlotIndex = -1;
};
