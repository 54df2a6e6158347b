#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

/// A second base for a component that rebuilds the mesh of its node's renderer for each camera.
class WillRenderListener {
public:
    /// Called, also on a disabled component, just before a camera draws the renderer on the same node.
    virtual void OnWillRender(Camera& camera) = 0;

protected:
    ~WillRenderListener() = default;
};

/// The base of the components that draw their node.
class Renderer : public Component, public DrawSource {
    COMPONENT(Renderer, Component);

public:
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// The materials as they are, one for each sub-mesh. Other renderers may use the same ones.
    const std::vector<Ref<Material>>& SharedMaterials() const { return m_Materials; }
    Ref<Material> SharedMaterial() const;
    /// The materials, each first replaced by a copy of this renderer's own named "X (Instance)" unless it is one.
    const std::vector<Ref<Material>>& GetMaterials();
    Ref<Material> GetMaterial();
    /// Uses the very material given: later changes to it show, until GetMaterial replaces it by a copy.
    void SetMaterial(Ref<Material> material);
    void SetMaterials(std::vector<Ref<Material>> materials) { m_Materials = std::move(materials); }

    /// The box around what is drawn, in the world.
    Bounds GetBounds() const;

    /// Called when the renderer is switched on or off and when its node's world scale may have changed (a change of
    /// scale or parent here or above; not a move or a turn), so that whoever keeps it in step (a model's pieces) need
    /// not look at it in every frame. One at a time; empty for none.
    void SetChangeListener(std::function<void()> listener) { m_OnChange = std::move(listener); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    virtual Bounds LocalBounds() const { return {}; }
    virtual void Draw(DrawList& list) = 0;
    /// A call with this renderer's place and order.
    DrawCall MakeCall(const Mesh& mesh, const Material* material) const;
    /// Adds sub-mesh i with material i; further materials draw the last sub-mesh again.
    /// Sorted by `mesh`, drawing what it gives for the first material in its place.
    void DrawSubMeshes(DrawList& list, const Mesh& mesh) const;

private:
    void Collect(DrawList& list) final;
    void MakeOwn(Ref<Material>& material);

    std::vector<Ref<Material>> m_Materials;
    int m_SortingOrder = 0;
    /// The copies that this renderer made. A clone starts without any, and so makes its own.
    std::vector<Ref<Material>> m_OwnMaterials;
    /// Not a field: a clone is told by whoever sets it up.
    std::function<void()> m_OnChange;
};
