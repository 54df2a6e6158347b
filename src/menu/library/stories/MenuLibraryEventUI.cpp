/*
 * Steers the story library as a state machine, in which m_CurrentState names the panel that is
 * shown. A step forward or back calls LeavePanel, which closes that panel and sets the next state,
 * and then opens the new panel. Two ways lead to the list of stories, by a library list and its
 * part or by a person, and the stored IDs tell ExecuteBack which of them to retrace. Setup has to
 * come first, since it binds the panels' events and collects the panels that are closed and
 * watched later.
 */
#include "menu/library/stories/MenuLibraryEventUI.h"

#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "gacha/flavor/GachaCharaFlavor.h"
#include "goals/OfferManager.h"
#include "menu/MenuUtility.h"
#include "menu/library/stories/MenuLibrarySingleOrCrossGroup.h"
#include "menu/library/stories/PersonPanels.h"
#include "menu/library/stories/StoryPanels.h"
#include "story/tables/ADVLibraryListDB.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/marks/Badge.h"

ENUM(MenuLibraryEventUI::eCategoryButton, Main, Writer, Event, Chara);
ENUM(MenuLibraryEventUI::ePersonButton, Summon, Single, Cross, Weapon, Offer);
FIELDS(MenuLibraryEventUI, m_MainScenarioButton, m_WriterScenarioButton, m_EventScenarioButton, m_CharaScenarioButton,
       m_CharaScenarioBadge, m_ADVLibGroup, m_ADVPartLibGroup, m_ADVListGroup, m_TitleGroup, m_CharaGroup,
       m_SingleOrCrossGroup, m_SummonGroup, m_FlavorGroup, m_GachaFlavor, m_FlavorSkipButtonObj, m_FlavorUITemplateObj);
REQUIRED(MenuLibraryEventUI, m_MainScenarioButton, m_WriterScenarioButton, m_EventScenarioButton, m_CharaScenarioButton,
         m_CharaScenarioBadge, m_ADVLibGroup, m_ADVPartLibGroup, m_ADVListGroup, m_TitleGroup, m_CharaGroup,
         m_SingleOrCrossGroup, m_SummonGroup, m_FlavorGroup, m_GachaFlavor, m_FlavorSkipButtonObj);
METHODS(MenuLibraryEventUI, OnClickCategoryCallBack, OnClickSingleOrCross, OnClickSkipFlavor);

namespace {

const ADVLibraryListDB_Param& LibraryList(int advLibID) {
    return ADVLibraryListDB_Ext::GetParam(DatabaseManager::Current().GetADVLibraryListDB(), advLibID);
}

} // namespace

void MenuLibraryEventUI::Setup(const Handle<NPCCharaDisplayUI>& npcUI) {
    m_NpcUI = npcUI;
    SetupPanels();
    SetupIntroductions();
    m_SelectADVID = -1;
    // Inactive panels are collected too; ClosePanels and IsAtRest would otherwise miss them.
    m_UIGroups = GetNode()->GetComponentsInChildren<UIGroup>(Inactive::Include);
    SetupCategoryButtons();
}

void MenuLibraryEventUI::SetupPanels() {
    // Finds the list panels by their base class, so a further one is set up without a line here.
    // Its click event still has to be bound below.
    for (const auto& panel : GetNode()->GetComponentsInChildren<MenuLibraryListGroup>(Inactive::Include))
        panel->Setup();
    m_ADVLibGroup->OnClickADVLib += Bind(this, &MenuLibraryEventUI::OnClickADVLibCallBack);
    m_ADVPartLibGroup->OnClickADVLib += Bind(this, &MenuLibraryEventUI::OnClickADVPartLibCallBack);
    m_ADVListGroup->OnClickADV += Bind(this, &MenuLibraryEventUI::OnClickADVCallBack);
    m_TitleGroup->OnClickTitle += Bind(this, &MenuLibraryEventUI::OnClickADVTitleCallBack);
    m_CharaGroup->OnClickNamed += Bind(this, &MenuLibraryEventUI::OnClickNamedCallBack);
    m_SummonGroup->OnClickSummon += Bind(this, &MenuLibraryEventUI::OnClickSummonCallBack);
    m_FlavorGroup->OnClick += Bind(this, &MenuLibraryEventUI::OnClickFlavorCallBack);
}

void MenuLibraryEventUI::SetupCategoryButtons() {
    const auto hasStories = [](eADVLibraryCategory category) {
        return !MenuUtility::GetAvailableADVLibrary(category).empty();
    };
    const UserDataManager& player = UserDataManager::Current();
    m_MainScenarioButton->SetInteractable(hasStories(eADVLibraryCategory::Story));
    // Without stories this button disappears, whereas the main and event buttons stay visible and
    // cannot be pressed.
    m_WriterScenarioButton->GetNode()->SetActive(hasStories(eADVLibraryCategory::Writer));
    m_EventScenarioButton->SetInteractable(hasStories(eADVLibraryCategory::Event));
    m_CharaScenarioButton->SetInteractable(!player.UserCharaDatas().empty());
    m_CharaScenarioBadge->Apply(player.NoticeLibraryCount());
}

