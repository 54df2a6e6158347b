#pragma once

// The ShopWeaponCreateUI family: ShopWeaponCreateUI, ShopWeaponRecipeItemData and ShopWeaponRecipeItem.

#include "character/CharacterEnums.h"
#include "platform/core/Event.h"
#include "shop/scene/ShopListScreen.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class ColorGroup;
class ScrollViewBase;
class ShopWeaponCreateConfirmGroup;
class TabGroup;
class TemplateCloner;
class Text;

/// The making of weapons: the recipes of one class in tabs, each with the weapon it makes, how many of it are owned
/// and its price. A tapped recipe covers the list with its confirmation.
class ShopWeaponCreateUI : public ShopListScreen {
    COMPONENT(ShopWeaponCreateUI, ShopListScreen);

public:
    void Setup();
    /// The making succeeded: the materials fly into the weapon and its effect plays.
    void StartCreateEffect();
    /// Gives back the effect and the sounds of the confirmation.
    void Destroy() override;
    int RecipeID() const { return m_RecipeID; }
    int CurrentTab() const { return m_CurrentTab; }

    void OnClickRecipe(int recipeID);
    Event<int>& OnClickExecuteButton() { return m_OnClickExecuteButton; }

    /// The class of the tab at that place, Fighter first.
    static eClassType ClassOfTab(int tab);
    /// The recipes, in table order, that make a weapon of that class.
    static std::vector<int> RecipesOfClass(eClassType classType);

private:
    UIBackGroundManager::eBackGroundID Background() const override {
        return UIBackGroundManager::eBackGroundID::Weapon;
    }
    Handle<UIGroup> ConfirmPanel() const override;
    void ApplyTab(int tab);
    void CloseConfirm();
    void OnBackConfirm(bool isCallFromShortCut);

    Handle<TabGroup> m_TabGroup;
    Handle<ScrollViewBase> m_Scroll;
    Handle<ShopWeaponCreateConfirmGroup> m_ConfirmGroup;
    Ref<GlobalUI::SceneInfoStack> m_SceneInfo;
    Event<bool> m_SavedBackButtonCallBack;
    int m_RecipeID = -1;
    int m_CurrentTab = 0;
    Event<int> m_OnClickExecuteButton;
};

/// A recipe's list entry.
class ShopWeaponRecipeItemData : public ScrollItemData {
public:
    explicit ShopWeaponRecipeItemData(int recipeID);

    void OnClickItemCallBack() override { OnClick(m_RecipeID); }
    /// Fewer weapons than the limit, the gold and every material.
    bool CanExecute() const;

    int m_RecipeID = -1;
    int m_Amount = 0;
    int m_WpnID = -1;
    std::string m_WpnName;
    eRare m_Rare{};
    Event<int> OnClick;
};

/// A recipe's cell: tinted while it cannot be made, and tappable either way.
class ShopWeaponRecipeItem : public ScrollItemIcon {
    COMPONENT(ShopWeaponRecipeItem, ScrollItemIcon);

public:
    void ApplyData() override;

private:
    Handle<TemplateCloner> m_WeaponIconCloner;
    Handle<ColorGroup> m_CantExecCG;
    Handle<Text> m_NameText;
    Handle<Text> m_HaveNumText;
    Handle<Text> m_AmountText;
    bool m_CantExec = false;
};
