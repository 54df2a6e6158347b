#pragma once

#include "goals/PresentType.h"
#include "ui/framework/UIGroup.h"

class ItemDetailDisplay;

/// The window under the root object that tells what an item or a currency is.
class ItemDetailWindow : public UIGroup {
    COMPONENT(ItemDetailWindow, UIGroup);

public:
    /// With the number that the player has.
    void OpenItem(int itemID);
    void OpenGold();
    void OpenMP();
    void OpenGem();
    /// Any other kind than those above opens nothing.
    void OpenPresent(ePresentType presentType, int id);

private:
    void OpenPanel(bool showsHaveNum);

    Handle<ItemDetailDisplay> m_Detail;
    Handle<Node> m_objHaveNum;
    Handle<Text> m_HaveNumText;
};
