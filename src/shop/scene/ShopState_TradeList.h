#pragma once

#include "shop/TradeData.h"
#include "shop/scene/ShopState.h"

class ShopTradeListUI;
namespace ItemTradeResponseTypes {
struct Trade;
}

/// The trades of the normal list or of one event's group, and the trade requests. Back returns to the trade top with
/// the list's own choice, so that an event's list leads back to the events.
class ShopState_TradeList : public ShopState {
public:
    static constexpr float NPC_OFFSETX = -140.0f;

    using ShopState::ShopState;

    int GetStateID() const override { return ShopMain::STATE_SHOP_TRADE_LIST; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    void OnDispose() override { m_UI = nullptr; }
    int OnStateUpdate() override;
    void OnClickBackButton(bool /*isCallFromShortCut*/) override { GoToMenuEnd(); }

    void GoToMenuEnd();
    void OnClickExecuteTradeButtonCallBack(int recipeID, int idx, int amount);
    void OnClickExecuteTradeButtonCallBack(int recipeID, int idx) {
        OnClickExecuteTradeButtonCallBack(recipeID, idx, 1);
    }
    void OnResponse_Trade(const Ref<CorvelwwwParam>& request, const Ref<ItemTradeResponseTypes::Trade>& record);
    void CloseConfirm(int button);
    void OnClickChestButtonCallBack();
    void OnClickQuestButtonCallBack();
    void OnClickButton() {}

private:
    enum class eStep {
        None = -1,
        First,
        Request_Wait,
        CheckExistRecipe,
        LoadStart,
        LoadWait,
        PlayIn,
        Main,
        UnloadChildSceneWait
    };

    void ChangeStep(eStep step) { m_Step = step; }
    int UpdateCheckExistRecipe();
    void UpdatePlayIn();
    void UpdateMain();
    int UpdateUnloadWait();
    std::vector<Ref<TradeData>> FilterList() const;

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::ShopTradeListUI;
    Handle<ShopTradeListUI> m_UI;
    /// Handed back when the state ends.
    Ref<ShopMainBase::SelectData> m_SceneData;
    /// -1 for every group.
    int m_TradeGroupId = -1;
    std::vector<Ref<TradeData>> m_TradeDataList;
    int m_EventType = -1;
    int m_ChestID = -1;
};