// Opens the list that a replayed story belongs to, or else the first panel. A library ID takes
// precedence over a person.
void MenuLibraryEventUI::OpenPanels() {
    const auto replayed = GameSystem::Inst()->GlobalParam()->MenuLibADVParam();
    if (replayed && replayed->m_AdvLibID != -1) {
        m_CurrentState = eState::ADV;
        m_ADVLibID = replayed->m_AdvLibID;
        // Looked up from the library list, so that going back from here takes the same way as
        // after clicks through the panels.
        m_ADVPartLibID = LibraryList(m_ADVLibID).m_Part;
        m_ADVListGroup->Open(MenuUtility::GetAvailableADVList(m_ADVLibID), replayed->m_AdvId);
    } else if (replayed && replayed->m_Named != eCharaNamedType::None) {
        m_CurrentState = eState::ADV;
        m_NamedType = replayed->m_Named;
        OpenPersonStories(replayed->m_CharaADVType, replayed->m_AdvId);
    } else {
        m_CurrentState = eState::Main;
        m_MainGroup->Open();
    }
}

void MenuLibraryEventUI::ClosePanels() {
    for (const Handle<UIGroup>& panel : m_UIGroups) {
        if (panel->IsOpen())
            panel->Close();
    }
}

// Serves as the end of both playing in and playing out: a single panel still in motion holds up
// either.
bool MenuLibraryEventUI::IsAtRest() const {
    return AreAnimsEnded() && std::ranges::none_of(m_UIGroups, &UIGroup::IsPlayingInOut);
}

void MenuLibraryEventUI::Update() {
    UpdateFlavor();
    MenuScreen::Update();
    CheckADVResource();
    CheckComicResource();
}

Handle<UIGroup> MenuLibraryEventUI::CurrentPanel() const {
    switch (m_CurrentState) {
    case eState::Main: return m_MainGroup;
    case eState::ADVPart: return m_ADVPartLibGroup;
    case eState::ADVLib: return m_ADVLibGroup;
    case eState::ADV: return m_ADVListGroup;
    case eState::Title: return m_TitleGroup;
    case eState::Chara: return m_CharaGroup;
    case eState::SingleOrCross: return m_SingleOrCrossGroup;
    case eState::Summon: return m_SummonGroup;
    case eState::FlavorSelect: return m_FlavorGroup;
    // States without a panel here, such as PlayingFlavor, give null, and LeavePanel then only
    // changes the state.
    default: return nullptr;
    }
}

void MenuLibraryEventUI::LeavePanel(eState next) {
    // The panel has to be closed before the state changes, because CurrentPanel goes by
    // m_CurrentState and would otherwise return the next one.
    if (const Handle<UIGroup> panel = CurrentPanel())
        panel->Close();
    m_CurrentState = next;
}

void MenuLibraryEventUI::OnClickCategoryCallBack(eCategoryButton btn) {
    if (btn == eCategoryButton::Main) {
        LeavePanel(eState::ADVPart);
        m_ADVPartLibGroup->Open();
    } else if (btn == eCategoryButton::Writer || btn == eCategoryButton::Event) {
        LeavePanel(eState::ADVLib);
        // Writer and event stories share one panel and differ only in the category passed to it.
        m_ADVLibGroup->Open(btn == eCategoryButton::Writer ? eADVLibraryCategory::Writer : eADVLibraryCategory::Event);
    } else {
        LeavePanel(eState::Title);
        m_TitleGroup->Open();
    }
}

void MenuLibraryEventUI::OnClickADVPartLibCallBack(int part) {
    // No library list is chosen yet, so an ID from an earlier visit is dropped.
    m_ADVLibID = -1;
    m_ADVPartLibID = part;
    m_NamedType = eCharaNamedType::None;
    LeavePanel(eState::ADVLib);
    m_ADVLibGroup->OpenByPart(eADVLibraryCategory::Story, part);
}

void MenuLibraryEventUI::OnClickADVLibCallBack(int advLibID) {
    m_ADVLibID = advLibID;
    // ReturnFromStoryList tests the person first; one left over from an earlier visit would lead
    // back to that person's panel.
    m_NamedType = eCharaNamedType::None;
    LeavePanel(eState::ADV);
    m_ADVListGroup->Open(MenuUtility::GetAvailableADVList(advLibID), -1);
}

void MenuLibraryEventUI::OnClickADVTitleCallBack(eTitleType title) {
    LeavePanel(eState::Chara);
    m_CharaGroup->ListupTitleChara(title);
    m_CharaGroup->Open();
}

