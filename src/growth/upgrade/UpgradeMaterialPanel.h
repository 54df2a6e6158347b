#pragma once

// The UpgradeMaterialPanel family: CharaEditSceneMaterialPanel, UpgradeMaterialData, UpgradeMaterialIcon,
// UpgradeMaterialList, SelectItemPanel, UpgradeInfoPanel and UpgradeMaterialPanel.

#include "growth/EditDefine.h"
#include "ui/widgets/list/ScrollViewBase.h"

class CustomButton;
class ImageNumbers;
class ItemIconWithFrame;
class NumberSelect;
class TabGroup;
class TemplateCloner;
class Text;
class UpgradeMaterialPanel;
struct ItemListDB_Param;

/// A panel in which the player chooses how many of each material to spend. It decides no rule: its owner does.
class CharaEditSceneMaterialPanel : public Component {
    COMPONENT(CharaEditSceneMaterialPanel, Component);

public:
    virtual int GetSelectButtonIdx() const = 0;
    virtual Handle<CustomButton> GetDecideButton() const = 0;
    virtual void OnClickSelectButton() = 0;
    virtual void OnClickSelectButton(int idx);

    void AddOnMaterialsChanged(Callback<> handler) { OnMaterialsChanged.Add(std::move(handler)); }
    void SetDecideButtonInteractable(bool flag);
    void ExecuteOnMaterialsChanged() { OnMaterialsChanged(); }

    /// Raised after the counts of one frame, or the page, changed.
    Event<> OnMaterialsChanged;
    /// The owner's rule for a count the player set; it stores what it accepts with SetSelectedItemNum.
    Callback<int, int> ReceiveUseItem;
};

/// One material of the list.
class UpgradeMaterialData : public ScrollItemData {
public:
    int m_ItemID = -1;
    std::string m_ItemName;
    /// What the player owned when the list was built or last reset.
    int m_HaveNum = 0;
    int m_UseNum = 0;
    bool m_IsEnableAdd = true;
    /// Outside 1 to 999 it is 999.
    int m_LimitCount = 0;

    int ItemID() const { return m_ItemID; }
    int HaveNum() const { return m_HaveNum; }
    int UseNum() const { return m_UseNum; }
    int LimitCount() const { return m_LimitCount; }
};

/// A cell of the material list: the item, what is left of it, and the count chosen.
class UpgradeMaterialIcon : public ScrollItemIcon {
    COMPONENT(UpgradeMaterialIcon, ScrollItemIcon);

public:
    void ApplyData() override;
    void UpdateDisplay(bool enableCallback);
    /// Hands the new count to the owner and shows what it took.
    void UpdateUI();
    void UpdateEnableIncrease();
    void ForceUpdateNumber(int useNum);
    void OnChangeCurrentNum();
    int GetItemID() const;
    bool IsDirty() const { return m_IsDirty; }
    Handle<NumberSelect> GetNumberSelect() const { return m_NumberSelect; }

private:
    UpgradeMaterialData* Entry() const;
    Handle<UpgradeMaterialPanel> Panel() const;
    void Instantiate();

    Handle<TemplateCloner> m_ItemIconCloner;
    Handle<Text> m_NameTextObj;
    Handle<Text> m_HaveNumTextObj;
    Handle<TemplateCloner> m_NumberSelectCloner;
    Handle<ItemIconWithFrame> m_ItemIcon;
    Handle<NumberSelect> m_NumberSelect;
    Ref<UpgradeMaterialData> m_UpgradeMaterialData;
    bool m_IsDirty = false;
};

/// The materials, a page of them at a time. Count changes are gathered over the frame and handed on late in it.
class UpgradeMaterialList : public ScrollViewBase {
    COMPONENT(UpgradeMaterialList, ScrollViewBase);

public:
    enum class eMode { Chara, Weapon, LimitBreak };
    using Entries = std::vector<Ref<UpgradeMaterialData>>;

    void Setup(eMode mode, Handle<UpgradeMaterialPanel> owner, int64_t charaMngID);
    void Setup() override;
    /// An entry with the master row that it is sorted by.
    struct ItemSortData {
        Ref<UpgradeMaterialData> entry;
        const ItemListDB_Param* itemRow = nullptr;
    };

    Ref<UpgradeMaterialData> CreateMaterialData(int itemID, const std::string& itemName, int limitCount) const;
    ItemSortData CreateItemSortData(const ItemListDB_Param& itemRow, int limitCount) const;
    using ScrollViewBase::AddItem;
    void AddItem(const Ref<UpgradeMaterialData>& entry, int page);
    void ChangePage(int page, bool force);
    void ResetUseNum();
    void UpdateEnableIncrease();
    void ForceUpdateNumber(const EditDefine::ItemCounts& orderList);

