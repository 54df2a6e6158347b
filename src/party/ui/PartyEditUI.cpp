/*
 * Drives the battle party screen for editing, for choosing a party before a quest and for the last
 * confirmation. SetupQuest prepares the supporter and then runs the common Setup, after which
 * clicks are passed to the edit manager, the main group or another window. The supporter is kept
 * in two forms: m_SupportData for the detail rows, and a wrapper in the main group for the party
 * pages. The master orb window is reached in steps, with a request for the parties first, then a
 * refresh, and the main group closed while the orb window is open.
 */
#include "party/ui/PartyEditUI.h"

#include "character/detail/CharaDetailPlayer.h"
#include "character/info/AttributeGroup.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserPartyData.h"
#include "data/player/UserSupportData.h"
#include "party/EditManager.h"
#include "party/ui/MasterOrbGroup.h"
#include "party/ui/PartyEditGroups.h"
#include "party/ui/PartyEditMainGroup.h"
#include "party/ui/PartyEditPartyDetailGroup.h"
#include "party/view/PartiesControllers.h"
#include "party/view/UserSupportDataWrapper.h"
#include "system/GameSystem.h"
#include "weapon/WeaponListPlayer.h"

FIELDS(PartyEditUI, m_QuestStartGroup, m_AttributeGroup, m_MasterOrbGroup);
METHODS(PartyEditUI, OnClickDecideButtonCallBack, OnClickRecommendedOrganizationButton, OpenAttributeGroup,
        OpenMasterOrbGroup);

namespace {

// Looks up by page index and gives none when it is out of range; the function below looks up by
// the party's own id instead.
Ref<UserBattlePartyData> BattleParty(int index) {
    const auto& parties = UserDataManager::Current().UserBattlePartyDatas();
    return HasIndex(parties, index) ? parties[index] : nullptr;
}

Ref<UserBattlePartyData> BattlePartyByMngID(int64_t mngID) {
    for (const auto& party : UserDataManager::Current().UserBattlePartyDatas()) {
        if (party->MngID() == mngID) {
            return party;
        }
    }
    return nullptr;
}

} // namespace

// The callers use the result without a check, so this screen must be laid out with a
// PartyEditMainGroup.
Handle<PartyEditMainGroup> PartyEditUI::BattleMainGroup() const {
    return m_MainGroup.As<PartyEditMainGroup>();
}

void PartyEditUI::Setup(eMode mode, int startPartyIndex, const Ref<EquipWeaponPartiesController>& parties) {
    // A supporter from an earlier quest must not turn up in the detail rows of this visit.
    m_SupportData = nullptr;
    // This comes before the base Setup, so that the party data is there by the time the pages are
    // set up.
    GameSystem::Inst()->EditMng()->SavePartyDataIfNotExist();
    if (m_MasterOrbGroup) {
        m_MasterOrbGroup->Setup();
    }
    PartyEditUIBase::Setup(mode, startPartyIndex, parties);
}

void PartyEditUI::SetupQuest(eMode mode, int startPartyIndex, const Ref<UserSupportData>& supportData) {
    Ref<CharacterDataWrapperBase> source;
    Ref<EquipWeaponPartiesController> parties;
    if (mode == eMode::QuestStart) {
        // The two results have different types, so each is converted to the base reference to let
        // the conditional compile. A confirmation without a supporter gets an empty slot, not the
        // locked one that the main group uses by default.
        source = supportData ? Ref<CharacterDataWrapperBase>(MakeRef<UserSupportDataWrapper>(supportData))
                             : Ref<CharacterDataWrapperBase>(MakeRef<CharacterDataEmpty>());
        parties = MakeRef<EquipWeaponManagedBattlePartiesController>()->SetupEx(source);
    }
    // In the other modes the controller is still none here, and the main group then builds one
    // itself.
    Setup(mode, startPartyIndex, parties);
    // This has to follow Setup, which clears the field.
    m_SupportData = supportData;
    if (mode == eMode::QuestStart) {
        if (m_QuestStartGroup) {
            m_QuestStartGroup->Open();
        }
        // The first pages already show this supporter through the controller built above. The main
        // group needs the wrapper too, because Refresh builds a new controller from it and would
        // otherwise show another source in that slot.
        BattleMainGroup()->SetSupportCharaDataWrapper(source);
    }
}

