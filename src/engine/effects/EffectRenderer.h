#pragma once

class Material;
class MeshRenderer;

/// Owns the mesh renderer of an effect's render object, and keeps its settings until that exists. Switching this
/// component switches the drawing.
class EffectRenderer : public Component {
    COMPONENT(EffectRenderer, Component);

public:
    const Ref<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(Ref<Material> material);
    void SetSortingOrder(int sortingOrder);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void MakeMeshRenderer();

    Ref<Material> m_Material;
    Handle<MeshRenderer> m_MeshRenderer;
    /// Mirrored to the mesh renderer, also before that exists.
    bool m_isEnabled = true;
    int m_SortingOrder = 0;
};
