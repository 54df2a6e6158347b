#pragma once

// The GachaSelectionScrollView family: GachaSelectionScrollItemData, GachaSelectionScrollItem and
// GachaSelectionScrollView.

#include "ui/widgets/list/ScrollViewBase.h"

class ColorGroup;
class TemplateCloner;

/// A character of a selection lottery.
class GachaSelectionScrollItemData : public ScrollItemData {
public:
    GachaSelectionScrollItemData(int charaID, Callback<int> onClick, Callback<int> onHold, bool possession)
        : m_CharaID(charaID), m_Possession(possession), m_OnClick(std::move(onClick)), m_OnHold(std::move(onHold)) {}

    bool IsCurrent() const { return m_IsCurrent; }
    void SetCurrent(bool current) { m_IsCurrent = current; }

    int m_CharaID = -1;
    /// The player owns it or a character of its evolution line.
    bool m_Possession = false;
    Callback<int> m_OnClick;
    Callback<int> m_OnHold;

private:
    bool m_IsCurrent = false;
};

/// A cell of the selection list: the character's icon, the owned mark and the cursor of the current choice.
class GachaSelectionScrollItem : public ScrollItemIcon {
    COMPONENT(GachaSelectionScrollItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void RefreshCurrent();
    void OnClick();
    void OnHold();

private:
    Handle<TemplateCloner> m_IconCloner;
    Handle<ColorGroup> m_ColorGroup;
    Handle<Node> m_PossessionObj;
    Handle<Node> m_CurrentCursor;
};

/// The characters that a selection lottery lets the player choose from.
class GachaSelectionScrollView : public ScrollViewBase {
    COMPONENT(GachaSelectionScrollView, ScrollViewBase);

public:
    void SetCurrentCursor(int charaId);
};
