#pragma once

// The MenuLibraryOPMovieUI family: MenuLibraryOPMovieUI and OPMovieListItem.

#include "comic/tables/MoviePlayListDB.h"
#include "menu/MenuScreen.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class MovieBanner;

/// The movies that can be watched again.
class MenuLibraryOPMovieUI : public MenuScreen {
    COMPONENT(MenuLibraryOPMovieUI, MenuScreen);

public:
    void Setup();
    void OnSelectButtonCallBack(const std::string& fileName);
    /// The one chosen, without its extension.
    const std::string& MovieFileName() const { return m_movieFileName; }
    Event<>& OnClickButton() { return m_OnClickButton; }

private:
    void ChangeStep(eStep step) override;

    Handle<ScrollViewBase> m_Scroll;
    std::string m_movieFileName;
    Event<> m_OnClickButton;
};

struct OPMovieListItemData : ScrollItemData {
    MoviePlayListDB_Param m_Param;
    Callback<const std::string&> m_OnClickCallback;

    void OnClickItemCallBack() override;
};

/// Locked while its movie is not installed.
class OPMovieListItem : public ScrollItemIcon {
    COMPONENT(OPMovieListItem, ScrollItemIcon);

public:
    void ApplyData() override;

private:
    Handle<MovieBanner> m_Icon;
};
