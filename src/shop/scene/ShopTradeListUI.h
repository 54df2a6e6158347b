#pragma once

// The ShopTradeListUI family: ShopTradeListUI and ShopTradeListItem.

#include "platform/core/Event.h"
#include "shop/TradeData.h"
#include "shop/scene/ShopListScreen.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class AnimUIPlayer;
class CanvasGroup;
class ChestBadge;
class ColorGroup;
class CustomButton;
class ItemIcon;
class ShopItemLabel;
class ShopTradeConfirmGroup;
class ShopTradeNumSelectGroup;
class TabGroup;
class TemplateCloner;
class Text;
class UIGroup;

/// The trades of one list in tabs, each with what it gives, its prices, what is left of it and until when. Above the
/// list, what the player owns of the tab's trade items, five at a time. A tapped trade opens its confirmation and the
/// choice of the number of trades.
class ShopTradeListUI : public ShopListScreen {
    COMPONENT(ShopTradeListUI, ShopListScreen);

public:
    static constexpr float DISPHAVEITEM_DISPSEC = 3.0f;
    /// The ticker's change of alpha per second.
    static constexpr float DISPHAVEITEM_FADESEC = 3.0f;
    static constexpr int DISPHAVEITEM_ROWMAX = 5;

    enum class eDispState { None, In, Idle, Out };
    enum class eButton { None = -1, Chest, Quest };
    enum class eTab { Feature, Summon, Upgrade, LimitBreak, Evolution, Weapon, Etc, Num };

    using TradeList = std::vector<Ref<TradeData>>;

    void Setup(const TradeList& tradeList);
    /// After a trade: the shown tab again with the new list, at the same place.
    void Refresh(const TradeList& tradeList);

    void SetEnableChestButton(bool flag);
    void SetChestBadgeValue(int value);
    void SetEnableQuestButton(bool flag);
    const Ref<TradeData>& GetCurentTradeData() const;
    /// What the chosen trade gives goes to the present box.
    bool isSendToPresentAfterTrade() const;
    /// Closes the confirmation; from a shortcut, the screen's own back handler hears of it too.
    void OnBackConfirmCallBack(bool shortcut);
    eButton SelectButton() const { return m_SelectButton; }
    Handle<Text> GetSelectingSrcName() const;
    /// -1 without the number selection.
    int GetTradeNum() const;

    void OnClickChestButtonCallBack();
    void OnClickQuestButtonCallBack();
    void OnClickRecipeCallBack(const Ref<TradeData>& tradeData);

    Event<int, int, int>& OnClickExecuteTradeButton() { return m_OnClickExecuteTradeButton; }
    Event<>& OnClickChestButton() { return m_OnClickChestButton; }
    Event<>& OnClickQuestButton() { return m_OnClickQuestButton; }

    static eTab GetTabFromTradeData(const TradeData& tradeData);
    /// The ticker's page after `page`, for that many items: back to the first after the last that holds any.
    static int NextHaveItemPage(int page, int itemCount);
    eTab GetTab() const { return m_Tab; }
    const std::vector<eTab>& GetTabList() const { return m_TabList; }
    int GetHaveItemCurrentIdx() const { return m_HaveItemCurrentIdx; }
    const std::vector<int>& GetDispHaveItemIDList() const { return m_DispHaveItemIDList; }

private:
    void UpdateIdle() override { UpdateHaveItemDisp(); }
    Handle<UIGroup> ConfirmPanel() const override;
    void SetupTab();
    void ApplyTab(int tabIndex);
    void ApplyTab(eTab tab);
    void SetupHaveItemDispList(const TradeList& list, eTab tab);
    void ApplyHaveItemDisp(int page);
    void UpdateHaveItemDisp();
    void OnClickMaterialSelectMaterialButton();
    void OnClickExecuteButton();
    void OnClickExecuteButton(int recipeId, int idx);
    void CloseConfirm();

