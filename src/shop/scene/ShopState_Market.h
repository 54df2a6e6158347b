#pragma once

#include "shop/scene/ShopState.h"
#include "shop/store/StoreManager.h"

class GemShopAPI_Exchange;
class GemShopAPI_Purchase;
class GemShopAPI_SetShown;
class ShopMarketUI;

/// The exchange market: the store's products made ready, bought and exchanged through the gem shop's sequences, and
/// on the way out the new products the player has seen are reported, whichever way the player leaves.
class ShopState_Market : public ShopState {
public:
    using ShopState::ShopState;
    ~ShopState_Market() override;

    int GetStateID() const override { return ShopMain::STATE_SHOP_MARKET; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    void OnDispose() override { m_UI = nullptr; }
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    // The screen's calls.
    void Purchase(int id);
    void Exchange(int64_t exchangeShopId, int buyAmount);
    void AddShownList(const StoreManager::Products& list);

private:
    enum class eStep {
        None = -1,
        First,
        InitProducts,
        InitProducts_Wait,
        LoadStart,
        LoadWait,
        PlayIn,
        Main,
        UnloadResourceWait,
        SetShownWait,
        UnloadChildScene,
        UnloadChildSceneWait
    };
    enum class eReloadStep { None, Close, Refresh, Open, WaitOpen, End };

    void ChangeStep(eStep step) { m_Step = step; }
    bool SetupAndPlayUI();
    /// True once the screen is back.
    bool ExecReloadUI();
    void GoToMenuEnd();
    void RefreshUI();
    void OpenScrollList(const std::string& title, const std::string& message, const std::string& subMessage);
    void BeginReloadUI(int button);
    void OnCompleteInitProducts() { ChangeStep(eStep::LoadStart); }
    void OnCompleteSetShownFlow() { m_FinishProductSetShown = true; }
    void BlockInput(bool isBlocked);

    eChildSceneID m_ChildSceneID = eChildSceneID::MarketUI;
    eStep m_Step = eStep::None;
    bool m_FinishProductSetShown = true;
    eReloadStep m_ReloadStep = eReloadStep::None;
    bool m_IsReloadUI = false;
    Handle<ShopMarketUI> m_UI;
    Ref<GemShopAPI_Purchase> m_API_Purchase;
    Ref<GemShopAPI_SetShown> m_API_SetShown;
    Ref<GemShopAPI_Exchange> m_API_Exchange;
};
