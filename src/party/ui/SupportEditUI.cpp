/*
 * Runs the support party screen over one of two sources: the player's own parties, or a list of
 * lent characters kept in m_SupportDatas. The Setup overload that is called decides the source,
 * and the two detail views later go by whether m_SupportDatas holds a value. The pointer overload
 * wraps its list in a one-page controller and then joins the same path as the others. Member
 * removal, the weapon list and the party name work on the player's parties alone, found by index
 * or by managed id.
 */
#include "party/ui/SupportEditUI.h"

#include "character/detail/CharaDetailPlayer.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserPartyData.h"
#include "data/player/UserSupportData.h"
#include "party/EditManager.h"
#include "party/ui/PartyEditMainGroup.h"
#include "party/ui/PartyEditPartyDetailGroup.h"
#include "party/ui/PartyScroll.h"
#include "party/view/PartiesControllers.h"
#include "system/GameSystem.h"
#include "weapon/WeaponListPlayer.h"

FIELDS(SupportEditUI);

namespace {

// Gives null for an index outside the player's parties, so callers can test the result instead of
// the range.
Ref<UserSupportPartyData> SupportParty(int index) {
    const auto& parties = UserDataManager::Current().UserSupportPartyDatas();
    return HasIndex(parties, index) ? parties[index] : nullptr;
}

Ref<UserSupportPartyData> SupportPartyByMngID(int64_t mngID) {
    for (const auto& party : UserDataManager::Current().UserSupportPartyDatas()) {
        if (party->MngID() == mngID) {
            return party;
        }
    }
    return nullptr;
}

} // namespace

void SupportEditUI::Setup(eMode mode, int startPartyIndex, const Ref<EquipWeaponPartiesController>& parties) {
    // Dropped before the base setup, or a list from an earlier visit would still steer the detail
    // views.
    m_SupportDatas.reset();
    PartyEditUIBase::Setup(mode, startPartyIndex, parties);
}

void SupportEditUI::Setup(eMode mode, int startPartyIndex, const Ref<EquipWeaponPartiesController>& parties,
                          std::vector<Ref<UserSupportData>> supportDatas) {
    // An empty list still counts as a list: the optional then holds a value, and the detail views
    // do not fall back to the player's parties.
    m_SupportDatas = std::move(supportDatas);
    PartyEditUIBase::Setup(mode, startPartyIndex, parties);
}

void SupportEditUI::Setup(const std::vector<Ref<UserSupportData>>* supportDatas, const std::string& partyName,
                          int supportLimit, eMode mode) {
    if (!supportDatas) {
        return;
    }
    // One entry makes one page, which is why the start index passed below is 0.
    const std::vector<EquipWeaponUnmanagedSupportPartiesController::UnmanagedSupportPartyInformation> infos{
        {*supportDatas, partyName}};
    const auto parties = MakeRef<EquipWeaponUnmanagedSupportPartiesController>()->SetupEx(infos, supportLimit);
    Setup(mode, 0, parties, *supportDatas);
}

void SupportEditUI::OnClickCharaCallBack() {
    // View skips the base class's handling of the tap and goes straight to the character's
    // details.
    if (m_Mode == eMode::View) {
        ChangeStep(eStep::CharaDetail);
        return;
    }
    PartyEditUIBase::OnClickCharaCallBack();
}

void SupportEditUI::OpenCharaDetailPlayer() {
    if (m_SupportDatas) {
        const int slot = SelectCharaIndex();
        // A slot past the list, or one that the server left empty, opens nothing.
        if (HasIndex(*m_SupportDatas, slot) && (*m_SupportDatas)[slot]) {
            CharaDetailPlayer::Inst()->Open(*(*m_SupportDatas)[slot], nullptr);
        }
        return;
    }
    const auto party = SupportPartyByMngID(SelectPartyMngID());
    if (!party) {
        return;
    }
    const UserDataManager& player = UserDataManager::Current();
    const int slot = SelectCharaIndex();
    // The slot holds only a managed id; when that finds no character of the player's, nothing
    // opens.
    const auto chara = player.GetUserCharaData(party->GetMemberAt(slot));
    if (!chara) {
        return;
    }
    // -1 marks a slot without a weapon, which is passed on as null and not looked up.
    const int64_t weaponMngID = party->GetWeaponAt(slot);
    CharaDetailPlayer::Inst()->Open(CharaDetailPlayer::eCategory::Status, chara,
                                    weaponMngID == -1 ? nullptr : player.GetUserWpnData(weaponMngID), nullptr,
                                    player.GetUserAbilityDataFromCharaMngID(chara->MngID()));
}

void SupportEditUI::RemoveMember(int partyIndex, int memberIndex) {
    if (const auto party = SupportParty(partyIndex)) {
        GameSystem::Inst()->EditMng()->RemoveSupportPartyMember(party, memberIndex);
    }
}

std::string SupportEditUI::GetGlobalParamPartyName(int64_t partyMngId) const {
    const auto party = SupportPartyByMngID(partyMngId);
    return party ? party->PartyName() : std::string();
}

void SupportEditUI::OpenWeapon(int partyIndex, int slotIndex) {
    WeaponListPlayer::Inst()->Open(SupportParty(partyIndex), slotIndex);
}

void SupportEditUI::OnClickOpenPartyDetailButton() {
    if (!m_PartyDetailGroup) {
        return;
    }
    // The group gets its content before it opens, from the same source that the screen shows.
    if (m_SupportDatas) {
        m_PartyDetailGroup->ApplySupportPartyList(*m_SupportDatas);
    } else {
        m_PartyDetailGroup->ApplyUserSupportParty(SelectPartyMngID());
    }
    m_PartyDetailGroup->Open();
}
