/*
 * Shows the current screen's title and the back button in the header. SetInfo clears the old
 * title, then either requests a picture, which Update puts on the image once it has loaded, or
 * writes the screen's name as text. A new title or button icon goes through Replay, which hides
 * and reopens the group, and Open sets up the button on the way. CloseChange closes the group in
 * order to reopen it: m_IsChange stays set until OnFinishFinalize opens it again, unless Close or
 * Hide cancels that first.
 */
#include "ui/framework/overlays/header/GlobalSceneInfoWindow.h"

#include "assets/sprites/SpriteManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/SceneInfoListDB.h"
#include "platform/assets/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomButtonGroup.h"

FIELDS(GlobalSceneInfoWindow, m_BackButton, m_BackButtonBG, m_BackButtonObjs, m_SceneTitle, m_SceneTitleText,
       m_SceneTitlePlate);

namespace {

// A screen without an entry here gets its name from the master table as text.
const std::map<eSceneInfo, const char*> ScenetitleResourceNames{
    {eSceneInfo::CharaList, "SceneTitle_Member"},
    {eSceneInfo::CharaDetail, "SceneTitle_CharaDetail"},
    {eSceneInfo::Menu, "SceneTitle_Home"},
    {eSceneInfo::Library, "SceneTitle_Library"},
    {eSceneInfo::LibraryTitle, "SceneTitle_LibraryTitle"},
    {eSceneInfo::LibraryWord, "SceneTitle_LibraryWord"},
    {eSceneInfo::LibraryADV, "SceneTitle_LibraryADV"},
    {eSceneInfo::Option, "SceneTitle_Option"},
    {eSceneInfo::CharacterDictionary, "SceneTitle_CharacterDictionary"},
    {eSceneInfo::ViewChange, "SceneTitle_ViewChange"},
    {eSceneInfo::LibraryOPMovie, "SceneTitle_LibraryOPMovie"},
};

constexpr std::string_view TITLE_FOLDER = "texture/scenetitle";

} // namespace

void GlobalSceneInfoWindow::Open() {
    // Before the group opens, so that it appears with the right button.
    ChangeInfo();
    UIGroup::Open();
}

void GlobalSceneInfoWindow::Close() {
    UIGroup::Close();
    // Drops a reopening that CloseChange has left pending.
    m_IsChange = false;
}

void GlobalSceneInfoWindow::Hide() {
    UIGroup::Hide();
    m_IsChange = false;
}

void GlobalSceneInfoWindow::CloseChange() {
    UIGroup::Close();
    m_IsChange = true;
}

void GlobalSceneInfoWindow::SetInteractable(bool flag) {
    GetCustomButtonGroup()->SetInteractable(flag);
}

void GlobalSceneInfoWindow::ChangeInfo() {
    for (int i = 0; i < Count(m_BackButtonObjs); ++i) {
        // The icon type is the index into m_BackButtonObjs, so the two must keep the same order,
        // and at most one object is on.
        m_BackButtonObjs[i]->SetActive(i == ToInt(m_BackButtonIconType));
    }
    const bool hasButton = m_BackButtonIconType != eBackButtonIconType::None;
    m_BackButtonBG->SetActive(hasButton);
    m_BackButton->SetEnabled(hasButton);
}

void GlobalSceneInfoWindow::SetBackButtonIconType(eBackButtonIconType iconType) {
    // The same icon again does not restart the opening. A new one reaches the objects through
    // Replay and Open.
    if (std::exchange(m_BackButtonIconType, iconType) != iconType) {
        Replay();
    }
}

// Called from SetInfo and from Update. The first call starts the read, and m_TitlesRead keeps it
// from being started again.
void GlobalSceneInfoWindow::ReadTitlesAhead() {
    // A built-in picture loads at once, in the frame that asks for it: read ahead from the header's setting up at the
    // launch, a new screen's title costs that frame no read of the disk. The titles are few and small.
    if (!m_TitlesRead) {
        m_TitlesRead = Resources::PrefetchAll(TITLE_FOLDER);
    }
    // Hands over what the worker has read, also while the header is hidden and not updated.
    m_TitlesRead->IsDone();
}

void GlobalSceneInfoWindow::SetInfo(eSceneInfo sceneInfo) {
    ReadTitlesAhead();
    // Stored before anything else, because ShowTitleText reads m_CurrentSceneInfo. The same screen
    // again keeps its title and is just opened.
    if (std::exchange(m_CurrentSceneInfo, sceneInfo) == sceneInfo) {
        Open();
        return;
    }
    ClearTitle();
    // Without a screen the title is gone, but the group is neither hidden nor replayed, so the
    // back button stays as it was.
    if (sceneInfo == eSceneInfo::None) {
        return;
    }
    m_SceneTitlePlate->SetActive(true);
    if (const auto picture = ScenetitleResourceNames.find(sceneInfo); picture != ScenetitleResourceNames.end()) {
        m_Handler = GameSystem::Inst()->SpriteMng()->LoadAsyncSceneTitle(picture->second);
    } else {
        ShowTitleText();
    }
    Replay();
}

void GlobalSceneInfoWindow::ClearTitle() {
    m_SceneTitle->SetSprite(nullptr);
    m_SceneTitle->SetEnabled(false);
    m_SceneTitleText->SetText("");
    m_SceneTitlePlate->SetActive(false);
    // Emptied along with the image, so that Update cannot put the old screen's picture back.
    GameSystem::Inst()->SpriteMng()->Unload(std::exchange(m_Handler, {}));
}

void GlobalSceneInfoWindow::ShowTitleText() {
    const SceneInfoListDB& places = GameSystem::Inst()->DbMng()->GetSceneInfoListDB();
    m_SceneTitleText->SetText(SceneInfoListDB_Ext::GetParam(places, m_CurrentSceneInfo).m_SceneName);
}

void GlobalSceneInfoWindow::Replay() {
    // While a reopening is pending, Hide would cancel it. It is left to run, and its Open picks up
    // the new button, while the title is already set.
    if (!m_IsChange) {
        Hide();
        Open();
    }
}

void GlobalSceneInfoWindow::Update() {
    UIGroup::Update();
    ReadTitlesAhead();
    // A disabled image means that the picture is still to be placed, so this runs once for each
    // picture requested.
    if (!m_SceneTitle->IsEnabled() && m_Handler && m_Handler->IsAvailable()) {
        m_SceneTitle->SetSprite(m_Handler->Obj());
        m_SceneTitle->SetEnabled(true);
    }
}

void GlobalSceneInfoWindow::OnFinishFinalize() {
    UIGroup::OnFinishFinalize();
    // Cleared here because Open leaves the flag alone. Otherwise the next plain finish would open
    // the group again.
    if (std::exchange(m_IsChange, false)) {
        Open();
    }
}
