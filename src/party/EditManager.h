#pragma once

class CorvelwwwParam;
class UserBattlePartyData;
class UserSupportPartyData;

/// Every change to the player's parties goes through here. It takes effect at once, and reaches the server with the
/// next save.
class EditManager : public Tracked {
public:
    using BattleParty = Ref<UserBattlePartyData>;
    using SupportParty = Ref<UserSupportPartyData>;

    void ForceResetOnReturnTitle();

    /// A member of this party changes places with the slot's, weapons included. A newcomer takes over the slot's
    /// weapon if able to equip it.
    void AssignPartyMember(const BattleParty& partyData, int memberIndex, int64_t assignCharaMngID);
    void RemovePartyMember(const BattleParty& partyData, int memberIndex);
    void AssignPartyWeapon(const BattleParty& partyData, int memberIndex, int64_t assignWeaponMngID);
    void RemovePartyWeapon(const BattleParty& partyData, int memberIndex);
    void AssignPartyOrb(const BattleParty& partyData, int orbID);
    void EnableDirtyBattleParty() { m_IsDirtyBattleParty = true; }
    bool IsDirtyBattleParty() const { return m_IsDirtyBattleParty; }

    /// Takes the copy that a revert goes back to. Call it before the first change.
    void SavePartyDataIfNotExist();
    std::vector<BattleParty> GetCostOverPartyDataList() const;
    void RevertCostOverPartyData();
    void RevertPartyData(const BattleParty& partyData);
    /// `callback` runs once the parties are saved, and at once when nothing changed. Parties that cost too much are
    /// reverted first if the player agrees; `callBackCanceled` runs if not. Neither runs after a refusal.
    void Request_BattlePartySetAll(Callback<> callback, Callback<> callBackCanceled = {});

    void AssignSupportPartyMember(const SupportParty& supportPartyData, int memberIndex, int64_t assignCharaMngID);
    void RemoveSupportPartyMember(const SupportParty& supportPartyData, int memberIndex);
    void AssignSupportPartyWeapon(const SupportParty& supportPartyData, int memberIndex, int64_t assignWeaponMngID);
    void RemoveSupportPartyWeapon(const SupportParty& supportPartyData, int memberIndex);
    void EnableDirtySupportParty() { m_IsDirtySupportParty = true; }
    /// Also makes the party on show the active one.
    void Request_SupportPartySetAll(Callback<> callback);

private:
    void OnConfirmCostOver(int btn);
    void OnResponse_BattlePartySetAll(const Ref<CorvelwwwParam>& request);
    void OnResponse_SupportPartySetAll(const Ref<CorvelwwwParam>& request);

    Callback<> m_OnResultPartySetAllCallBack;
    Callback<> m_OnCanceledPartySetAllCallBack;
    bool m_IsDirtyBattleParty = false;
    std::optional<std::vector<BattleParty>> m_SavedPartyData;
    Callback<> m_OnResultSupportPartySetAllCallBack;
    bool m_IsDirtySupportParty = false;
};
