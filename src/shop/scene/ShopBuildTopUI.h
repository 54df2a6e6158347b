#pragma once

#include "platform/core/Event.h"
#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class UIGroup;

/// The build shop's screen: buying and selling furniture, and the two storage extensions. It waits for its
/// background before its panel plays in.
class ShopBuildTopUI : public MenuUIBase {
    COMPONENT(ShopBuildTopUI, MenuUIBase);

public:
    enum class eStep { Hide, BGLoad, In, Idle, Out, End };
    enum class eMainButton { None = -1, Buy, Sale, LimitExtend, LimitExtendTown };

    void Setup() {}
    void PlayIn() override { ChangeStep(eStep::BGLoad); }
    void PlayOut() override { ChangeStep(eStep::Out); }
    bool IsMenuEnd() override { return m_Step == eStep::End; }

    eMainButton SelectButton() const { return m_SelectButton; }
    void ResetSelectButton() { m_SelectButton = eMainButton::None; }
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
