/*
 * Edits the player's battle and support parties in place and sends them to the server. Each
 * assignment or removal marks its kind of party as changed, and the two Request methods send the
 * full set only when that mark is set; otherwise they run the callback at once. Battle parties
 * also have a saved deep copy, from which those over the cost limit can be restored before
 * sending. Callbacks wait in members until the response arrives, and a successful response clears
 * the mark.
 */
#include "party/EditManager.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "growth/EditUtility.h"
#include "net/APIUtility.h"
#include "net/endpoints/CharacterEndpoints.h"
#include "net/endpoints/FriendEndpoints.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"

namespace {

/// What the server takes for a party without an orb.
constexpr int NO_ORB = 0;

void PutInSlot(UserPartyData& party, int slot, int64_t charaMngID, int64_t weaponMngID) {
    party.SetMemberAt(slot, charaMngID);
    party.SetWeaponAt(slot, weaponMngID);
}

int64_t WeaponIfEquippable(int64_t weaponMngID, int64_t charaMngID) {
    return EditUtility::CanEquipWeapon(weaponMngID, charaMngID) ? weaponMngID : -1;
}

// What becomes of the target slot's weapon when its holder swaps places with a member of the same
// party: battle parties pass it along as it is, support parties drop it if the holder cannot equip
// it.
enum class DisplacedWeapon { Kept, KeptIfEquippable };

void Assign(UserPartyData& party, int slot, int64_t charaMngID, DisplacedWeapon rule) {
    if (!HasIndex(party.CharaMngIDs(), slot)) {
        return;
    }
    const int64_t displaced = party.GetMemberAt(slot);
    const int64_t slotWeapon = party.GetWeaponAt(slot);
    const int oldSlot = party.GetMemberIdx(charaMngID);
    if (oldSlot < 0) {
        PutInSlot(party, slot, charaMngID, WeaponIfEquippable(slotWeapon, charaMngID));
        return;
    }
    const int64_t ownWeapon = party.GetWeaponAt(oldSlot);
    // With A and weapon 1 in slot 0, and B and weapon 2 in slot 1, assigning B to slot 0 under
    // Kept puts A with 1 into slot 1, then B with 2 into slot 0. The target is written last so
    // that a member assigned to the slot it already holds ends up with its own weapon, even if the
    // rule has just cleared it.
    PutInSlot(party, oldSlot, displaced,
              rule == DisplacedWeapon::Kept ? slotWeapon : WeaponIfEquippable(slotWeapon, displaced));
    PutInSlot(party, slot, charaMngID, ownWeapon);
}

/// Exactly one for each member.
std::vector<int64_t> WeaponsOf(const UserPartyData& party) {
    std::vector<int64_t> weapons = party.WeaponMngIDs();
    // Works on a copy: missing weapons become -1 and surplus ones are cut, so five members with
    // three weapons give two -1 at the end.
    weapons.resize(party.CharaMngIDs().size(), -1);
    return weapons;
}

Ref<WWWTypes::PlayerBattlePartyMember> ToWire(const UserBattlePartyData& party) {
    // An orb that the player does not own is sent as none, while the party itself keeps its id.
    const bool ownsOrb = bool(UserDataManager::Current().GetUserMasterOrbData(party.OrbID()));
    return MakeRef<WWWTypes::PlayerBattlePartyMember>(party.MngID(), party.CharaMngIDs(), WeaponsOf(party),
                                                      ownsOrb ? party.OrbID() : NO_ORB);
}

Ref<WWWTypes::PlayerSupport> ToWire(const UserSupportPartyData& party) {
    return MakeRef<WWWTypes::PlayerSupport>(party.MngID(), party.PartyName(), party.IsActive() ? 1 : 0,
                                            party.CharaMngIDs(), WeaponsOf(party));
}

void ShowRefusal(const CommonResponse& response) {
    APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(response.GetResult()));
}

/// Editing a party can fulfil a mission.
void RefreshMissions() {
    GameSystem::Inst()->MissionMng()->ReserveGetAll(true);
}

} // namespace

// Callbacks are dropped without being run, and edits already made to the parties are not undone
// here.
void EditManager::ForceResetOnReturnTitle() {
    m_IsDirtyBattleParty = false;
    m_IsDirtySupportParty = false;
    m_OnResultPartySetAllCallBack = {};
    m_OnCanceledPartySetAllCallBack = {};
    m_OnResultSupportPartySetAllCallBack = {};
    m_SavedPartyData.reset();
}

