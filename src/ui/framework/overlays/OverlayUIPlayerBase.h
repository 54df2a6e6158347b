#pragma once

#include "system/scene/SceneDefine.h"
#include "ui/framework/MenuUIBase.h"

/// Base of what an overlay is opened with.
class OverlayUIArgBase {
public:
    virtual ~OverlayUIArgBase() = default;
};

/// Loads a screen on top of whatever is running, lends it the header's back button, and unloads it when it has ended.
class OverlayUIPlayerBase : public Tracked {
public:
    /// UnloadWait lasts only while the screen's end is being handled: it ends in None in the same step.
    enum class eLoadStep { None, Load, LoadWait, Setup, Loaded, UnloadWait };

    virtual ~OverlayUIPlayerBase() = default;

    virtual bool IsOpen() const { return m_OverlayStep != eLoadStep::None; }
    bool IsLoading() const {
        return IsOpen() && m_OverlayStep != eLoadStep::Loaded && m_OverlayStep != eLoadStep::UnloadWait;
    }
    virtual eChildSceneID GetUISceneID() const = 0;
    /// Empty until the screen has been found.
    template <class T>
    Handle<T> GetUI() const {
        return m_UI.As<T>();
    }
    /// `onClose` runs when the back button ends it, and `onEnd` when it has played out.
    virtual void Open(Ref<OverlayUIArgBase> arg, Callback<> onClose, Callback<> onEnd);
    /// Gives the header its own back handler again.
    virtual void Destroy();
    virtual void UpdateStep();
    virtual void OnClickBackButtonCallBack(bool /*isShortCut*/) { GoToMenuEnd(); }
    virtual void GoToMenuEnd();
    /// Whether it took the header's back button when it opened, and has not given it back yet.
    bool HoldsBackButton() const { return m_IsHoldingBackButton; }
    /// What it gives the header back when it ends: an overlay opened under it that ends first hands on its own.
    void SetSavedBackButtonCallBack(const Event<bool>& saved) { m_SavedBackButtonCallBack = saved; }

protected:
    /// False while the screen's root is not there.
    virtual bool SetupAndPlayIn();
    /// Hands the argument to the screen.
    virtual void Setup(const Ref<OverlayUIArgBase>& arg) = 0;

    eLoadStep m_OverlayStep = eLoadStep::None;
    Handle<MenuUIBase> m_UI;
    Ref<OverlayUIArgBase> m_Arg;
    Event<bool> m_SavedBackButtonCallBack;
    bool m_IsHoldingBackButton = false;
    Callback<> m_OnClose;
    Callback<> m_OnEnd;
};
