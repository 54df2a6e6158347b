#pragma once

// The ShopTradeTopUI family: ShopTradeTopUI and TradeTopLimitTradeItem.

#include "platform/core/Event.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class ADVLibraryIcon;
class AnimUIPlayer;
class CustomButton;
class FixScrollRect;
class Image;
class Sprite;
class Text;
class UIGroup;

/// The trade area's menu: ordinary trades, the limited trades of each open event, or the sale of items. It shows one
/// level of its category tree at a time and ends with the choice made, which its state hands on to the next screen.
class ShopTradeTopUI : public MenuUIBase {
    COMPONENT(ShopTradeTopUI, MenuUIBase);

public:
    enum class eMainButton { None = -1, Trade, Limit, Sale, Chest };
    enum class eStep { Hide, BGLoad, In, Idle, GroupOut, Out, End };

    /// A choice of the trade area: its main category and the integers chosen below it, in the order chosen.
    class ShopTradeTopUISelectData {
    public:
        virtual ~ShopTradeTopUISelectData() = default;

        void OnClickMainButton(eMainButton mainButton) { m_MainButton = mainButton; }
        eMainButton GetClickedMainButton() const { return m_MainButton; }
        /// Creates the parameter list when it is missing; true when a list exists.
        bool AcquireParameterList();
        void PushParameter(int parameter);
        int HowManyParameters() const;
        /// -1 outside the list.
        int GetParameter(int cursor) const;

    private:
        /// The main category chosen.
        eMainButton m_MainButton = eMainButton::Trade;
        /// Limit: the trade group id, when one group was chosen; Chest: the chest id. None until first used.
        std::optional<std::vector<int>> m_Parameter;
    };

    /// Straight to one limited trade group's list.
    class TransitLimitTradeData : public ShopTradeTopUISelectData {
    public:
        explicit TransitLimitTradeData(int groupId);
    };

    /// Straight to one chest.
    class TransitChestData : public ShopTradeTopUISelectData {
    public:
        explicit TransitChestData(int chestId);
    };

    class ButtonInfoBase {
    public:
        /// The kind of a button's parameter.
        enum class eGenType { Error, Parent, MainButton, Int };
    };
    using eGenType = ButtonInfoBase::eGenType;

    /// One of the screen's lists: the fixed one of the main buttons, or the list that is filled with the groups.
    class ScrollWrapper {
    public:
        virtual ~ScrollWrapper() = default;
        virtual Handle<Component> GetScroll() const = 0;
        virtual void RemoveAll() = 0;
        virtual void AddItem(const Ref<ScrollItemData>& item) = 0;
        void SetActive(bool active);
        void Open() { SetActive(true); }
        void Close() { SetActive(false); }
    };
    class FixScrollRectWrapper : public ScrollWrapper {
    public:
        void Setup(Handle<FixScrollRect> scroll) { m_Scroll = std::move(scroll); }
        Handle<Component> GetScroll() const override;
        /// Its buttons are in the layout.
        void RemoveAll() override {}
        void AddItem(const Ref<ScrollItemData>& /*item*/) override {}

    private:
        Handle<FixScrollRect> m_Scroll;
    };
    class ScrollViewBaseWrapper : public ScrollWrapper {
    public:
        void Setup(Handle<ScrollViewBase> scroll) { m_Scroll = std::move(scroll); }
        Handle<Component> GetScroll() const override;
        void RemoveAll() override;
        void AddItem(const Ref<ScrollItemData>& item) override;

    private:
        Handle<ScrollViewBase> m_Scroll;
    };

    class TradeTopCategoryDataControllerBase;

    /// The children of one node, and the list that shows them.
    class TradeTopCategoryChildrenDataControllerBase {
    public:
        /// A list whose entries are made from its nodes each time it opens; otherwise its buttons are in the layout.
        TradeTopCategoryChildrenDataControllerBase(eGenType genType, Ref<ScrollWrapper> scroll,
                                                   std::vector<Ref<TradeTopCategoryDataControllerBase>> controllers,
                                                   Callback<int> childrenAction = {}, bool isVariable = false);

        eGenType GetGenType() const { return m_GenType; }
        int HowManyControllers() const { return Count(m_Controllers); }
        const std::vector<Ref<TradeTopCategoryDataControllerBase>>& GetControllers() const { return m_Controllers; }
        /// None outside 0 .. count-1.
        TradeTopCategoryDataControllerBase* GetControllerFromIndex(int index) const;
        /// The first node with that parameter; -1 when none has it.
        int ParameterToIndex(int parameter) const;
        TradeTopCategoryDataControllerBase* GetControllerFromParameter(int parameter) const {
            return GetControllerFromIndex(ParameterToIndex(parameter));
        }
        void Scroll_Open();
        void Scroll_Close();
        /// The list entry of a group button.
        Ref<ScrollItemData> IndexToScrollItemDataType(int index) const;

    private:
        eGenType m_GenType;
        Ref<ScrollWrapper> m_Scroll;
        std::vector<Ref<TradeTopCategoryDataControllerBase>> m_Controllers;
        /// What a group button calls, with its group id.
        Callback<int> m_ChildrenAction;
        bool m_IsVariable;
    };
    using TradeTopCategoryChildrenDataController = TradeTopCategoryChildrenDataControllerBase;

