#pragma once

#include "ui/framework/MenuUIBase.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

class AnimUIPlayer;
class UIGroup;

/// A menu of the shop over its own background: the build shop's and the weapon workshop's. It waits for the
/// background before its panel plays in, and takes touches once the panel and its players have played in.
class ShopMenuScreen : public MenuUIBase {
    COMPONENT(ShopMenuScreen, MenuUIBase);

public:
    enum class eStep { Hide, BGLoad, In, Idle, Out, End };

    void PlayIn() override { ChangeStep(eStep::BGLoad); }
    void PlayOut() override { ChangeStep(eStep::Out); }
    bool IsMenuEnd() override { return m_Step == eStep::End; }

protected:
    /// The background of the low layer that the menu stands on.
    virtual UIBackGroundManager::eBackGroundID Background() const = 0;

private:
    void Update() override;
    void ChangeStep(eStep step);

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_MainGroup;
};
