#pragma once

#include "character/CharacterEnums.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class Text;

/// An entry of the lists of works, words and own characters. A screen listens to one of its two events.
struct ITitleUIData : ScrollItemData {
    std::string m_TitleName;
    eTitleType m_Type = eTitleType::None;
    int m_WordIdx = 0;
    bool m_IsSelected = false;
    Event<eTitleType> OnClickTitle;
    Event<int> OnClickWord;

    void OnClickItemCallBack() override;
};

class MenuLibraryTitleItem : public ScrollItemIcon {
    COMPONENT(MenuLibraryTitleItem, ScrollItemIcon);

public:
    void ApplyData() override;

private:
    Handle<Text> m_TitleName;
};
