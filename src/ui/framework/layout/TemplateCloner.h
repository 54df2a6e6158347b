#pragma once

#include "platform/scene/Component.h"

/// Clones a template under its own node on first use: how a screen embeds a shared piece.
class TemplateCloner : public Component {
    COMPONENT(TemplateCloner, Component);

public:
    /// Makes the clone. With `force` it replaces one that exists.
    void Setup(bool force = false);
    /// The clone, made now if there is none.
    Handle<Node> Inst();
    template <class T>
    Handle<T> GetInst() {
        return Inst()->template GetComponent<T>();
    }
    bool IsExistTemplate() const { return static_cast<bool>(m_Template); }

private:
    Handle<Node> m_Template;
    /// Whether the clone is stretched over the cloner.
    bool m_FitInstanceRect = true;
    Handle<Node> m_CloneInstance;
};
