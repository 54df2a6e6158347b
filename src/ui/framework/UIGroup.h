#pragma once

#include "ui/framework/UIDefine.h"

class AnimUIPlayer;
class CanvasGroup;
class CustomButtonGroup;
class CustomWindow;
class Text;

/// A panel of a screen. It opens and closes through its animation players, holds the global input block while it
/// moves, and can build a window frame around its content. Overrides call the base.
class UIGroup : public Component {
    COMPONENT(UIGroup, Component);

public:
    enum class eState { Hide, Prepare, In, Idle, Out, WaitFinalize };
    enum class eFooterType { None, OK, Close, YesNo, Cancel };

    /// How the frame is built.
    struct InstantiateWindowStatus {
        RECORD(InstantiateWindowStatus);

        UIDefine::eSortOrderTypeID m_SortOrderTypeID = UIDefine::eSortOrderTypeID::UniqueWindow;
        int m_SortOrderOffset = 0;
        bool m_BGDark = true;
        /// The window takes this rectangle's place and size.
        Handle<Node> m_FitWindowRect;
        Handle<Text> m_TitleText;
        Handle<Node> m_ContentObj;
        eFooterType m_FooterType = eFooterType::None;
        Event<> m_OnClickFooterButton;
    };

    /// Brings in what comes before the content, such as a backdrop. Open follows later.
    virtual void PrepareStart();
    /// Neither looks at the state: a second call restarts the animations.
    virtual void Open();
    virtual void Close();
    /// Jumps to hidden, and raises no event.
    virtual void Hide();

    eState State() const { return m_State; }
    bool IsOpen() const { return m_State != eState::Hide; }
    bool IsIdle() const { return m_State == eState::Idle; }
    bool IsDonePlayIn() const { return IsIdle(); }
    bool IsDonePlayOut() const { return m_State == eState::Hide; }
    bool IsOpenOrIn() const { return m_State == eState::In || IsIdle(); }
    bool IsHideOrOut() const { return m_State == eState::Hide || m_State == eState::Out; }
    bool IsPlayingInOut() const { return m_State == eState::In || m_State == eState::Out; }

    /// Outside header mode, switching off only marks the panel: its buttons stay live.
    void SetEnableInput(bool flag);
    /// The switch that the screen's input tree hands down. It reaches the buttons in every mode.
    void SetEnableInputParent(bool flag);
    bool IsEnableInput() const;
    /// In header mode the header takes input exactly while this panel does.
    void SetEnableGlobalUIMode(bool flag) { m_EnableGlobalUI = flag; }

    void AddPlayAnim(const Handle<AnimUIPlayer>& player);
    void RemovePlayAnim(const Handle<AnimUIPlayer>& player);

    /// It has played in; it begins to close; it has closed.
    Event<>& OnIdle() { return m_OnIdle; }
    Event<>& OnClose() { return m_OnClose; }
    Event<>& OnEnd() { return m_OnEnd; }

    Handle<CustomButtonGroup> GetCustomButtonGroup() const;
    Handle<CanvasGroup> GetCanvasGroup() const;
    Handle<Node> SceneObject() const { return GetNode(); }

    /// Empty before the first Open, and for a panel without a frame.
    const Handle<CustomWindow>& Window() const { return m_CustomWindow; }
    /// -1 when none was pressed since it opened.
    int LastPressedFooterButtonID() const;
    void OnClickFooterButtonCallBack() { m_WindowStatus.m_OnClickFooterButton(); }

protected:
    /// The last step of Open.
    virtual void OpenChangeStateProcess();
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    virtual void OnFinishPlayIn();
    virtual void OnFinishPlayOut() {}
    virtual bool IsCompleteFinalize() { return true; }
    virtual void OnFinishFinalize();
    virtual bool CheckInEnd();
    virtual bool CheckOutEnd();

    /// Does nothing unless m_InputBlock is on.
    void BlockInput(bool flag);

    bool m_AutoEnableInput = true;
    bool m_InputBlock = true;
    bool m_EnableGlobalUI = false;
    std::vector<Handle<AnimUIPlayer>> m_AnimsPrepareStart;
    /// Slots may be empty.
    std::vector<Handle<AnimUIPlayer>> m_Anims;
    Handle<CustomWindow> m_CustomWindowTemplate;
    Handle<CustomWindow> m_CustomWindow;
    InstantiateWindowStatus m_WindowStatus;
    eState m_State = eState::Hide;
    bool m_AutoDisableInHide = true;

private:
    void BuildWindow();
    void ApplyInput(bool isOn);
    void DisableIfHidden();

    bool m_IsEnableInputSelf = false;
    bool m_IsEnableInputParent = true;
    Event<> m_OnIdle;
    Event<> m_OnClose;
    Event<> m_OnEnd;
};
