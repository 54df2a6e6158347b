#pragma once

// The GachaBonusScrollItem family: GachaBonusScrollItemData and GachaBonusScrollItem.

#include "ui/widgets/list/ScrollItemIcon.h"

class TemplateCloner;
class Text;

/// A bonus item of a draw, and how many.
class GachaBonusScrollItemData : public ScrollItemData {
public:
    GachaBonusScrollItemData(int itemID, int num) : m_ItemID(itemID), m_Num(num) {}

    /// Opens the item's detail.
    void OnClickItemCallBack() override;

    int m_ItemID = -1;
    int m_Num = 0;
};

/// The cell of a bonus item: its framed icon and its count.
class GachaBonusScrollItem : public ScrollItemIcon {
    COMPONENT(GachaBonusScrollItem, ScrollItemIcon);

public:
    void ApplyData() override;
    /// Gives back the item's picture.
    void Destroy() override;

private:
    Handle<TemplateCloner> m_ItemIconWithFrameCloner;
    Handle<Text> m_Text;
};
