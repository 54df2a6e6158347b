#pragma once

#include "shop/store/gem/GemShopAPI.h"
#include "shop/store/gem/GemShopCommon.h"

class GemShopUI;

/// Lays the gem shop over whichever scene runs: asks for the age if need be, opens the store, and runs the purchases.
class GemShopPlayer : public SingletonComponent<GemShopPlayer> {
    COMPONENT(GemShopPlayer, SingletonComponent<GemShopPlayer>);

public:
    /// Ignored while it is open. `onEnd` runs once the screen is unloaded and the server knows what was shown, also
    /// when the player turns back at the age window.
    void Open(int type = 0, Callback<> onEnd = {}, GemShopCommon::eCategory firstCategory = {});
    bool IsOpen() const { return m_Step != eStep::Hide; }
    /// For the return to the title, which unloads the screen itself.
    void ForceHide();

private:
    enum class eStep {
        Hide,
        LoadWait,
        SetupAndPlayIn,
        SetAge,
        SetAge_Wait,
        SetAge_Cancel,
        InitProducts,
        InitProducts_Wait,
        Main,
        UnloadResourceWait,
        UnloadWait
    };
    /// The screen closes and opens again when a product's sale has ended under the player's eyes.
    enum class eReloadStep { None, Close, Refresh, Open, WaitOpen };

    void Update() override;
    void UpdateLoadWait();
    void SetupUI();
    void AskAge();
    void InitProducts();
    void OnCompleteInitProducts();
    void UpdateMain();
    void UpdateReload();
    void BeginUnload();
    void UpdateUnloadResourceWait();
    void UpdateUnloadWait();
    void OnRequestPurchase(int id);
    void BeginReloadUI(int buttonIndex);
    void BlockInput(bool isBlocked);

    eStep m_Step = eStep::Hide;
    Handle<GemShopUI> m_UI;
    GemShopCommon::eCategory m_FirstCategory{};
    Callback<> m_OnEndCallBack;
    eReloadStep m_ReloadStep = eReloadStep::None;
    bool m_FinishProductSetShown = true;
    GemShopAPI_Purchase m_API_Purchase;
    GemShopAPI_SetShown m_API_SetShown;
};
