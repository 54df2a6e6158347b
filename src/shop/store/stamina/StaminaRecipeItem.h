/*
 * Pairs the data of a stamina choice with the row that displays it; a click goes through the data,
 * which hands its item id to the callback it was given.
 */
#pragma once

#include "ui/widgets/list/ScrollItemIcon.h"

class TemplateCloner;
class Text;

/// One choice of the stamina shop.
class StaminaRecipeItemData : public ScrollItemData {
public:
    StaminaRecipeItemData(int itemID, Callback<int> onClick);
    void OnClickItemCallBack() override { OnClickCallBack(m_ItemID); }

    /// The player can pay for it.
    bool m_Interactable;
    std::string m_Title;
    int m_ItemID;
    std::string m_HaveNumText;
    std::string m_DetailText;
    // StaminaShopUI binds a different handler here for gems than for items, so the row needn't
    // tell them apart on a click.
    Callback<int> OnClickCallBack;
};

class StaminaRecipeItem : public ScrollItemIcon {
    COMPONENT(StaminaRecipeItem, ScrollItemIcon);

public:
    void ApplyData() override;

private:
    Handle<TemplateCloner> m_VariableIconCloner;
    Handle<Text> m_TitleNameText;
    Handle<Text> m_HavenumText;
    Handle<Text> m_DetailText;
    Handle<Node> m_GemNumObj;
};
