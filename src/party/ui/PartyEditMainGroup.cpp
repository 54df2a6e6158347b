/*
 * Joins the party scroll to the screen that owns it and puts the battle parties' own features on
 * top. The base class hands the scroll a parties controller, binds its events to the owner and
 * answers questions about the selected party and member from the scroll. The derived class chooses
 * the start page, translates the screen's mode for the scroll and the control panel, and builds
 * controllers that include the supporter's slot. Changes to the player's parties reach the pages
 * through Refresh, which asks GetPartyCtrl for a new controller. Setup has to come first, since it
 * gives the scroll its parties.
 */
#include "party/ui/PartyEditMainGroup.h"

#include "data/player/UserDataManager.h"
#include "data/player/UserPartyData.h"
#include "data/save/LocalSaveData.h"
#include "party/EditManager.h"
#include "party/EditRecommendParty.h"
#include "party/ui/PartyEditControlPanel.h"
#include "party/ui/PartyEditPartyNamePanel.h"
#include "party/ui/PartyPages.h"
#include "party/ui/PartyScroll.h"
#include "party/view/PartiesControllers.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/widgets/filter/FilterSortArgs.h"
#include "ui/widgets/filter/UISettings.h"

FIELDS(PartyEditMainGroupBase, m_Scroll, m_PartyNamePanel);
REQUIRED(PartyEditMainGroupBase, m_Scroll);
FIELDS(PartyEditMainGroup, m_ControlPanel);

bool PartyEditMainGroupBase::IsGameAvailable() {
    const auto game = GameSystem::Inst();
    return game && game->IsAvailable();
}

void PartyEditMainGroupBase::Setup(eMode mode, const Handle<PartyEditUIBase>& ownerUI, int startPartyIndex,
                                   const Ref<EquipWeaponPartiesController>& parties) {
    m_Mode = mode;
    m_OwnerUI = ownerUI;
    m_Parties = parties;
    m_Scroll->Setup(parties);
    m_Scroll->SetSelectPartyIdx(startPartyIndex, true, true);
    // Setup may run again on the same group. The exchange returns the old flag while setting it,
    // so the handlers are added on the first run only; adding them again would make one click
    // reach the owner twice. The first owner therefore stays the bound one, even if a later call
    // passes another.
    if (!std::exchange(m_AddScrollCallback, true)) {
        m_Scroll->OnChangePage() += Bind(ownerUI.Get(), &PartyEditUIBase::OnChangePage);
        m_Scroll->OnClickChara() += Bind(ownerUI.Get(), &PartyEditUIBase::OnClickCharaCallBack);
        m_Scroll->OnHoldChara() += Bind(ownerUI.Get(), &PartyEditUIBase::OnHoldCharaCallBack);
        m_Scroll->OnClickWeapon() += Bind(ownerUI.Get(), &PartyEditUIBase::OnClickWeaponCallBack);
    }
    if (m_PartyNamePanel) {
        m_PartyNamePanel->Setup();
    }
}

void PartyEditMainGroupBase::Destroy() {
    // A drag still in progress is let go before the scroll it belongs to is torn down.
    m_Scroll->ForceReleaseDrag();
    m_Scroll->Destroy();
}

int PartyEditMainGroupBase::SelectPartyIndex() const {
    return m_Scroll->SelectPartyIdx();
}

int64_t PartyEditMainGroupBase::SelectPartyMngID() const {
    return m_Scroll->SelectPartyMngID();
}

Ref<EquipWeaponPartyMemberController> PartyEditMainGroupBase::SelectPartyChara() const {
    return m_Scroll ? m_Scroll->SelectPartyChara() : nullptr;
}

// Gives -1 when no member is selected, as SelectCharaMngID does, so callers must check before
// using it as an index.
int PartyEditMainGroupBase::SelectCharaIndex() const {
    const auto member = SelectPartyChara();
    return member ? member->GetPartySlotIndex() : -1;
}

int64_t PartyEditMainGroupBase::SelectCharaMngID() const {
    const auto member = SelectPartyChara();
    return member ? member->GetCharaMngId() : -1;
}

Ref<PartyPanelData> PartyEditMainGroupBase::GetPartyData(int index) const {
    return m_Scroll->GetPartyData(index);
}

Ref<PartyPanelData> PartyEditMainGroupBase::GetSelectedPartyData() const {
    return m_Scroll->SelectParty();
}

std::string PartyEditMainGroupBase::GetSelectedPartyName() const {
    return m_Scroll->PartyName();
}

std::string PartyEditMainGroupBase::GetPartyName(int partyIndex) const {
    return m_Scroll->GetPartyName(partyIndex);
}

void PartyEditMainGroupBase::SetPartyName(const std::string& name) {
    m_Scroll->SetPartyName(name);
}

int PartyEditMainGroupBase::HowManyChildPanelAllChildren() const {
    return m_Scroll->HowManyChildPanelAllChildren();
}

void PartyEditMainGroupBase::Refresh() {
    // The controller is replaced, not updated, and m_Parties keeps the one that the scroll now
    // shows.
    m_Parties = GetPartyCtrl();
    m_Scroll->Refresh(m_Parties);
}

void PartyEditMainGroupBase::SetOpenNameChangeButtonInteractive(bool interactive) {
    if (m_PartyNamePanel) {
        m_PartyNamePanel->SetTouchInteractive(interactive);
    }
}

void PartyEditMainGroupBase::ForceReleaseDrag() {
    m_Scroll->ForceReleaseDrag();
}

