#pragma once

#include "platform/scene/Component.h"

class InvisibleGraphic;

/// Keeps every touch from the interface beneath it while any registered node is active. A node that is deactivated
/// or destroyed stops blocking by itself.
class UIInputBlock : public Component {
    COMPONENT(UIInputBlock, Component);

public:
    /// The root object's block; empty when there is no root object.
    static Handle<UIInputBlock> Global();
    static bool IsGloballyBlocked();

    void SetBlockObj(const Handle<Node>& obj, bool flag);
    bool IsBlockInput() const;
    void Clear();
    const std::vector<Handle<Node>>& BlockObjs() const { return m_BlockObjStackList; }

private:
    void OnStart() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();

    Handle<InvisibleGraphic> m_BlockObj;
    std::vector<Handle<Node>> m_BlockObjStackList;
};
