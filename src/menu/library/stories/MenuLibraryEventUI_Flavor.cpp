/*
 * Plays a person's lines within the story library: a card's introduction through m_GachaFlavor, or
 * an offer's lines through m_FlavorController. Both runs go the same way: LeavePanel is given the
 * playing state, the player starts and ClearStage takes the guide and the global UI away. The end
 * callback then sets the list's state, reopens that list and calls RestoreStage.
 * SetupIntroductions has to run before the first introduction, since it subscribes that end
 * callback.
 */
#include "menu/library/stories/MenuLibraryEventUI.h"

#include "character/tables/NamedListDB.h"
#include "character/tables/TitleListDB.h"
#include "comic/flavor/FlavorController.h"
#include "data/master/DatabaseManager.h"
#include "gacha/flavor/GachaCharaFlavor.h"
#include "menu/library/LibraryDefine.h"
#include "menu/library/stories/MenuLibrarySingleOrCrossGroup.h"
#include "menu/library/stories/PersonPanels.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/UIBackGroundHandler.h"
#include "ui/widgets/guide/NPCCharaDisplayUI.h"

namespace {

constexpr auto BACKGROUND_LAYER = UIBackGroundManager::eBackGroundOrderID::Low;

UIBackGroundManager& Backgrounds() {
    return *GameSystem::Inst()->BackGroundManager();
}

} // namespace

void MenuLibraryEventUI::SetupIntroductions() {
    m_GachaFlavor->GetNode()->SetActive(false);
    m_FlavorSkipButtonObj->SetActive(false);
    m_GachaFlavor->OnEnd() += Bind(this, &MenuLibraryEventUI::OnCloseGachaFlavor);
}

void MenuLibraryEventUI::OnClickSummonCallBack(int charaID) {
    LeavePanel(eState::PlayingGachaFlavor);
    m_GachaFlavor->GetNode()->SetActive(true);
    m_FlavorSkipButtonObj->SetActive(true);
    m_GachaFlavor->SetCharaIDs({charaID});
    m_GachaFlavor->Open();
    ClearStage();
}

void MenuLibraryEventUI::OnClickSkipFlavor() {
    m_GachaFlavor->GoNext();
}

// Leaves an introduction before its end and goes back to the list of cards.
void MenuLibraryEventUI::InterruptIntroduction() {
    m_GachaFlavor->Close();
    m_CurrentState = eState::Summon;
    m_SummonGroup->Open();
}

void MenuLibraryEventUI::OnCloseGachaFlavor() {
    m_CurrentState = eState::Summon;
    // Open without a person shows the list with the entries it already has; only the overload that
    // takes a person rebuilds them.
    m_SummonGroup->Open();
    m_FlavorSkipButtonObj->SetActive(false);
    RestoreStage();
}

void MenuLibraryEventUI::OpenFlavorList() {
    LeavePanel(eState::FlavorSelect);
    m_FlavorGroup->Open(m_NamedType);
    const DatabaseManager& db = DatabaseManager::Current();
    const eTitleType work = NamedListDB_Ext::GetTitleType(db.GetNamedListDB(), m_NamedType);
    const std::string& scenery = TitleListDB_Ext::GetParam(db.GetTitleListDB(), work).m_BGName;
    // A work without a background name keeps the background that is already showing.
    if (!scenery.empty())
        Backgrounds().Change(BACKGROUND_LAYER, UIBackGroundManager::eBGResourceType::ADVBackGround, scenery, true);
}

void MenuLibraryEventUI::CloseFlavorList() {
    LeavePanel(eState::SingleOrCross);
    m_SingleOrCrossGroup->Open();
    // Puts the menu's background back in the same layer, whether or not OpenFlavorList had changed
    // it.
    Backgrounds().Change(BACKGROUND_LAYER, UIBackGroundManager::eBackGroundID::Menu, true);
}

void MenuLibraryEventUI::OnClickFlavorCallBack(eFlavorConditionType conditionType, int conditionId) {
    LeavePanel(eState::PlayingFlavor);
    // Made at the first play and kept for later ones, so UpdateFlavor finds it empty until then.
    if (!m_FlavorController)
        m_FlavorController = MakeRef<FlavorController>();
    m_FlavorController->Play(conditionType, conditionId, Bind(this, &MenuLibraryEventUI::OnFinishFlavor),
                             m_FlavorUITemplateObj, nullptr);
    m_FlavorController->SetLoadedCallback(Bind(this, &MenuLibraryEventUI::OnLoadedFlavor));
    ClearStage();
}

void MenuLibraryEventUI::UpdateFlavor() {
    if (m_FlavorController)
        m_FlavorController->Update();
}

void MenuLibraryEventUI::OnLoadedFlavor() {
    if (const Handle<UIBackGroundHandler> background = Backgrounds().GetHandler(BACKGROUND_LAYER))
        background->ApplySprite();
}

void MenuLibraryEventUI::OnFinishFlavor() {
    m_CurrentState = eState::FlavorSelect;
    m_FlavorGroup->Open();
    RestoreStage();
}

// Counterpart of RestoreStage: each start of a playback here calls this one, and each end callback
// calls the other, so guide and global UI leave and return together.
void MenuLibraryEventUI::ClearStage() {
    m_NpcUI->PlayOut();
    GameSystem::Inst()->GetGlobalUI()->CloseKeepCallBack();
}

void MenuLibraryEventUI::RestoreStage() {
    m_NpcUI->PlayInNpc(LIBRARY_GUIDE);
    GameSystem::Inst()->GetGlobalUI()->OpenKeepCallBack();
}
