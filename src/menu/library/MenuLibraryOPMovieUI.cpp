/*
 * Fills a scroll list with the rows of the movie table and reports which one was clicked. A click
 * runs from the item's data through its callback to the screen, which stores the file name before
 * it raises its event, so a listener can read MovieFileName() at once.
 */
#include "menu/library/MenuLibraryOPMovieUI.h"

#include "assets/movie/MovieCanvas.h"
#include "assets/sound/MediaFileInstaller.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/pictures/BannerPictures.h"

FIELDS(MenuLibraryOPMovieUI, m_Scroll);
REQUIRED(MenuLibraryOPMovieUI, m_Scroll);
FIELDS(OPMovieListItem, m_Icon);
REQUIRED(OPMovieListItem, m_Icon);

namespace {

bool OwnsACharacter() {
    return !UserDataManager::Current().UserCharaDatas().empty();
}

} // namespace

void MenuLibraryOPMovieUI::Setup() {
    m_Scroll->Setup();
    for (const MoviePlayListDB_Param& movie : DatabaseManager::Current().GetMoviePlayListDB().m_Params) {
        const auto entry = MakeRef<OPMovieListItemData>();
        entry->m_Param = movie;
        entry->m_OnClickCallback = Bind(this, &MenuLibraryOPMovieUI::OnSelectButtonCallBack);
        m_Scroll->AddItem(entry);
    }
}

void MenuLibraryOPMovieUI::OnSelectButtonCallBack(const std::string& fileName) {
    m_movieFileName = fileName;
    m_OnClickButton();
}

void MenuLibraryOPMovieUI::ChangeStep(eStep step) {
    MenuScreen::ChangeStep(step);
    // Comes after the base class has changed the step, so that a player without a character has no
    // input on this screen once it is idle.
    if (step == eStep::Idle)
        SetEnableInput(OwnsACharacter());
}

void OPMovieListItemData::OnClickItemCallBack() {
    // A row without a file name ignores the click.
    if (!m_Param.m_FileName.empty())
        m_OnClickCallback(m_Param.m_FileName);
}

void OPMovieListItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const MoviePlayListDB_Param& movie = static_cast<const OPMovieListItemData&>(*m_Data).m_Param;
    m_Icon->Apply(movie.m_BannerID);
    // The table holds the name without its extension, so the extension is added for the file
    // check.
    m_Button->SetInteractable(OwnsACharacter() && MediaFileInstaller::IsExist(movie.m_FileName + MovieDefine::EXT_MVF));
}