    Handle<TabGroup> m_TabGroup;
    Handle<ScrollViewBase> m_Scroll;
    Handle<ShopTradeConfirmGroup> m_ConfirmGroup;
    Handle<ShopTradeNumSelectGroup> m_TradeNumSelectGroup;
    Handle<CanvasGroup> m_HaveItemCanvasGroup;
    Handle<Node> m_HaveItemParent;
    std::vector<Handle<Node>> m_HaveItems;
    std::vector<Handle<ItemIcon>> m_HaveIcons;
    std::vector<Handle<Text>> m_HaveItemNumText;
    Handle<Text> m_MPText;
    Handle<CustomButton> m_QuestButton;
    Handle<CustomButton> m_ChestButton;
    Handle<ChestBadge> m_ChestBadge;
    Event<bool> m_SavedBackButtonCallBack;
    std::vector<int> m_DispHaveItemIDList;
    bool m_EnableDispHaveMP = false;
    int m_HaveItemCurrentIdx = 0;
    eDispState m_HaveItemDispState = eDispState::None;
    float m_HaveItemDispStateTime = 0.0f;
    std::vector<eTab> m_TabList;
    eTab m_Tab = eTab::Etc;
    TradeList m_TradeList;
    Ref<GlobalUI::SceneInfoStack> m_SceneInfo;
    eButton m_SelectButton = eButton::None;
    Event<int, int, int> m_OnClickExecuteTradeButton;
    Event<> m_OnClickChestButton;
    Event<> m_OnClickQuestButton;
};

/// A trade's list entry.
class ShopTradeListItemData : public ScrollItemData {
public:
    explicit ShopTradeListItemData(Ref<TradeData> tradeData);

    void OnClickItemCallBack() override { OnClick(m_TradeData); }
    const Ref<TradeData>& GetData() const { return m_TradeData; }
    int GetDstID() const { return m_TradeData->m_DstID; }
    ePresentType GetDstType() const { return m_TradeData->m_DstType; }
    int GetLabelID() const { return m_TradeData->m_LabelID; }
    int GetTotalTradeCount() const { return m_TradeData ? m_TradeData->m_TotalTradeCount : -1; }
    /// None without a trade.
    const std::array<TradeSrcData, 2>* GetSrcDatas() const { return m_TradeData ? &m_TradeData->m_SrcDatas : nullptr; }
    ePresentType GetSrcType(int index) const {
        return GetSrcData(index) ? GetSrcData(index)->m_SrcType : ePresentType::None;
    }
    int GetSrcID(int index) const { return GetSrcData(index) ? GetSrcData(index)->m_SrcID : -1; }
    int GetSrcAmount(int index) const { return GetSrcData(index) ? GetSrcData(index)->m_SrcAmount : -1; }
    bool IsAvailable() const { return m_TradeData && m_TradeData->IsAvailable(); }
    int GetLimitCount() const { return m_TradeData ? m_TradeData->m_LimitCount : -1; }
    int RemainNum() const { return m_TradeData ? m_TradeData->RemainNum() : -1; }
    std::optional<TimeSpan> DeadLineSpan() const { return m_TradeData ? m_TradeData->DeadLineSpan() : std::nullopt; }
    int HowManySrcDatas() const { return m_TradeData ? m_TradeData->HowManySrcDatas() : -1; }
    /// None outside the prices.
    const TradeSrcData* GetSrcData(int index) const;
    bool IsActiveSrc(int index) const;
    std::string GetSrcAmountString(int index) const;
    bool IsEnoughSrc(int index) const;

    Ref<TradeData> m_TradeData;
    std::string m_TradeName;
    Event<const Ref<TradeData>&> OnClick;
};

/// A trade's cell.
class ShopTradeListItem : public ScrollItemIcon {
    COMPONENT(ShopTradeListItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void Destroy() override;

private:
    void OnStart() override;

    Handle<TemplateCloner> m_DstVariableIconWithFrameCloner;
    Handle<ShopItemLabel> m_ImgLabel;
    Handle<Text> m_NameText;
    Handle<Text> m_LimitText;
    Handle<Text> m_DeadlineText;
    std::vector<Handle<Node>> m_SrcObj;
    std::vector<Handle<TemplateCloner>> m_SrcVariableIconCloners;
    std::vector<Handle<Text>> m_SrcAmountTexts;
    Handle<Node> m_HaveNumTextObj;
    Handle<Text> m_HaveNumText;
    Handle<ColorGroup> m_CantExecCG;
    bool m_CantExec = false;
    /// The name's size as laid out.
    std::optional<Vector2> m_nameSize;
};
