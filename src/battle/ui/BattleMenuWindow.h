#pragma once

class AnimUIPlayer;
class BattleHelpIconDescript;
class BattleHelpIconDescriptTitle;
class BattleOption;
class OptionWindow;
class StateIconOwner;
class TownBufWindow;
class UIGroup;
class UIStateController;

/// The battle's menu: close, retire, a help page of every state icon, the sound options and the town's bonuses.
/// It tells the screen's root how it closed only once it has played out.
class BattleMenuWindow : public Component {
    COMPONENT(BattleMenuWindow, Component);

public:
    enum class eState { Hide, In, Wait, Out, Window, Num };
    enum class eButton { None, Close, Retire };

    /// The battle's settings are handed on to the option window when it opens.
    void Setup(const BattleOption* battleOption);
    void PlayIn();
    void PlayOut();
    void SetState(eState state);
    eState State() const;
    /// Builds the help page once.
    void SetupHelpWindow();

    void OnClickCloseButtonCallBack();
    void OnClickRetireButtonCallBack();
    void OnClickOpenHelpButtonCallBack();
    void OnClickCloseHelpButtonCallBack();
    void OnClickOpenOptionButtonCallBack();
    void OnClickOpenTownBuffButtonCallBack();

    Event<> OnCancel;
    Event<> OnRetire;

private:
    void Update() override;
    bool IsMoving() const;
    void OnCloseSubWindow();

    Handle<UIStateController> m_StateController;
    std::vector<Handle<AnimUIPlayer>> m_Anims;
    Handle<UIGroup> m_MainGroup;
    Handle<UIGroup> m_HelpGroup;
    Handle<OptionWindow> m_OptionGroup;
    Handle<TownBufWindow> m_BuffWindow;
    Handle<StateIconOwner> m_StateIconOwner;
    Handle<Node> m_IconDescriptRoot;
    Handle<BattleHelpIconDescriptTitle> m_TitleTemplate;
    Handle<BattleHelpIconDescript> m_DescriptTemplate;
    eButton m_Button = eButton::None;
    bool m_IsDoneHelpSetup = false;
    const BattleOption* m_BattleOption = nullptr;
};
