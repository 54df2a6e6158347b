#pragma once

#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class UIGroup;

/// The screen of a shop that is laid over another scene: one window, which plays in and out with its decorations.
class ShopOverlayUI : public MenuUIBase {
    COMPONENT(ShopOverlayUI, MenuUIBase);

public:
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    bool IsOpened() const { return m_Step == eStep::Idle; }

protected:
    enum class eStep { Hide, In, Idle, Out, End };

    void Update() override;
    virtual void ChangeStep(eStep step);
    /// A room behind the shop keeps quiet while the shop is open.
    static void SetRoomSoundsOn(bool isOn);

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_MainGroup;

private:
    bool IsAnyAnimIn(int state) const;
};
