#pragma once

// The BuildListWindow family: BuildTopWindow, the window of the build categories; BuildListWindow, the list of
// facilities to build or of the stored ones; TownBuildSelectItem, its cell, and TownBuildSelectItemData, its entry.

#include "town/ui/TownBuildList.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class CustomButton;
class ScrollViewBase;
class Text;
class TextField;
class TownObjectIcon;
class TutorialTarget;

/// Areas, production, buffs or the warehouse.
class BuildTopWindow : public UIGroup {
    COMPONENT(BuildTopWindow, UIGroup);

public:
    enum class eButton { Area, Product, Buff, Have, Cancel };

    void Open() override;
    void Close() override;
    void OnButtonCallBack(int buttonIdx);
    void OnCancelButtonCallBack();
    eButton SelectButton() const { return m_SelectButton; }
    void SetSelectButton(eButton button) { m_SelectButton = button; }

private:
    eButton m_SelectButton = eButton::Cancel;
    Handle<TutorialTarget> m_TutorialTarget;
};

/// One facility of a build list, and what its cell's buttons answer.
class TownBuildSelectItemData : public ScrollItemData {
public:
    int m_ObjID = -1;
    int64_t m_ObjMngID = -1;
    bool m_IsStore = false;
    int m_PlaceNum = 0;
    int m_Cost = 0;
    int m_CostMP = 0;
    int m_BuildLv = 0;
    Event<int> OnClickBuild;
    Event<int64_t> OnClickPlacement;
    Event<int64_t> OnClickSell;
};

/// A facility of the shop with its costs and count, or a stored one with its level and the buttons to place or sell.
class TownBuildSelectItem : public ScrollItemIcon {
    COMPONENT(TownBuildSelectItem, ScrollItemIcon);

public:
    void Apply() { ApplyData(); }
    void ApplyData() override;
    void OnClickBuildCallBack();
    void OnClickPlacementCallBack();
    void OnClickSellCallBack();

private:
    TownBuildSelectItemData* Entry() const;

    Handle<TownObjectIcon> m_Icon;
    Handle<Text> m_HaveNumTextObj;
    Handle<Text> m_NameTextObj;
    Handle<Node> m_BuildObj;
    Handle<CustomButton> m_BuildButton;
    Handle<Node> m_CostGoldObj;
    Handle<Text> m_CostGoldTextObj;
    Handle<Node> m_CostMPObj;
    Handle<Text> m_CostMPTextObj;
    Handle<Node> m_StoreObj;
    Handle<Text> m_textBuildLv;
    Handle<CustomButton> m_PlacementButton;
    Handle<CustomButton> m_SellButton;
    Handle<TutorialTarget> m_TutorialTarget;
};

/// The facilities of one category; it opens the frame after its entries are built.
class BuildListWindow : public UIGroup {
    COMPONENT(BuildListWindow, UIGroup);

public:
    enum class eButton { Build, Placement, Sell, Cancel, Back };

    void Setup();
    using UIGroup::Open;
    void Open(TownBuildList::eCategory category);
    void Open() override { Open(m_Category); }
    void Apply();

    void OnClickBuildCallBack(int objID);
    void OnClickPlacementCallBack(int64_t objMngID);
    void OnClickSellCallBack(int64_t objMngID);
    void OnBackButtonCallBack();
    void OnCancelButtonCallBack();

    eButton SelectButton() const { return m_SelectButton; }
    void SetSelectButton(eButton button) { m_SelectButton = button; }
    int SelectObjID() const { return m_SelectObjID; }
    int64_t SelectObjMngID() const { return m_SelectObjMngID; }
    /// Both ids as the window's answer; −1 for none.
    void SetSelect(int objID, int64_t objMngID) {
        m_SelectObjID = objID;
        m_SelectObjMngID = objMngID;
    }
    bool IsHaveList() const { return m_Category == TownBuildList::eCategory::Have; }
    const TownBuildList& List() const { return m_TownBuildList; }

protected:
    void Update() override;

private:
    void Answer(eButton button, int objID, int64_t objMngID);
    /// In the town's tutorial, once the window stands, the arrow follows the control it points at.
    void KeepTutorialArrowOnTarget();

    eButton m_SelectButton = eButton::Cancel;
    int m_SelectObjID = -1;
    int64_t m_SelectObjMngID = -1;
    Handle<ScrollViewBase> m_Scroll;
    Handle<Text> m_TitleTextObj;
    Handle<Text> m_HeaderText;
    Handle<TextField> m_StockNum;
    TownBuildList::eCategory m_Category = TownBuildList::eCategory::Product;
    TownBuildList m_TownBuildList;
    bool m_IsDonePrepare = true;
};