void MenuLibraryEventUI::OnClickNamedCallBack(eCharaNamedType named) {
    m_NamedType = named;
    m_ADVLibID = -1;
    OfferManager& offers = *GameSystem::Inst()->OfferMng();
    // The person's panel opens at once if sub offers are already there, and otherwise when the
    // request calls back. The callback takes no arguments, so m_NamedType has to be set before
    // this point.
    if (offers.ExistSubOffer())
        OnResponseOfferGetAll();
    else
        offers.Request_GetAll(Bind(this, &MenuLibraryEventUI::OnResponseOfferGetAll), true);
}

void MenuLibraryEventUI::OnResponseOfferGetAll() {
    LeavePanel(eState::SingleOrCross);
    m_SingleOrCrossGroup->Open(m_NamedType);
}

void MenuLibraryEventUI::OnClickSingleOrCross(ePersonButton btn) {
    const auto openStories = [this](eCharaADVType type) {
        LeavePanel(eState::ADV);
        OpenPersonStories(type, -1);
    };
    switch (btn) {
    case ePersonButton::Summon:
        LeavePanel(eState::Summon);
        m_SummonGroup->Open(m_NamedType);
        break;
    case ePersonButton::Single: openStories(eCharaADVType::Single); break;
    case ePersonButton::Cross: openStories(eCharaADVType::Cross); break;
    case ePersonButton::Weapon: openStories(eCharaADVType::Weapon); break;
    case ePersonButton::Offer: OpenFlavorList(); break;
    // A value that names no button leaves the panel open, as a dead button would: closing it would leave the player
    // before an empty screen with only the back button to go on.
    default: break;
    }
}

void MenuLibraryEventUI::OpenPersonStories(eCharaADVType type, int topADVID) {
    m_CharaADVType = type;
    // A type other than Weapon or Cross gets the single stories. topADVID is the replayed story's
    // ID after a replay and -1 after a click.
    m_ADVListGroup->Open(type == eCharaADVType::Weapon  ? MenuUtility::GetOccurredWeaponAdv(m_NamedType)
                         : type == eCharaADVType::Cross ? MenuUtility::GetAvailableCrossADVList(m_NamedType)
                                                        : MenuUtility::GetAvailableSingleADVList(m_NamedType),
                         topADVID);
}

bool MenuLibraryEventUI::ExecuteBack() {
    switch (m_CurrentState) {
    case eState::Main: return true;
    case eState::ADVPart:
        // Cleared on the way out, so that the writer or event lists opened next are not taken for
        // lists of a part.
        m_ADVPartLibID = -1;
        ReturnToCategories();
        break;
    case eState::ADVLib:
        // With -1 the list was opened straight from a category. With a part stored, say 2, the way
        // leads back to the panel of parts.
        m_ADVPartLibID == -1 ? ReturnToCategories() : OnClickCategoryCallBack(eCategoryButton::Main);
        break;
    case eState::ADV: ReturnFromStoryList(); break;
    case eState::Title: ReturnToCategories(); break;
    case eState::Chara: OnClickCategoryCallBack(eCategoryButton::Chara); break;
    case eState::SingleOrCross:
        // The title is derived from the person instead of remembered, so this also works after a
        // replay, when the title panel was never opened.
        OnClickADVTitleCallBack(
            NamedListDB_Ext::GetTitleType(DatabaseManager::Current().GetNamedListDB(), m_NamedType));
        break;
    case eState::Summon:
        LeavePanel(eState::SingleOrCross);
        m_SingleOrCrossGroup->Open();
        break;
    case eState::PlayingGachaFlavor: InterruptIntroduction(); break;
    case eState::FlavorSelect: CloseFlavorList(); break;
    // Going back has no effect in these states; false keeps the screen open.
    case eState::PlayingFlavor:
    case eState::CheckAdvResource:
    case eState::CheckComicResource: break;
    }
    return false;
}

void MenuLibraryEventUI::ReturnToCategories() {
    LeavePanel(eState::Main);
    m_MainGroup->Open();
}

void MenuLibraryEventUI::ReturnFromStoryList() {
    // A person marks the way by characters; the library ID is not looked at then.
    if (m_NamedType != eCharaNamedType::None) {
        LeavePanel(eState::SingleOrCross);
        m_SingleOrCrossGroup->Open(m_NamedType);
        return;
    }
    LeavePanel(eState::ADVLib);
    // The category is not stored either but read from the library list. With a part the list opens
    // for that part alone, and without one for the whole category.
    const eADVLibraryCategory category = LibraryList(m_ADVLibID).m_Category;
    m_ADVPartLibID == -1 ? m_ADVLibGroup->Open(category) : m_ADVLibGroup->OpenByPart(category, m_ADVPartLibID);
}
