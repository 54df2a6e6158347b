#pragma once

/// What every instance that the effect manager lends out carries on its root.
class EffectHandlerBase : public Component {
    COMPONENT(EffectHandlerBase, Component);

public:
    const std::string& EffectID() const { return m_EffectID; }
    Node* CacheTransform() const { return GetNode(); }
    /// Runs as the instance is given back.
    virtual void OnDestroyToCache() {}
    /// With no parent it stays where it hangs.
    void Place(Vector3 position, const Handle<Node>& parent, bool isLocalPosition);

private:
    std::string m_EffectID;
};
