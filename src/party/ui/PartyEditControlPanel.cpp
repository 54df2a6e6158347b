/*
 * Shows, hides and refreshes the controls around the battle party pages according to the screen's
 * mode. Setup stores the main group and picks the parts for the mode, and the confirmation mode
 * goes on to SetupConfirm, which reads the selected quest, the player's seen stories and the local
 * save. After that, OnChangePage follows the page selected in the main group and passes its index
 * to the buttons and the orb panel. Because the main group is the source of the current party,
 * Setup has to run before OnChangePage.
 */
#include "party/ui/PartyEditControlPanel.h"

#include "data/player/UserAdvData.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "growth/EditUtility.h"
#include "party/ui/MasterOrbPanel.h"
#include "party/ui/PartyEditMainGroup.h"
#include "party/ui/PartyPages.h"
#include "party/ui/QuestStartButtonPanel.h"
#include "party/view/PartyControllers.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestRecords.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/select/ToggleSwitch.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/details/ItemDropExtDisplay.h"
#include "ui/widgets/marks/ElementIconList.h"

ENUM(PartyEditControlPanel::eMode, Edit, Quest, Confirm);
FIELDS(PartyEditControlPanel, m_EventBonusObj, m_ElementObj, m_EnemyTypeObj, m_MasterOrbPanelObj, m_ResetObj,
       m_DetailObj, m_RecommendObj, m_ToggleObj, m_DecideButtonObj, m_StartButtonObj, m_DropDisp,
       m_EnemyTypeElementList, m_OrbPanel, m_ResetButton, m_ADVSkipToggle, m_DecideButton, m_StartButtonPanel);
METHODS(PartyEditControlPanel, OnADVSkipToggleCallBack);

// The main group's scroll must already have its parties: in Confirm mode this call reaches
// ApplyEventBonus, which asks for the selected page at once.
void PartyEditControlPanel::Setup(eMode mode, const Handle<PartyEditMainGroup>& mainGroup) {
    m_MainGroup = mainGroup;
    const bool edit = mode == eMode::Edit;
    const bool quest = mode == eMode::Quest;
    const bool confirm = mode == eMode::Confirm;
    OptionalPart::Show(m_EventBonusObj, confirm);
    OptionalPart::Show(m_ElementObj, edit);
    OptionalPart::Show(m_EnemyTypeObj, quest);
    OptionalPart::Show(m_MasterOrbPanelObj, true);
    // Reset and recommendation change the party, so they go away together on the confirmation,
    // while the detail and the orb panel stay in each mode. Quest, for example, ends up with enemy
    // types, orb, reset, detail, recommendation and the decide button.
    OptionalPart::Show(m_ResetObj, !confirm);
    OptionalPart::Show(m_DetailObj, true);
    OptionalPart::Show(m_RecommendObj, !confirm);
    OptionalPart::Show(m_ToggleObj, confirm);
    OptionalPart::Show(m_DecideButtonObj, quest);
    OptionalPart::Show(m_StartButtonObj, confirm);
    if (m_OrbPanel) {
        m_OrbPanel->Setup();
    }
    if (quest && m_EnemyTypeElementList) {
        m_EnemyTypeElementList->ApplyNowSelectedQuest();
    }
    if (confirm) {
        SetupConfirm();
    }
}

void PartyEditControlPanel::SetupConfirm() {
    ApplyEventBonus();
    if (m_ADVSkipToggle) {
        // The skip can be chosen once a story of this quest has been seen. Otherwise the toggle is
        // locked and the saved choice is not applied to it.
        const bool seen = HasSeenStoryOfSelectedQuest();
        m_ADVSkipToggle->SetInteractable(seen);
        if (seen) {
            m_ADVSkipToggle->SetDecided(LocalSaveData::Inst()->ADVSkipOnBattle());
        }
    }
    if (m_StartButtonPanel) {
        m_StartButtonPanel->Apply(GameSystem::Inst()->QuestMng()->GetSelectQuest().QuestID());
    }
}

bool PartyEditControlPanel::HasSeenStoryOfSelectedQuest() {
    const QuestManager& quests = *GameSystem::Inst()->QuestMng();
    const Ref<QuestData> quest = quests.GetQuestData(quests.GetSelectQuest().QuestID());
    if (!quest) {
        return false;
    }
    const UserAdvData& seen = *UserDataManager::Current().GetUserAdvData();
    // The quest names up to three stories, and -1 marks one it does not have. A single seen story
    // is enough: with -1, 120 and -1 the answer depends on story 120 alone, and with three times
    // -1 it is false.
    for (const int advID :
         {quest->m_Param.m_AdvID_Prev, quest->m_Param.m_AdvID_After, quest->m_Param.m_AdvID_AfterBranch}) {
        if (advID != -1 && seen.IsOccurredAdv(advID)) {
            return true;
        }
    }
    return false;
}

void PartyEditControlPanel::ApplyEventBonus() {
    if (!m_DropDisp) {
        return;
    }
    const auto page = m_MainGroup ? m_MainGroup->GetSelectedPartyData() : nullptr;
    // A missing main group, page or party gives an empty table, which takes the same path as a
    // party without a bonus: the display is hidden and cleared, so no earlier party's bonus stays
    // in it.
    const DropExtTable table = page && page->m_Party ? page->m_Party->GetPartyEventQuestDropExtTable() : DropExtTable();
    OptionalPart::Show(m_DropDisp, !table.empty());
    if (table.empty()) {
        m_DropDisp->Clear();
    } else {
        m_DropDisp->SetFromDropExtTable(table);
    }
}

// Availability is asked anew for the page's index, so a party that cannot be used blocks the
// decide button and an already empty one blocks reset. The orb panel gets the same index, which
// keeps it on the party that is in view.
void PartyEditControlPanel::OnChangePage() {
    const int partyIndex = m_MainGroup->SelectPartyIndex();
    if (m_DecideButton) {
        m_DecideButton->SetInteractable(EditUtility::IsAvailableParty(partyIndex));
    }
    if (m_ResetButton) {
        m_ResetButton->SetInteractable(!EditUtility::IsEmptyBattleParty(partyIndex));
    }
    if (m_OrbPanel) {
        m_OrbPanel->SetTargetPartyIndex(partyIndex);
    }
}

void PartyEditControlPanel::OnADVSkipToggleCallBack() {
    LocalSaveData::Inst()->SetADVSkipOnBattle(m_ADVSkipToggle->IsOn());
    // The choice is written at once, unlike the selected party's index, which PartyEditMainGroup
    // only sets in memory.
    LocalSaveData::Inst()->Save();
}

void PartyEditControlPanel::UpdateUseStamina() {
    if (m_StartButtonPanel) {
        m_StartButtonPanel->UpdateUseStamina();
        m_StartButtonPanel->UpdateCostText();
    }
}

int64_t PartyEditControlPanel::GetCurrentMasterOrbManagedId() const {
    // A layout without the orb panel answers -1.
    return m_OrbPanel ? m_OrbPanel->GetCurrentMasterOrbManagedID() : -1;
}

void PartyEditControlPanel::UpdateMasterOrb() {
    if (m_OrbPanel) {
        m_OrbPanel->ApplyTargetPartyData();
    }
}
