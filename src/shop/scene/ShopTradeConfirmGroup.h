#pragma once

// The ShopTradeConfirmGroup family: ShopTradeSrc, ShopTradeConfirmGroup, ShopTradeNumController and
// ShopTradeNumSelectGroup.

#include "goals/PresentType.h"
#include "platform/core/Event.h"
#include "platform/core/Property.h"
#include "shop/TradeData.h"
#include "ui/framework/UIGroup.h"

class CharaDetailDisplay;
class CustomButton;
class FixScrollRect;
class ItemDetailDisplay;
class PackageDetailDisplay;
class RangeSelector;
class ShopTradeListUI;
class TemplateCloner;
class Text;
class WeaponInfo;

/// One way to pay for a trade: what, how much of it a trade takes, how much the player has, and its button.
class ShopTradeSrc : public Component {
    COMPONENT(ShopTradeSrc, Component);

public:
    void Setup() {}
    void Apply(ePresentType src, int id, int useNum, bool interactable);
    /// Rewrites the amounts when what the player owns has changed, or always when forced.
    void UpdateDisp(bool forceUpdate);
    /// With "x" and the amount when a trade takes two or more.
    std::string GetName(bool withUseNum) const;
    const Handle<Text>& GetNameText() const { return m_NameText; }
    bool IsUseGem() const {
        return m_SrcPresentType == ePresentType::UnlimitedGem || m_SrcPresentType == ePresentType::LimitedGem;
    }
    PROPERTY(bool, IsEnoughSrc);

private:
    void Update() override { UpdateDisp(false); }

    Handle<TemplateCloner> m_VariableIconWithFrameCloner;
    Handle<Text> m_NameText;
    Handle<Text> m_HaveNum;
    Handle<Text> m_UseNum;
    Handle<CustomButton> m_ExecButton;
    int m_Use = 0;
    int64_t m_Have = 0;
    ePresentType m_SrcPresentType = ePresentType::None;
    int m_SrcID = 0;
    bool m_Interactable = false;
};

/// What a trade gives, how many are left and until when, and one row for each way to pay.
class ShopTradeConfirmGroup : public UIGroup {
    COMPONENT(ShopTradeConfirmGroup, UIGroup);

public:
    /// What choosing a way to pay leads to.
    enum class eExecuteCallbackType { Error, Execute, Decide };
    /// Why the trade cannot be made now.
    enum class eReasonDisable { None, WeaponLimit, MRLPointLimit };

    using UIGroup::Open;
    void Setup();
    void Open(const Ref<TradeData>& tradeData);
    void Apply(const Ref<TradeData>& tradeData);
    void Refresh() { Apply(m_TradeData); }
    const Ref<TradeData>& GetCurrentTradeData() const { return m_TradeData; }
    int GetSelectIdx() const { return m_SelectIdx; }
    void SetExecuteCallbackType(eExecuteCallbackType type) { m_ExecuteCallbackType = type; }
    eReasonDisable GetReasonTrade() const { return m_ReasonTrade; }
    /// Empty outside the rows.
    Handle<Text> GetSrcName(int index) const;
    Handle<Text> GetSelectingSrcName() const { return GetSrcName(m_SelectIdx); }
    Handle<ShopTradeSrc> GetSrc(int index) const;
    /// The target of each row's button, with its index.
    void OnClickExecuteButtonCallBack(int idx);

    Event<int, int>& OnClickExecute() { return m_OnClickExecute; }
    Event<>& OnClickMaterialButton() { return m_OnClickMaterialButton; }

private:
    Handle<ItemDetailDisplay> m_ItemDetailDisp;
    Handle<CharaDetailDisplay> m_CharaDetailDisp;
    Handle<PackageDetailDisplay> m_PackageDetailDisp;
    Handle<WeaponInfo> m_WeaponInfo;
    std::vector<Handle<ShopTradeSrc>> m_Srcs;
    Handle<Text> m_LimitText;
    Handle<Text> m_DeadLineText;
    Handle<Text> m_WeaponHaveNumText;
    Handle<Text> m_ItemHaveNumText;
    std::vector<Handle<FixScrollRect>> m_DetailScrolls;
    Ref<TradeData> m_TradeData;
    eExecuteCallbackType m_ExecuteCallbackType = eExecuteCallbackType::Execute;
    int m_SelectIdx = 0;
    eReasonDisable m_ReasonTrade = eReasonDisable::None;
    Event<int, int> m_OnClickExecute;
    Event<> m_OnClickMaterialButton;
};

/// How many times to trade: from 1 to what the player can afford, store and still trade.
class ShopTradeNumController : public Component {
    COMPONENT(ShopTradeNumController, Component);

public:
    void Setup();
    void Apply(const TradeData& tradeData, int srcIndex);
    /// -1 without a selector.
    int GetTradeNum() const;
    /// Limited by the price of that source (none for an index outside the prices), the trades left and the most
    /// in one request, and the room for what it gives. May be 0 or below.
    static int HowManyTimesCanYouTrade(const TradeData& tradeData, int srcIndex);

private:
    Handle<TemplateCloner> m_NumberSelectCloner;
    Handle<RangeSelector> m_NumberSelect;
};

/// The number of trades to make with the chosen way to pay, the totals, and the last question.
class ShopTradeNumSelectGroup : public UIGroup {
    COMPONENT(ShopTradeNumSelectGroup, UIGroup);

public:
    void SetParent(Handle<ShopTradeListUI> parent) { m_Parent = std::move(parent); }
    void Setup();
    void Apply(const Ref<TradeData>& tradeData, int index);
    /// -1 without a controller.
    int GetNum() const;
    /// The target of the panel's trade button.
    void OnClickExecute();
    void OnConfirmExec(int btn);
    Event<>& evOnClickExecute() { return m_evOnClickExecute; }

private:
    void Update() override;

    Handle<ItemDetailDisplay> m_ItemDetailDisp;
    Handle<CharaDetailDisplay> m_CharaDetailDisp;
    Handle<WeaponInfo> m_WeaponInfo;
    Handle<ShopTradeSrc> m_Src;
    Handle<Text> m_WeaponHaveNumText;
    Handle<Text> m_ItemHaveNumText;
    Handle<Text> m_SrcHaveNumSrc;
    Handle<Text> m_SelectingNumText;
    Handle<ShopTradeNumController> m_TradeNumController;
    Handle<ShopTradeListUI> m_Parent;
    Event<> m_evOnClickExecute;
    ePresentType m_FixedDstType = ePresentType::None;
    int m_FixedDstID = -1;
    int m_FixedDstAmount = 1;
    Ref<TradeData> m_TradeData;
    int m_index = 0;
};
