#pragma once

#include "platform/scene/Component.h"

class InvisibleGraphic;

/// A marker that tells whether anything of the interface covers it. Its node needs an InvisibleGraphic.
class UIRaycastChecker : public Component {
    COMPONENT(UIRaycastChecker, Component);

public:
    /// True when it is uncovered.
    bool Check();

private:
    void OnStart() override;

    Handle<InvisibleGraphic> m_Graph;
};