void EditManager::AssignPartyMember(const BattleParty& partyData, int memberIndex, int64_t assignCharaMngID) {
    Assign(*partyData, memberIndex, assignCharaMngID, DisplacedWeapon::Kept);
    EnableDirtyBattleParty();
}

void EditManager::RemovePartyMember(const BattleParty& partyData, int memberIndex) {
    PutInSlot(*partyData, memberIndex, -1, -1);
    EnableDirtyBattleParty();
}

void EditManager::AssignPartyWeapon(const BattleParty& partyData, int memberIndex, int64_t assignWeaponMngID) {
    partyData->SetWeaponAt(memberIndex, assignWeaponMngID);
    EnableDirtyBattleParty();
}

void EditManager::RemovePartyWeapon(const BattleParty& partyData, int memberIndex) {
    AssignPartyWeapon(partyData, memberIndex, -1);
}

void EditManager::AssignPartyOrb(const BattleParty& partyData, int orbID) {
    partyData->SetOrbID(orbID);
    EnableDirtyBattleParty();
}

// Has to run before the first edit for the copy to hold the state before it. The copy is deep
// because edits change the party objects in place, and a later call keeps the copy already there.
void EditManager::SavePartyDataIfNotExist() {
    if (!m_SavedPartyData) {
        m_SavedPartyData = DeepCopy(UserDataManager::Current().UserBattlePartyDatas());
    }
}

std::vector<EditManager::BattleParty> EditManager::GetCostOverPartyDataList() const {
    const UserDataManager& player = UserDataManager::Current();
    // Only the list is copied; its entries refer to the player's own parties, so
    // RevertCostOverPartyData changes the real ones.
    std::vector<BattleParty> parties = player.UserBattlePartyDatas();
    std::erase_if(parties, [&](const BattleParty& party) {
        // A cost equal to the limit is allowed: with a limit of 100, a party of 100 is left out
        // and one of 101 is listed.
        return EditUtility::CalcPartyTotalCost(party) <= player.GetUserData()->PartyCost();
    });
    return parties;
}

void EditManager::RevertCostOverPartyData() {
    for (const BattleParty& party : GetCostOverPartyDataList()) {
        RevertPartyData(party);
    }
}

void EditManager::RevertPartyData(const BattleParty& partyData) {
    if (!m_SavedPartyData) {
        return;
    }
    // Parties are matched by MngID, and one without a saved copy stays as it is. Members, weapons
    // and orb are restored, the party's name is not.
    if (const BattleParty saved = FindFirst(
            *m_SavedPartyData, [&](const BattleParty& copy) { return copy->MngID() == partyData->MngID(); })) {
        partyData->SetCharaMngIDs(saved->CharaMngIDs());
        partyData->SetWeaponMngIDs(saved->WeaponMngIDs());
        partyData->SetOrbID(saved->OrbID());
    }
}

void EditManager::Request_BattlePartySetAll(Callback<> callback, Callback<> callBackCanceled) {
    if (!m_IsDirtyBattleParty) {
        callback();
        return;
    }
    m_OnResultPartySetAllCallBack = std::move(callback);
    m_OnCanceledPartySetAllCallBack = std::move(callBackCanceled);

    std::vector<std::string> costOverNames;
    for (const BattleParty& party : GetCostOverPartyDataList()) {
        costOverNames.push_back(party->PartyName());
    }
    if (!costOverNames.empty()) {
        const DatabaseManager& db = DatabaseManager::Current();
        // The parties' names are the player's own words, as the server's record of the parties gives them.
        GameSystem::Inst()->CmnMsgWindow()->OpenServed(
            CommonMessageWindow::eType::YES_NO, db.GetTextMessage(eText_MessageDB::PartyCostOverTitle),
            db.GetTextMessage(eText_MessageDB::PartyCostOver), Strings::Join(costOverNames, "\n"),
            Bind(this, &EditManager::OnConfirmCostOver));
        return;
    }

    std::vector<Ref<WWWTypes::PlayerBattlePartyMember>> parties;
    for (const BattleParty& party : UserDataManager::Current().UserBattlePartyDatas()) {
        parties.push_back(ToWire(*party));
    }
    APIUtility::RequestWithIndicator(PlayerRequest::Battlepartysetall(
        {.battlePartyMembers = parties}, Bind(this, &EditManager::OnResponse_BattlePartySetAll)));
}

