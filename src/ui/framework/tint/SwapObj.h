#pragma once

#include "platform/scene/Component.h"

/// Shows exactly one of several nodes.
class SwapObj : public Component {
    COMPONENT(SwapObj, Component);

public:
    /// An index without a node shows the first.
    void Swap(int idx);
    /// Between the first and the second.
    void Swap() { Swap(m_CurrentIdx == 0 ? 1 : 0); }
    int GetTargetObjNum() const { return Count(m_Objs); }
    /// Whether a button above leaves it alone.
    bool IgnoreCustomButton() const { return m_IgnoreCustomButton; }

private:
    void OnStart() override;
    bool Has(int idx) const { return HasIndex(m_Objs, idx) && m_Objs[idx]; }
    void SetShown(int idx, bool shown);

    int m_CurrentIdx = 0;
    std::vector<Handle<Node>> m_Objs;
    bool m_IgnoreCustomButton = false;
};
