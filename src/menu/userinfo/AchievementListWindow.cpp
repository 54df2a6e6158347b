/*
 * Shows the works in one list and the selected work's titles in another, narrowed by a filter.
 * Opening borrows the header's back button and fills both lists; choosing a work or a filter
 * refills only the titles. Works with new titles are collected as they are opened and reported to
 * the server on the way back, which delays the closing until the response. The borrowed back
 * button is returned when the window has finished closing.
 */
#include "menu/userinfo/AchievementListWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "goals/AchievementManager.h"
#include "menu/userinfo/AchievementInfoWindow.h"
#include "platform/ui/Image.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/select/RadioButton.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/pictures/BannerPictures.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(AchievementListWindow, m_AchvListScroll, m_TitleListScroll, m_RadioButton, m_imgNowAchv, m_AchvInfoWindow,
       m_ChangeAchvWindow);
REQUIRED(AchievementListWindow, m_AchvListScroll, m_TitleListScroll, m_RadioButton, m_imgNowAchv, m_AchvInfoWindow,
         m_ChangeAchvWindow);
FIELDS(AchievementTitleItem, m_Image, m_ImgBackground, m_imgOthers, m_imgNewIcon);
REQUIRED(AchievementTitleItem, m_Image, m_ImgBackground, m_imgOthers, m_imgNewIcon);
FIELDS(AchievementItemIcon, m_imgAchvIcon, m_imgNewIcon, m_imgUnknownIcon);
REQUIRED(AchievementItemIcon, m_imgAchvIcon, m_imgNewIcon, m_imgUnknownIcon);

namespace {

using eFilterType = AchievementDefine::eFilterType;

AchievementManager& Titles() {
    return *GameSystem::Inst()->AchievementMng();
}

GlobalUI& Header() {
    return *GameSystem::Inst()->GetGlobalUI();
}

} // namespace

void TitleItemData::OnClickItemCallBack() {
    ScrollItemData::OnClickItemCallBack();
    // The callback takes an int, so the type is cast here and cast back in SelectedTitleCallback.
    m_OnClick(static_cast<int>(m_type));
}

void AchievementItemData::OnClickItemCallBack() {
    ScrollItemData::OnClickItemCallBack();
    m_OnClick(m_achievementID);
}

void AchievementListWindow::SetupOnce() {
    // The exchange sets the flag and tests its old value in one go, so the lists, labels and
    // callbacks are set up at the first opening only.
    if (std::exchange(m_IsSetup, true)) {
        return;
    }
    m_AchvListScroll->Setup();
    m_TitleListScroll->Setup();
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    // The labels must stand in the order of the filter values, because button and filter are
    // converted by an offset of one: button 0 is filter value 1, and button 2 is filter value 3.
    m_RadioButton->Setup({db.GetTextCommon(eText_CommonDB::AchievementRadioButtonAcquired),
                          db.GetTextCommon(eText_CommonDB::AchievementRadioButtonAll),
                          db.GetTextCommon(eText_CommonDB::AchievementRadioButtonUnacquired)});
    m_RadioButton->OnChangeIndex = Bind(this, &AchievementListWindow::OnChangeRadioButtonIndex);
    m_ChangeAchvWindow->SetAchvChangeCallback(Bind(this, &AchievementListWindow::ChangeAchievementCallback));
}

void AchievementListWindow::Open() {
    SetupOnce();
    // Taken before the window installs its own handler; the other way round, the window would save
    // itself and the former handler would be lost.
    m_SavedBackButtonCallBack = Header().GetBackButtonCallBack();
    Header().SetBackButtonCallBack(Bind(this, &AchievementListWindow::OnClickBackButtonCallBack));
    m_SceneInfo = Header().AddSceneInfoStack(eBackButtonIconType::Back, eSceneInfo::Achievement);
    m_ShownTitleType.clear();
    m_selectedTitleType = eTitleType::None;
    const eFilterType saved = LocalSaveData::Inst()->achvFilterType();
    // None has no button, as it would give index -1, so it is turned into All.
    m_selectedFilterType = saved == eFilterType::None ? eFilterType::All : saved;
    m_imgNowAchv->Apply(UserDataManager::Current().GetUserData()->AchievementID());
    m_RadioButton->SetCurrent(ToInt(m_selectedFilterType) - 1);
    SetData();
    UIGroup::Open();
}

