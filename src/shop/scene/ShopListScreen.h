#pragma once

#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class UIGroup;

/// A list of the trade area with a confirmation over it: the trade list and the item sale. It waits for the trade
/// background and its list panel before it takes touches, and closes the confirmation as it goes.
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

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_MainGroup;
};
