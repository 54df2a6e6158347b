#pragma once

#include "platform/core/Event.h"
#include "shop/scene/ShopMenuScreen.h"

/// The build shop's screen: buying and selling furniture, and the two storage extensions. It waits for its
/// background before its panel plays in.
class ShopBuildTopUI : public ShopMenuScreen {
    COMPONENT(ShopBuildTopUI, ShopMenuScreen);

public:
    enum class eMainButton { None = -1, Buy, Sale, LimitExtend, LimitExtendTown };

    void Setup() {}

    eMainButton SelectButton() const { return m_SelectButton; }
    void ResetSelectButton() { m_SelectButton = eMainButton::None; }
    /// The target of the buttons, each with its eMainButton value.
    void OnClickMainButtonCallBack(int btn);
    Event<>& OnClickMainButton() { return m_OnClickMainButton; }

private:
    UIBackGroundManager::eBackGroundID Background() const override { return UIBackGroundManager::eBackGroundID::Build; }

    /// The button pressed last.
    eMainButton m_SelectButton = eMainButton::None;
    Event<> m_OnClickMainButton;
};
