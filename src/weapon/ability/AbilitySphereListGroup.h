// The AbilitySphereListGroup family: the spheres that can go into a released slot.
//   AbilitySphereScrollItemData  an owned sphere, as the list shows it
//   AbilitySphereScrollItem      a cell of the list
//   RemoveSphereScrollItem       the cell in front of the spheres that empties the slot
//   AbilitySphereScrollView      the list, filtered for the slot
//   AbilitySphereListGroup       the panel: the list, the picked sphere's detail, and the decide button
#pragma once

#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/list/ScrollItemIcon.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "weapon/tables/AbilitySpheresDB.h"

class AbilitySphereListGroup;
class AbilitySphereMiniIcon;
class CustomButton;
class Image;
class ItemIcon;
class Text;
class TextField;

class AbilitySphereScrollItemData : public ScrollItemData {
public:
    AbilitySphereScrollItemData(bool isSpSlot, const AbilitySpheresDB_Param& param, int num, int equipedSphereId);

    void SetCurrent(bool flag) { m_IsCurrent = flag; }
    bool IsCurrent() const { return m_IsCurrent; }
    bool IsCantEquip() const { return m_IsCantEquip; }
    int SphereID() const { return m_SphereParam ? m_SphereParam->m_ID : -1; }

    std::optional<AbilitySpheresDB_Param> m_SphereParam;
    /// Owned copies.
    int m_Num = 0;

private:
    bool m_IsCurrent = false;
    bool m_IsCantEquip = false;
};

class AbilitySphereScrollItem : public ScrollItemIcon {
    COMPONENT(AbilitySphereScrollItem, ScrollItemIcon);

public:
    void ApplyData() override;
    /// Redraws the selected mark from the entry.
    void RefreshCurrent();
    void Destroy() override;
    bool IsSelected() const;

private:
    Handle<Node> m_SelectedObj;
    Handle<Node> m_CantEquipObj;
    Handle<AbilitySphereMiniIcon> m_MiniSphereIcon;
    Handle<Text> m_SphereNameText;
    Handle<TextField> m_NumField;
};

class RemoveSphereScrollItem : public ScrollItemIcon {
    COMPONENT(RemoveSphereScrollItem, ScrollItemIcon);

public:
    void SetCurrent(bool flag);
    bool IsSelected() const;
    void SetText(std::string_view text);

private:
    Handle<Node> m_SelectedObj;
    Handle<Text> m_ItemText;
};

class AbilitySphereScrollView : public ScrollViewBase {
    COMPONENT(AbilitySphereScrollView, ScrollViewBase);

public:
    void SetupList();
    void DoFilter();
    void AddRemoveIcon();
    /// -1 marks none.
    void SetCurrentCursor(int sphereId);
    /// Only while the remove cell is shown.
    void SetCurrentRemoveIcon(bool flag);
    bool IsRemoveIconSelected() const;
    bool IsViewRemoveIcon() const { return m_ViewItemStartIdx == 1; }
    const std::vector<Ref<AbilitySphereScrollItemData>>& FilteredDataList() const { return m_FilteredDataList; }
    void OnClickIconCallBack(const Handle<ScrollItemIcon>& itemIcon) override;
    void OnClickRemoveIconCallBack(const Handle<ScrollItemIcon>& itemIcon);
    void Destroy() override;

    /// Takes the tapped sphere's id.
    Event<int> OnClickIcon;
    Event<> OnClickRemoveIcon;

private:
    Handle<AbilitySphereListGroup> m_AbilitySphereListGroup;
    Handle<RemoveSphereScrollItem> m_RemoveIconTemplate;
    Handle<RemoveSphereScrollItem> m_RemoveIcon;
    std::vector<Ref<AbilitySphereScrollItemData>> m_RawDataList;
    std::vector<Ref<AbilitySphereScrollItemData>> m_FilteredDataList;
};

class AbilitySphereListGroup : public UIGroup {
    COMPONENT(AbilitySphereListGroup, UIGroup);

public:
    /// Once, from the board screen's set-up.
    void Setup();
    void SetupParam(bool isSpSlot, int equipSphereId, Callback<int> OnDecideSphere, Callback<> backButtonCallback);
    void OnExecuteFilter();
    void UpdateSphereInfo(int id);
    void ApplyDecideButton(bool flag);
    void OnClickSphereCallBack(int sphereId);
    void OnClickRemoveIconCallback();
    void OnClickDecideButton();
    void OnClickFilterButton();
    void OnClickBackButtonCallBack(bool isCallFromShortCut);
    void OnResponseEquipSphere() { OnClickBackButtonCallBack(false); }
    void Destroy();

    int EquipSphereId() const { return m_EquipSphereId; }
    bool IsSpSlot() const { return m_isSpSlot; }
    int SelectSphereId() const { return m_SelectSphereId; }
    const Handle<AbilitySphereScrollView>& Scroll() const { return m_Scroll; }

private:
    Handle<Text> m_SphereNameText;
    Handle<ItemIcon> m_SphereItemIcon;
    Handle<Text> m_SphereDescriptionText;
    Handle<Text> m_SphereEffectText;
    Handle<AbilitySphereScrollView> m_Scroll;
    Handle<CustomButton> m_FilterButton;
    Handle<Text> m_FilterButtonText;
    Handle<CustomButton> m_DecideButton;
    Handle<Image> m_DecideButtonImage;
    Handle<Text> m_EmptyText;
    int m_EquipSphereId = -1;
    int m_SelectSphereId = -1;
    bool m_isSpSlot = false;
    Callback<int> m_OnDecideSphere;
    Callback<> m_BackButtonCallback;
    Ref<GlobalUI::SceneInfoStack> m_SceneInfo;
    std::optional<Event<bool>> m_SavedBackButtonCallBack;
};
