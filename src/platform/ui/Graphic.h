#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UIMesh.h"

class Canvas;
class Material;
class Texture;

/// Anything that a canvas draws in its node's rectangle; a node has at most one. By itself, a plain coloured box.
class Graphic : public Component {
    COMPONENT(Graphic, Component);

public:
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    /// None for the standard one. A material of its own also gets each vertex's place in the rectangle, from 0 to 1,
    /// as second texture coordinates.
    const Ref<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(const Ref<Material>& material) { SetMeshField(m_Material, material); }
    /// Whether touches land on it, seen or not.
    bool RaycastTarget() const { return m_Raycast; }
    void SetRaycastTarget(bool target) { m_Raycast = target; }
    /// None leaves the material's own texture in place.
    virtual const Texture* MainTexture() const { return nullptr; }

    /// The nearest canvas on this node or above, or none.
    Handle<Canvas> GetCanvas() const;

    /// Has PopulateMesh run again before the next drawing. A new colour or rectangle does so by itself.
    void SetMeshDirty() { m_IsMeshDirty = true; }
    /// The triangles, after the node's mesh effects, for a drawing at `pixelScale` screen pixels a unit.
    const UIMesh& GetMesh(float pixelScale = 1);

    void OnFieldsSet() override { SetMeshDirty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override;
    void OnMoved() override { m_Placement.isStale = true; }
    void OnParentChanged() override { m_Placement.isStale = true; }

    /// Fills the empty `mesh`, in the graphic's colour.
    virtual void PopulateMesh(UIMesh& mesh);
    /// Whether the mesh went out of date without a call to SetMeshDirty, as when a clip writes a field.
    virtual bool IsMeshStale() const { return false; }
    /// Called when the mesh is out of date, before it is made again: readies what a new one needs, as far as it may
    /// now, and tells whether to make it now, or to go on drawing the mesh that it has, as a text does while it waits
    /// for its layout or its glyphs. A mesh held stays out of date, costs its canvas nothing, and is readied again at
    /// the next drawing. PixelScale and VisibleArea are already those of this one.
    virtual bool ReadyMesh() { return true; }
    /// Whether the mesh is made for whole screen pixels, and so needs PixelScale and an origin on a pixel.
    virtual bool IsPixelExact() const { return false; }
    float PixelScale() const { return m_PixelScale; }
    /// The part of the node's own plane that its canvas can show through the screen and the masks above, as of the
    /// last placing; none when no canvas has told. A graphic may leave out what lies outside it, and is then stale
    /// once this moves past what it made.
    const std::optional<Rect>& VisibleArea() const { return m_VisibleArea; }

    template <class T>
    void SetMeshField(T& field, const T& value) {
        if (std::exchange(field, value) != value) {
            SetMeshDirty();
        }
    }

private:
    friend class CanvasBatcher;

    /// Where the mesh lies in its root canvas.
    struct Placement {
        Matrix4 toCanvas;
        Rect bounds;
        /// New with every change of the mesh or its place.
        uint64_t stamp = 0;
        bool isStale = true;
        /// The clip of the masks above when it was placed, which bounds what it shows.
        std::optional<Rect> clip;
        /// For each triangle, whether it covers what lies behind it outright. Empty when none is worth drawing apart
        /// from the rest, or when the order of the triangles could show.
        std::vector<bool> covers;
        bool coversAll = false;
    };

    bool NeedsNewMesh() const { return m_IsMeshDirty || m_Color != m_MeshColor || IsMeshStale(); }
    void ApplyEffects();
    /// Gives the mesh that it holds its new colour.
    void Recolor();

    /// Counts the meshes made, so that a placing can tell one that was held.
    uint64_t m_MeshesMade = 0;

    Color m_Color = Color::White();
    Ref<Material> m_Material;
    bool m_Raycast = true;

    /// Counts the graphics as they are first drawn; 0 before that.
    uint32_t m_Serial = 0;
    bool m_IsMeshDirty = true;
    Color m_MeshColor;
    Placement m_Placement;
    UIMesh m_Mesh;
    Rect m_MeshBounds;
    float m_PixelScale = 1;
    std::optional<Rect> m_VisibleArea;
};
