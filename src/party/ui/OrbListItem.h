#pragma once

#include "ui/widgets/list/ScrollItemIcon.h"

class OrbIcon;
class Text;

/// An orb of the master orb window's list, with its marks for equipped and selected.
class OrbListItem : public ScrollItemIcon {
    COMPONENT(OrbListItem, ScrollItemIcon);

public:
    class OrbListItemData : public ScrollItemData {
    public:
        void OnClickItemCallBack() override;

        int m_OrbId = -1;
        bool m_IsEquipped = false;
        bool m_IsSelected = false;
        Callback<int> m_OnClick;
    };

    /// "Lv 3/10", or the text for an orb without levels.
    static std::string LevelText(int orbLv, int limitLv);

    void ApplyData() override;

private:
    Handle<OrbIcon> m_OrbIcon;
    Handle<Text> m_OrbNameText;
    Handle<Text> m_OrbLvText;
    Handle<Node> m_IsEquipped;
    Handle<Node> m_IsSelected;
};
