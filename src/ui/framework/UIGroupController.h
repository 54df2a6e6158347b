#pragma once

#include "platform/scene/Component.h"

class UIGroup;

/// Hands an input switch to the panels and controllers below it: those that were active when it was first used.
class UIGroupController : public Component {
    COMPONENT(UIGroupController, Component);

public:
    void Prepare();
    void SetEnableInput(bool flg);
    void SetEnableInputParent(bool flg);
    bool IsEnableInput() const { return m_IsEnableInputSelf && m_IsEnableInputParent; }

private:
    void HandDown(bool flg);

    std::vector<Handle<UIGroup>> m_UIGroups;
    std::vector<Handle<UIGroupController>> m_UIGroupControllers;
    bool m_IsEnableInputSelf = true;
    bool m_IsEnableInputParent = true;
    bool m_IsDonePrepare = false;
};
