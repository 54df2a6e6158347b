#pragma once

#include "platform/core/Event.h"
#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class UIGroup;

/// The shop's first screen: trades, the weapon workshop, the build shop and the market. A button only says which it
/// was; the state decides what follows.
class ShopTopUI : public MenuUIBase {
    COMPONENT(ShopTopUI, MenuUIBase);

public:
    enum class eStep { Hide, In, Idle, Out, End };
    enum class eMainButton { None = -1, Trade, Weapon, Build, Market };

    void Setup();
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }

    eMainButton SelectButton() const { return m_SelectButton; }
    void ClearSelectButton() { m_SelectButton = eMainButton::None; }
    /// The target of the buttons, each with its eMainButton value.
    void OnClickMainButtonCallBack(int btn);
    Event<>& OnClickMainButton() { return m_OnClickMainButton; }

private:
    void Update() override;
    void ChangeStep(eStep step);

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_MainGroup;
    /// The button pressed last.
    eMainButton m_SelectButton = eMainButton::None;
    Event<> m_OnClickMainButton;
};