    /// A node of the category tree: the root, a main category, or the group of a limited trade. Its kind says what
    /// its button carries; a node with a list of children remembers which of them was chosen. One class with a kind
    /// serves where a family of generic node classes would give the same answers.
    class TradeTopCategoryDataControllerBase {
    public:
        TradeTopCategoryDataControllerBase(eGenType genType, int parameter, TradeTopCategoryDataControllerBase* parent)
            : m_GenType(genType), m_Parameter(parameter), m_Parent(parent) {}

        eGenType GetGenType() const { return m_GenType; }
        /// The button's parameter for the kinds MainButton and Int; 0 otherwise.
        int GetParameter() const;
        TradeTopCategoryDataControllerBase* GetParent() const { return m_Parent; }
        /// None when there is no list or it is empty.
        TradeTopCategoryChildrenDataControllerBase* GetChildren() const;
        /// -1 without children.
        int HowManyChildren() const;
        TradeTopCategoryDataControllerBase* GetChild(int cursor) const;
        void SetChildren(Ref<TradeTopCategoryChildrenDataControllerBase> children) { m_Children = std::move(children); }
        void OpenCategory();
        void CloseCategory();

        int ParameterToIndex(int parameter) const;
        void OnSelectChildren(int parameter) { m_SelectIndex = ParameterToIndex(parameter); }
        TradeTopCategoryDataControllerBase* GetSelectedChildren() const { return GetChild(m_SelectIndex); }
        int GetSelectIndex() const { return m_SelectIndex; }
        void SetSelectIndex(int index) { m_SelectIndex = index; }

    private:
        eGenType m_GenType;
        int m_Parameter;
        TradeTopCategoryDataControllerBase* m_Parent;
        Ref<TradeTopCategoryChildrenDataControllerBase> m_Children;
        int m_SelectIndex = -1;
    };

    /// The root of the tree: Trade, Limit with one child per open group of limited trades, and Sale.
    class TradeTopCategoryDataControllerRoot : public TradeTopCategoryDataControllerBase {
    public:
        TradeTopCategoryDataControllerRoot() : TradeTopCategoryDataControllerBase(eGenType::Parent, 0, nullptr) {}
        void Setup(Ref<ScrollWrapper> scroll, Ref<ScrollWrapper> limitTradeScroll,
                   Callback<int> limitTradeChildrenAction);
    };

    /// A group button's list entry.
    class TradeTopLimitTradeItemData : public ScrollItemData {
    public:
        TradeTopLimitTradeItemData(int eventType, Callback<int> callback);
        void OnClickItemCallBack() override { OnClick(m_EventType); }

        /// The trade group id.
        int m_EventType;
        Event<int> OnClick;
    };

    void Setup(bool existLimitTrade, Ref<ShopTradeTopUISelectData> selectData);
    void PlayIn() override { ChangeStep(eStep::BGLoad); }
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }

    /// None when there is no choice yet.
    eMainButton SelectButton() const { return m_SelectData ? m_SelectData->GetClickedMainButton() : eMainButton::None; }
    const Ref<ShopTradeTopUISelectData>& GetTradeTopUISelectData() const { return m_SelectData; }
    /// The target of the three main buttons.
    void OnClickMainButtonCallBack(int btn) { OnClickMainButtonCallBack(static_cast<eMainButton>(btn)); }
    void OnClickMainButtonCallBack(eMainButton parameter);
    /// The target of the group buttons.
    void OnClickStandardButton(int parameter);
    /// Up one level, or out at the top.
    void OnClickBackButton();
    static int eMainButtonToInteger(eMainButton mainButton) { return static_cast<int>(mainButton); }
    Event<>& OnClickMainButton() { return m_OnClickMainButton; }

    eStep GetStep() const { return m_Step; }
    const TradeTopCategoryDataControllerBase* CurrentCategory() const { return m_CurrentButtonInfo; }

private:
    void Update() override;
    void ChangeStep(eStep step);
    void OnClickButtonCallBackInternal(eGenType clickType, int parameter);

    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_MainGroup;
    Handle<FixScrollRect> m_TopScroll;
    Handle<ScrollViewBase> m_LimitTradeScroll;
    Handle<CustomButton> m_LimitButton;
    Ref<TradeTopCategoryDataControllerRoot> m_ButtonInfoParent;
    eStep m_Step = eStep::Hide;
    Ref<ShopTradeTopUISelectData> m_SelectData;
    TradeTopCategoryDataControllerBase* m_CurrentButtonInfo = nullptr;
    TradeTopCategoryDataControllerBase* m_NextCategoryDataController = nullptr;
    Event<> m_OnClickMainButton;
};

/// The cell of a limited-trade group: the event's picture and the time left.
class TradeTopLimitTradeItem : public ScrollItemIcon {
    COMPONENT(TradeTopLimitTradeItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void Destroy() override;

private:
    Handle<ADVLibraryIcon> m_Icon;
    /// Shown for the group -1, which has no event.
    Ref<Sprite> m_StorySprite;
    Handle<Text> m_SpanText;
};
