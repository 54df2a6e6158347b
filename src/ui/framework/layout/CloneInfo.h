#pragma once

#include "platform/scene/Component.h"

/// Describes one clone of a template. By itself, none.
class BCloneInfo {
public:
    virtual ~BCloneInfo() = default;

    virtual void Setup(const Handle<Node>& /*parent*/) {}
    virtual bool IsExistTemplate() const { return false; }
    virtual void SetLocalPositionX(float /*x*/) {}
    virtual void SetLocalPositionY(float /*y*/) {}
    virtual float GetAxisRange() const { return 0; }
    virtual int GetDepth() const { return -1; }

protected:
    /// Clones `source` under `parent` with the place and size of `mark`, which takes the source's anchors.
    static Handle<Node> CloneOnto(const Node& source, Node& mark, const Handle<Node>& parent);
    static void SetLocalAxis(Node& node, int axis, float value);
};

/// A clone of a `CloneType` template, put where a rectangle of the layout marks its place. To use it in a layout,
/// derive a record that lists `m_Template` and `m_FitCloneRect`.
template <class CloneType>
class CloneInfo : public BCloneInfo {
public:
    void Setup(const Handle<Node>& parent) override {
        if (m_Template && m_FitCloneRect) {
            m_Clone = CloneOnto(*m_Template->GetNode(), *m_FitCloneRect, parent)->template GetComponent<CloneType>();
        }
    }
    bool IsExistTemplate() const override { return static_cast<bool>(m_Template); }
    void SetLocalPositionX(float x) override { SetLocalAxis(*m_Clone->GetNode(), 0, x); }
    void SetLocalPositionY(float y) override { SetLocalAxis(*m_Clone->GetNode(), 1, y); }

    Handle<CloneType> m_Template;
    Handle<Node> m_FitCloneRect;
    Handle<CloneType> m_Clone;
};