void AchievementListWindow::MarkShown(eTitleType type) {
    // A work without new titles is not collected, nor is one already in the list: opening the same
    // new work twice reports it once. An empty list lets the back button close without a request.
    if (Titles().IsNew(type) && !Contains(m_ShownTitleType, type)) {
        m_ShownTitleType.push_back(type);
    }
}

void AchievementListWindow::SetData() {
    // The work selected at the start is on view without a click, so it has to be marked here.
    MarkShown(m_selectedTitleType);
    m_TitleListScroll->RemoveAllData();
    for (const eTitleType type : Titles().GetTitles()) {
        auto entry = MakeRef<TitleItemData>();
        entry->m_type = type;
        entry->m_isNew = Titles().IsNew(type);
        entry->m_isCurrent = type == m_selectedTitleType;
        entry->m_OnClick = Bind(this, &AchievementListWindow::SelectedTitleCallback);
        m_TitleListScroll->AddItem(entry);
    }
    // Comes last because the titles' new marks are read from the list of works filled just above.
    UpdateAchievementItemList();
}

void AchievementListWindow::UpdateAchievementItemList() {
    m_AchvListScroll->RemoveAllData();
    const bool isWorkNew = isNewFromTitleItemData(m_selectedTitleType);
    for (const Ref<AchievementData>& title : Titles().GetAchievements(m_selectedTitleType, m_selectedFilterType)) {
        auto entry = MakeRef<AchievementItemData>();
        entry->m_achievementID = title->m_ID;
        // Both must be new. Once the work's own mark is cleared, coming back to that work shows
        // its titles without marks, even if their data still says new.
        entry->m_isNew = isWorkNew && title->m_IsNew;
        entry->m_OnClick = Bind(this, &AchievementListWindow::SelectedAchievementCallback);
        m_AchvListScroll->AddItem(entry);
    }
}

bool AchievementListWindow::isNewFromTitleItemData(eTitleType type) const {
    for (const Ref<ScrollItemData>& data : m_TitleListScroll->GetDataList()) {
        const auto& work = static_cast<const TitleItemData&>(*data);
        if (work.m_type == type) {
            return work.m_isNew;
        }
    }
    // A work that is not in the list counts as not new, so none of its titles gets a mark.
    return false;
}

void AchievementListWindow::SelectedTitleCallback(int title) {
    m_selectedTitleType = static_cast<eTitleType>(title);
    MarkShown(m_selectedTitleType);
    for (const Ref<ScrollItemData>& data : m_TitleListScroll->GetDataList()) {
        auto& work = static_cast<TitleItemData&>(*data);
        // Tests the old selection before it is replaced below, so a work keeps its new mark while
        // it is open and loses it when the player moves on. With A selected, choosing B clears A's
        // mark and leaves B's; choosing C then clears B's.
        if (work.m_isCurrent) {
            work.m_isNew = false;
        }
        work.m_isCurrent = work.m_type == m_selectedTitleType;
    }
    for (const Handle<ScrollItemIcon>& cell : m_TitleListScroll->GetItemInstAll()) {
        // A cell without data has nothing for ItemUpdate to read.
        if (cell->GetItemData()) {
            cell.As<AchievementTitleItem>()->ItemUpdate();
        }
    }
    UpdateAchievementItemList();
}

void AchievementListWindow::SelectedAchievementCallback(int id) {
    const Ref<AchievementData> title = Titles().GetAchievementData(id);
    // Only an earned title other than the current one leads to the confirmation. The current
    // title, an unearned one and an unknown id all open the plain description.
    const bool canChoose =
        id != UserDataManager::Current().GetUserData()->AchievementID() && title && title->m_IsEnable;
    if (canChoose) {
        m_ChangeAchvWindow->Setup(id);
        m_ChangeAchvWindow->Open();
    } else {
        m_AchvInfoWindow->Setup(id);
        m_AchvInfoWindow->Open();
    }
}

