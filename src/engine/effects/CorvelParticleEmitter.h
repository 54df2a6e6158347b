#pragma once

class Material;

/// What a model needs of a particle emitter.
class CorvelParticleEmitter : public Component {
    RECORD(CorvelParticleEmitter, Component);

    bool IsActive() const { return m_isActive; }
    void Activate(bool flg) { m_isActive = flg; }
    void Kill() { m_isActive = false; }
    void SetLayer(int layer) { m_Layer = layer; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    Ref<Material> m_Material;
    bool m_isActive = false;
    int m_Layer = 0;
    int m_SortingOrder = 0;
};