    const Handle<UpgradeMaterialPanel>& Owner() const { return m_Owner; }
    int SelectPage() const { return m_SelectPage; }
    void SetSelectPage(int page) { m_SelectPage = page; }
    const Entries& AllItems() const { return m_AllItemDataList; }
    std::vector<Handle<UpgradeMaterialIcon>> VisibleCells() const;

private:
    void LateUpdate() override;
    void Build();

    Handle<UpgradeMaterialPanel> m_Owner;
    std::vector<Entries> m_ItemDataLists;
    Entries m_AllItemDataList;
    int m_SelectPage = 0;
    eMode m_Mode = eMode::Chara;
    int64_t m_CharaMngID = -1;
    int includeSpecifyLength = 6;
};

/// The strip of chosen materials; its slots are the most different items that can be chosen at once.
class SelectItemPanel : public Component {
    COMPONENT(SelectItemPanel, Component);

public:
    /// One slot of the strip.
    class UseItemIconInfo {
    public:
        explicit UseItemIconInfo(Handle<Node> obj);
        void Reset();
        void SetActive(bool flag);
        void ApplyIcon(int itemID, int num);
        void SetActiveItemIcon(bool flag);
        int ID() const { return m_ID; }

    private:
        Handle<Node> m_Obj;
        Handle<ItemIconWithFrame> m_IconComponent;
        Handle<ImageNumbers> m_Number;
        int m_ID = -1;
    };

    void Setup();
    void ResetUseItem();
    void Apply(const EditDefine::ItemCounts& selection);
    void SetActiveSelectItemIcon(bool flag);
    /// -1 before Setup.
    int GetLineupCount() const { return m_UseItemIconInfo.empty() && !m_IsSetup ? -1 : Count(m_UseItemIconInfo); }
    void OnClickIconCallBack(int slotIndex);
    void OnClickIcon0() { OnClickIconCallBack(0); }
    void OnClickIcon1() { OnClickIconCallBack(1); }
    void OnClickIcon2() { OnClickIconCallBack(2); }
    void OnClickIcon3() { OnClickIconCallBack(3); }
    void OnClickIcon4() { OnClickIconCallBack(4); }

private:
    std::vector<Handle<Node>> m_UseItemObjs;
    std::vector<UseItemIconInfo> m_UseItemIconInfo;
    bool m_IsSetup = false;
};

/// The experience and the gold of the choice, and the decide button.
class UpgradeInfoPanel : public Component {
    COMPONENT(UpgradeInfoPanel, Component);

public:
    void Setup() {}
    void Apply(int64_t exp, int gold);
    const Handle<CustomButton>& GetDecideButton() const { return m_DecideButton; }

private:
    Handle<Text> m_ExpText;
    Handle<Text> m_MoneyText;
    Handle<CustomButton> m_DecideButton;
};

/// The choice of materials of one growth: the character's experience items by element, a weapon's experience
/// items, or a character's limit break items.
class UpgradeMaterialPanel : public CharaEditSceneMaterialPanel {
    COMPONENT(UpgradeMaterialPanel, CharaEditSceneMaterialPanel);

public:
    using eMode = UpgradeMaterialList::eMode;
    static constexpr int USE_MATERIAL_MAX = 999;

    void Setup(eMode mode, int64_t charaMngID);
    bool IsEnableIncrease() const { return m_IsEnableIncrease; }
    void SetIsEnableIncrease(bool flag) { m_IsEnableIncrease = flag; }
    /// In the order in which the items were first chosen.
    EditDefine::ItemCounts& GetSelectItem() { return m_SelectItem; }
    void SetSelectedItemNum(int itemID, int num);
    int GetUseItemNum(int itemID) const;
    /// With `isClear` the list is built again from what the player owns now.
    void ResetUseItem(bool isClear);
    void UpdateEnableIncrease();
    /// Shows those counts without changing the choice.
    void ForceUpdateNumber(const EditDefine::ItemCounts& orderList);
    void ApplyUpgradeInfoPanel(int64_t exp, int amount);
    void SetInteractableDecideButton(bool flag);
    void SetActiveSelectItemIcon(bool flag);
    bool IsEmptyLineup() const;
    int GetLineupCount() const { return m_LineupCount; }
    bool CheckEnableIncrease(int itemID) const;
    void CallExecuteOnMaterialsChanged() { ExecuteOnMaterialsChanged(); }
    const Handle<UpgradeMaterialList>& GetScroll() const { return m_Scroll; }

    int GetSelectButtonIdx() const override;
    Handle<CustomButton> GetDecideButton() const override;
    void OnClickSelectButton() override;
    void OnClickSelectButton(int idx) override;

private:
    void OnTabChanged(int idx);

    Handle<SelectItemPanel> m_InfoSelectItem;
    Handle<TabGroup> m_TabGroup;
    Handle<UpgradeMaterialList> m_Scroll;
    Handle<UpgradeInfoPanel> m_InfoPanel;
    bool m_IsEnableIncrease = true;
    int m_LineupCount = -1;
    EditDefine::ItemCounts m_SelectItem;
};