void AchievementListWindow::OnChangeRadioButtonIndex(int index) {
    // Reverses the offset used in Open: index 1 becomes filter value 2.
    m_selectedFilterType = static_cast<eFilterType>(index + 1);
    UpdateAchievementItemList();
}

void AchievementListWindow::ChangeAchievementCallback(int achvID) {
    // Called after the server's response, so the picture changes only for an accepted request.
    m_imgNowAchv->Apply(achvID);
}

void AchievementListWindow::OnClickBackButtonCallBack(bool /*isCallFromShortCut*/) {
    // With nothing to report the window closes at once. Otherwise it stays open until
    // OnResponceShown does the same closing.
    if (m_ShownTitleType.empty()) {
        Header().CloseSceneInfo();
        Close();
        return;
    }
    Titles().Request_Shown(m_ShownTitleType, Bind(this, &AchievementListWindow::OnResponceShown), true);
}

void AchievementListWindow::OnResponceShown() {
    m_ShownTitleType.clear();
    Header().CloseSceneInfo();
    Close();
}

void AchievementListWindow::Close() {
    LocalSaveData& save = *LocalSaveData::Inst();
    // Writes the save only when the filter differs. A saved None was opened as All, so the first
    // close stores All even if the player touched nothing.
    if (m_selectedFilterType != save.achvFilterType()) {
        save.SetachvFilterType(m_selectedFilterType);
        save.Save();
    }
    UIGroup::Close();
}

void AchievementListWindow::OnFinishFinalize() {
    UIGroup::OnFinishFinalize();
    // Both members are emptied as they are used, so a second call without a new opening restores
    // nothing.
    if (m_SceneInfo) {
        Header().RemoveSceneInfoStack(std::exchange(m_SceneInfo, {}));
    }
    if (m_SavedBackButtonCallBack) {
        // Copied out and put back in the header before it is called. With a shortcut selected, the
        // former handler is then run with true, so that the screen underneath leaves as well.
        const Event<bool> saved = *std::exchange(m_SavedBackButtonCallBack, std::nullopt);
        Header().SetBackButtonCallBack(saved);
        if (Header().IsSelectedShortCut()) {
            saved(true);
        }
    }
}

void AchievementTitleItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    m_titleData = m_Data.As<TitleItemData>();
    // None stands for the titles that belong to no work; they have a mark and no logo to load.
    const bool isOthers = m_titleData->m_type == eTitleType::None;
    m_imgOthers->SetActive(isOthers);
    if (isOthers) {
        m_Image->Destroy();
    } else {
        m_Image->Apply(m_titleData->m_type);
    }
    ItemUpdate();
}

// Refreshes only what a change of selection affects, so SelectedTitleCallback can call it on the
// cells without applying the logos again. It reads m_titleData, which ApplyData must have set.
void AchievementTitleItem::ItemUpdate() {
    const bool isCurrent = m_titleData->m_isCurrent;
    m_ImgBackground->SetColor(isCurrent ? AchievementDefine::SELECTED_COLOR : Color::White());
    // The selected work cannot be clicked again; such a click would count it as left and clear its
    // new mark.
    m_IsEnableClick = !isCurrent;
    if (m_Button) {
        m_Button->SetIsDecided(isCurrent);
    }
    m_imgNewIcon->SetActive(m_titleData->m_isNew);
}

void AchievementItemIcon::ApplyData() {
    ScrollItemIcon::ApplyData();
    m_achvData = m_Data.As<AchievementItemData>();
    const Ref<AchievementData> title = Titles().GetAchievementData(m_achvData->m_achievementID);
    const bool isEarned = title && title->m_IsEnable;
    m_imgUnknownIcon->SetActive(!isEarned);
    if (isEarned) {
        m_imgAchvIcon->Apply(m_achvData->m_achievementID);
    } else {
        m_imgAchvIcon->Destroy();
    }
    // An unknown title shows no new mark, whatever its entry says.
    m_imgNewIcon->SetActive(title && m_achvData->m_isNew);
}