void EditManager::OnConfirmCostOver(int btn) {
    if (btn == CommonMessageWindow::ANSWER_NO) {
        m_OnCanceledPartySetAllCallBack();
    } else if (btn == CommonMessageWindow::ANSWER_YES) {
        RevertCostOverPartyData();
        // The parameters are taken by value, so the members are copied before the call writes them
        // again. The second pass repeats the cost check before it sends.
        Request_BattlePartySetAll(m_OnResultPartySetAllCallBack, m_OnCanceledPartySetAllCallBack);
    }
}

void EditManager::OnResponse_BattlePartySetAll(const Ref<CorvelwwwParam>& request) {
    const auto response = PlayerResponse::Battlepartysetall(request);
    if (!response) {
        return;
    }
    // Taken out before it runs, so a request started from onSaved can store new callbacks without
    // losing them here.
    const Callback<> onSaved = std::exchange(m_OnResultPartySetAllCallBack, {});
    m_OnCanceledPartySetAllCallBack = {};
    if (!response->IsSuccess()) {
        // The callback is not run, and the mark and the saved copy remain, so the changes can be
        // sent again.
        ShowRefusal(*response);
        return;
    }
    m_IsDirtyBattleParty = false;
    // SavePartyDataIfNotExist keeps an existing copy, so the old one has to go first. The parties
    // as they now stand become the state to revert to.
    m_SavedPartyData.reset();
    SavePartyDataIfNotExist();
    onSaved();
    RefreshMissions();
}

void EditManager::AssignSupportPartyMember(const SupportParty& supportPartyData, int memberIndex,
                                           int64_t assignCharaMngID) {
    Assign(*supportPartyData, memberIndex, assignCharaMngID, DisplacedWeapon::KeptIfEquippable);
    EnableDirtySupportParty();
}

void EditManager::RemoveSupportPartyMember(const SupportParty& supportPartyData, int memberIndex) {
    PutInSlot(*supportPartyData, memberIndex, -1, -1);
    EnableDirtySupportParty();
}

void EditManager::AssignSupportPartyWeapon(const SupportParty& supportPartyData, int memberIndex,
                                           int64_t assignWeaponMngID) {
    supportPartyData->SetWeaponAt(memberIndex, assignWeaponMngID);
    EnableDirtySupportParty();
}

void EditManager::RemoveSupportPartyWeapon(const SupportParty& supportPartyData, int memberIndex) {
    AssignSupportPartyWeapon(supportPartyData, memberIndex, -1);
}

void EditManager::Request_SupportPartySetAll(Callback<> callback) {
    const UserDataManager& player = UserDataManager::Current();
    const int shownIndex = GameSystem::Inst()->GlobalParam()->SelectedSupportPartyIndex();
    // Choosing another party is a change in itself, even with no member or weapon touched.
    if (player.GetActivateSupportPartyIndex() != shownIndex) {
        EnableDirtySupportParty();
    }
    if (!m_IsDirtySupportParty) {
        callback();
        return;
    }
    m_OnResultSupportPartySetAllCallBack = std::move(callback);

    std::vector<Ref<WWWTypes::PlayerSupport>> parties;
    for (const SupportParty& party : player.UserSupportPartyDatas()) {
        // Count(parties) is this party's index, as it has not been added yet: with shownIndex 1,
        // the first party sees 0 and is inactive, the second sees 1 and is active. This has to
        // precede ToWire, which reads the flag.
        party->SetIsActive(Count(parties) == shownIndex);
        parties.push_back(ToWire(*party));
    }
    APIUtility::RequestWithIndicator(SupportcharacterRequest::Set(
        {.supportCharacters = parties}, Bind(this, &EditManager::OnResponse_SupportPartySetAll)));
}

void EditManager::OnResponse_SupportPartySetAll(const Ref<CorvelwwwParam>& request) {
    const auto response = SupportcharacterResponse::Set(request);
    if (!response) {
        return;
    }
    const Callback<> onSaved = std::exchange(m_OnResultSupportPartySetAllCallBack, {});
    if (!response->IsSuccess()) {
        ShowRefusal(*response);
        return;
    }
    // Reached only on success, so after a refusal the next request sends the support parties
    // again.
    m_IsDirtySupportParty = false;
    onSaved();
    RefreshMissions();
}
