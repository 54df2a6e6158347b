#pragma once

#include "character/CharacterEnums.h"
#include "menu/MenuScreen.h"
#include "menu/library/LibraryDefine.h"

class ContentTitleLogo;
class ScrollField;
class ScrollViewBase;
class Text;
class TitleListDB;
struct ITitleUIData;

/// A list of works or of words, and a page that explains the selected one.
class MenuLibraryWordUI : public MenuScreen {
    COMPONENT(MenuLibraryWordUI, MenuScreen);

public:
    using eMode = eLibraryPage;

    void Setup(eMode mode);
    void OnClickTitleButtonCallBack(eTitleType title);
    void OnClickWordButtonCallBack(int idx);
    static const TitleListDB& GetTitleListDB();

private:
    void ListWords();
    void ListTitles();
    ITitleUIData& AddEntry(std::string name);

    Handle<Node> m_TitleObj;
    Handle<Node> m_WordObj;
    Handle<ContentTitleLogo> m_TitleLogo;
    Handle<Text> m_WordText;
    Handle<Text> m_DescriptText;
    Handle<Text> m_WordDescriptText;
    /// A highlight frame, for a layout whose cells do not show the selection themselves.
    Handle<ScrollField> m_ScrollField;
    Handle<ScrollViewBase> m_TitleList;
    std::vector<Ref<ITitleUIData>> m_DataList;
    eMode m_Mode = eMode::ContentTitle;
};
