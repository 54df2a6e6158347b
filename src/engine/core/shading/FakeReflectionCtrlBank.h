#pragma once

#include "platform/scene/Component.h"

class FakeReflectionCtrl;

/// One shine for each kind of frame. All frames of a kind share its material, and so shine in step.
class FakeReflectionCtrlBank : public Component {
    COMPONENT(FakeReflectionCtrlBank, Component);

public:
    enum class eType { Icon, Edit, Card, Support, ItemIcon, Max };

    Handle<FakeReflectionCtrl> GetFakeReflectionCtrl(eType type) const;

private:
    void OnCreate() override;

    Handle<FakeReflectionCtrl> m_Template_ForIcon;
    Handle<FakeReflectionCtrl> m_Template_ForEdit;
    Handle<FakeReflectionCtrl> m_Template_ForCard;
    Handle<FakeReflectionCtrl> m_Template_ForSupport;
    Handle<FakeReflectionCtrl> m_Template_ForItemIcon;
    /// By eType.
    std::vector<Handle<FakeReflectionCtrl>> m_FakeReflectionCtrl;
};