void PartyEditMainGroup::Setup(eMode mode, const Handle<PartyEditUIBase>& ownerUI, int startPartyIndex,
                               const Ref<EquipWeaponPartiesController>& parties) {
    // Without a running game nothing is set up, not even the base part.
    if (!IsGameAvailable()) {
        return;
    }
    // A negative index asks for the page used last. With 3 saved, -1 opens page 3; with -1 saved
    // as well, the lower bound of 0 opens the first page.
    if (startPartyIndex < 0) {
        startPartyIndex = std::max(LocalSaveData::Inst()->SelectedPartyIndex(), 0);
    }
    // A caller that has built its own controller, as the quest confirmation does for its
    // supporter, keeps it; otherwise one is made from the current wrapper.
    PartyEditMainGroupBase::Setup(mode, ownerUI, startPartyIndex, parties ? parties : GetPartyCtrl());
    // The last confirmation is for looking at the party, so the page signal and the rename button
    // are both off there.
    m_Scroll->SetPageSignalActive(mode != eMode::QuestStart);
    SetOpenNameChangeButtonInteractive(mode != eMode::QuestStart);
    PartyEditControlPanel::eMode panelMode{};
    PartyScroll::eMode scrollMode{};
    switch (mode) {
    case eMode::Edit:
        panelMode = PartyEditControlPanel::eMode::Edit;
        scrollMode = PartyScroll::eMode::Edit;
        break;
    case eMode::Quest:
        panelMode = PartyEditControlPanel::eMode::Quest;
        scrollMode = PartyScroll::eMode::Quest;
        break;
    case eMode::QuestStart:
        panelMode = PartyEditControlPanel::eMode::Confirm;
        scrollMode = PartyScroll::eMode::QuestStart;
        break;
    default: return;
    }
    // This follows the base Setup because the panel may read the selected page straight away, and
    // that needs a filled scroll.
    m_ControlPanel->Setup(panelMode, this);
    m_Scroll->SetEditMode(scrollMode);
}

Ref<EquipWeaponPartiesController> PartyEditMainGroup::GetPartyCtrl() {
    // Until someone supplies a supporter, the extra slot shows as locked. The wrapper is kept, so
    // later refreshes show the same thing in that slot.
    if (!m_SupportCharaDataWrapper) {
        m_SupportCharaDataWrapper = MakeRef<CharacterDataLocked>();
    }
    return MakeRef<EquipWeaponManagedBattlePartiesController>()->SetupEx(m_SupportCharaDataWrapper);
}

void PartyEditMainGroup::OnChangePage() {
    if (m_ControlPanel) {
        m_ControlPanel->OnChangePage();
    }
}

void PartyEditMainGroup::OpenRecommendedOrganizationButton() {
    // Nothing changes when the filter opens; the party is filled when the filter calls
    // ExecuteRecommended back.
    const auto arg = MakeRef<FilterUIArg>(UISettings::eUsingType_Filter::Recommend,
                                          Bind(this, &PartyEditMainGroup::ExecuteRecommended));
    GameSystem::Inst()->OverlayUIMng()->Open(eOverlaySceneID::Filter, arg);
}

void PartyEditMainGroup::ExecuteRecommended() {
    using enum UISettings::eFilterCategory;
    const UISettings& settings = *GameSystem::Inst()->GetUISettings();
    const auto flags = [&](UISettings::eFilterCategory category) {
        // The filter's choices are read from the shared UI settings, one set of flags for each
        // category, under the Recommend use, so the same use must be passed here as when the
        // filter was opened.
        return settings.GetFilterFlagsWithAll(UISettings::eUsingType_Filter::Recommend, category);
    };
    // This object has to outlive the loop below, as the proposal is held by reference and may
    // point into it.
    EditRecommendParty recommend;
    const auto& proposal =
        recommend.Recommend(flags(Class), flags(RareChara), flags(Element), flags(Title), flags(StatusPriority));

    const int partyIndex = SelectPartyIndex();
    // Only in memory: the file is written when the screen ends.
    LocalSaveData::Inst()->SetSelectedPartyIndex(partyIndex);
    const auto& parties = UserDataManager::Current().UserBattlePartyDatas();
    // An index outside the player's parties ends here, before any slot is touched.
    if (!HasIndex(parties, partyIndex)) {
        return;
    }
    const Ref<UserBattlePartyData> party = parties[partyIndex];
    EditManager& edits = *GameSystem::Inst()->EditMng();
    // The whole party is replaced, not just topped up. A proposal of three members fills slots 0
    // to 2 and empties the slots from 3 on, so no former member stays beside the new ones.
    for (int slot = 0; slot < UserBattlePartyData::SLOT_NUM; ++slot) {
        if (HasIndex(proposal, slot)) {
            edits.AssignPartyMember(party, slot, proposal[slot].m_CharaMngId);
            party->SetWeaponAt(slot, proposal[slot].m_WeaponMngId);
        } else {
            edits.RemovePartyMember(party, slot);
        }
    }
    // The pages still show the controller made before the edit, so a new one is needed for the new
    // members to appear.
    Refresh();
}

void PartyEditMainGroup::UpdateUseStamina() {
    m_ControlPanel->UpdateUseStamina();
}

int64_t PartyEditMainGroup::GetCurrentMasterOrbManagedId() const {
    return m_ControlPanel->GetCurrentMasterOrbManagedId();
}

void PartyEditMainGroup::UpdateMasterOrb() {
    m_ControlPanel->UpdateMasterOrb();
}
