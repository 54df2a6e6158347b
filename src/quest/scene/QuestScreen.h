#pragma once

#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class UIGroup;

/// A list screen of the quest scene: its animated parts and its panel play in and out together, and it takes input
/// only in between.
class QuestScreen : public MenuUIBase {
    COMPONENT(QuestScreen, MenuUIBase);

public:
    enum class eStep { Hide, In, Idle, Out, End };

    bool IsMenuEnd() override { return m_Step == eStep::End; }

protected:
    void ChangeStep(eStep step);
    void PlayAnims(bool isIn);
    /// Settles a playing in or out; `canIdle` holds back the end of playing in.
    void UpdateSteps(bool canIdle = true);

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_MainGroup;

private:
    bool IsAnimInState(int state) const;
};
