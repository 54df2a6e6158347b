#pragma once

#include "ui/framework/MenuUIBase.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

class AnimUIPlayer;
class UIGroup;

/// A list of the shop with a confirmation over it: the trade list, the item sale and the making of weapons. It waits
/// for its background and its list panel before it takes touches, and closes the confirmation as it goes.
class ShopListScreen : public MenuUIBase {
    COMPONENT(ShopListScreen, MenuUIBase);

public:
    enum class eStep { Hide, In, Idle, Out, End };

    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }

protected:
    void Update() override;
    void ChangeStep(eStep step);
    /// Each frame while it takes touches.
    virtual void UpdateIdle() {}
    virtual Handle<UIGroup> ConfirmPanel() const { return {}; }
    /// The background of the low layer, the trade area's unless the screen says otherwise.
    virtual UIBackGroundManager::eBackGroundID Background() const { return UIBackGroundManager::eBackGroundID::Trade; }

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_MainGroup;
};