void PartyEditUI::UpdateUseStamina() {
    BattleMainGroup()->UpdateUseStamina();
}

void PartyEditUI::OnClickCharaCallBack() {
    if (m_Mode == eMode::QuestStart) {
        // Nothing can be edited on the last confirmation: the player is told so for a while.
        if (m_QuestStartGroup) {
            m_QuestStartGroup->ShowWarning();
        }
        return;
    }
    PartyEditUIBase::OnClickCharaCallBack();
}

void PartyEditUI::RemoveMember(int partyIndex, int memberIndex) {
    // An index without a party is ignored.
    if (const auto party = BattleParty(partyIndex)) {
        GameSystem::Inst()->EditMng()->RemovePartyMember(party, memberIndex);
    }
}

void PartyEditUI::OpenCharaDetailPlayer() {
    CharaDetailPlayer::Inst()->OpenManagedBattlePartyMember(SelectPartyIndex(), SelectCharaIndex());
}

std::string PartyEditUI::GetGlobalParamPartyName(int64_t partyMngId) const {
    const auto party = BattlePartyByMngID(partyMngId);
    return party ? party->PartyName() : std::string();
}

void PartyEditUI::OpenWeapon(int partyIndex, int slotIndex) {
    WeaponListPlayer::Inst()->Open(BattleParty(partyIndex), slotIndex);
}

void PartyEditUI::OnClickOpenPartyDetailButton() {
    if (!m_PartyDetailGroup) {
        return;
    }
    const auto party = BattlePartyByMngID(SelectPartyMngID());
    // The supporter adds a row after the party's own. If the selected id matches no party, -1 is
    // passed as the orb and the supporter's row is the only one that can show.
    m_PartyDetailGroup->ApplyUserBattleParty(SelectPartyMngID(), party ? party->OrbID() : -1, m_SupportData);
    m_PartyDetailGroup->Open();
}

void PartyEditUI::OnClickDecideButtonCallBack() {
    // The button is recorded first, so that the shared click handling can tell which one it is
    // running for.
    m_SelectButton = eButton::Decide;
    ExecuteOnClickButton();
}

void PartyEditUI::OnClickRecommendedOrganizationButton() {
    BattleMainGroup()->OpenRecommendedOrganizationButton();
}

void PartyEditUI::OpenAttributeGroup() {
    if (m_AttributeGroup) {
        m_AttributeGroup->Open();
    }
}

void PartyEditUI::OpenMasterOrbGroup() {
    // The window does not open here: the request is given OnSavedForMasterOrb as its callback, and
    // the rest happens there.
    GameSystem::Inst()->EditMng()->Request_BattlePartySetAll(Bind(this, &PartyEditUI::OnSavedForMasterOrb));
}

void PartyEditUI::OnSavedForMasterOrb() {
    // The pages are rebuilt after the request, so they show the parties as they stand then.
    m_MainGroup->Refresh();
    // A screen laid out without the orb window keeps its page open: the parties are saved all the same.
    if (!m_MasterOrbGroup) {
        return;
    }
    m_MainGroup->Close();
    // The orb window works on the page selected now, and gets the callback that brings the main
    // group back. Without that callback the main group would stay closed.
    m_MasterOrbGroup->Open(SelectPartyIndex(), Bind(this, &PartyEditUI::OnCloseMasterOrbGroup));
}

void PartyEditUI::OnCloseMasterOrbGroup() {
    // The orb may have changed in the window, so the panel is brought up to date before the page
    // opens again.
    BattleMainGroup()->UpdateMasterOrb();
    m_MainGroup->Open();
}
