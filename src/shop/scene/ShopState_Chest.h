/*
 * Holds a shop state driven by three separate step values: one for the visit from request to
 * unload, one for the draw sequence and one for the chest reset. The draw and reset sequences both
 * begin by closing the UI and finish by opening it again. The draw, progress and reset callbacks
 * each receive a result code and a message.
 */
#pragma once

#include "shop/scene/ShopState.h"

class ShopChestUI;
namespace ChestDefine {
// An enum class declared without a base type has int underneath, so it can be passed by value with
// this declaration alone. The full definition must keep int as well, or the two declarations
// conflict.
enum class eReturnChestDraw;
enum class eReturnChestGetProgress;
enum class eReturnChestReset;
} // namespace ChestDefine

/// One event's chest, beside the trade guide: the draws, the box check and the move to the next box, then the chest's
/// trade list, the trade top or the event's quests.
class ShopState_Chest : public ShopState {
public:
    enum class eChestErrorCode { None, TradeList };
    enum class eStep {
        None = -1,
        First,
        Request_Wait,
        CheckExist,
        LoadStart,
        LoadWait,
        PlayIn,
        Main,
        UnloadChildSceneWait
    };
    // The chest opening is loaded, played and unloaded between closing and reopening the UI, with
    // the result and the reload after it.
    enum class eEffectStep {
        None,
        StartCloseUI,
        WaitCloseUI,
        LoadWaitOpenChest,
        PlayOpenChest,
        WaitOpenChest,
        UnloadWaitOpenChest,
        StartResult,
        WaitResult,
        WaitWindow,
        StartReload,
        WaitReload,
        StartOpenUI,
        WaitOpenUI,
        Finish
    };
    enum class eChestResetStep {
        None,
        StartCloseUI,
        WaitCloseUI,
        ChestReset,
        WaitReload,
        StartOpenUI,
        WaitOpenUI,
        Finish
    };

    using ShopState::ShopState;

    int GetStateID() const override { return ShopMain::STATE_SHOP_CHEST; }
    void OnStateEnter() override { m_Step = eStep::First; }
    void OnDispose() override { m_UI = nullptr; }
    int OnStateUpdate() override;
    // The shortcut flag is ignored. The trade list is set as the destination before the closing
    // begins.
    void OnClickBackButton(bool /*isCallFromShortCut*/) override {
        SetTransitTradeList();
        GoToMenuEnd();
    }

    bool SetupAndPlayUI();
    /// True once the draw sequence has finished.
    bool ExecOpenChestEffect();
    bool ExecChestReset();
    void PlayInNpc();
    void SetTransitTradeList();
    void GoToMenuEnd();
    void GoToMenuEndWithError();
    void OnClickButtonCallBack();

    void ChestDrawCallback(ChestDefine::eReturnChestDraw result, int toPresentCount, const std::string& message);
    void ChestGetStepCallback(ChestDefine::eReturnChestGetProgress result, const std::string& message);
    void ChestResetCallback(ChestDefine::eReturnChestReset result, const std::string& message);

private:
    void PlayOpenChestEffect(int toPresentCount);
    void PlayChestReset();
    void UpdateMain();
    /// The header, the guide and the screen have gone out.
    bool IsClosedUI() const;
    bool IsOpenedUI() const;
    void StartCloseUI();
    void StartOpenUI();

    eChestErrorCode m_ChestErrorCode = eChestErrorCode::None;
    eStep m_Step = eStep::None;
    eEffectStep m_EffectStep = eEffectStep::None;
    eChestResetStep m_ChestResetStep = eChestResetStep::None;
    bool m_PlayingOpenChestEffect = false;
    bool m_PlayingChestReset = false;
    int m_ToPresentCount = 0;
    int m_ChestID = -1;
    eChildSceneID m_ChildSceneID = eChildSceneID::ShopChestUI;
    Handle<ShopChestUI> m_UI;
};
