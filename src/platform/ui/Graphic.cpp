#include "platform/ui/Graphic.h"

#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/ShortFields.h"

SHORT_FIELDS(Graphic, m_Color, m_Material, m_Raycast);

Handle<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(Inactive::Include);
}

const UIMesh& Graphic::GetMesh(float pixelScale) {
    // An inactive graphic is not told when its rectangle changes.
    if (!NeedsNewMesh() && pixelScale == m_PixelScale && IsActiveAndEnabled()) {
        return m_Mesh;
    }
    const float madeAt = std::exchange(m_PixelScale, pixelScale);
    if (IsActiveAndEnabled() && !ReadyMesh()) {
        m_PixelScale = madeAt;
        if (m_Color != m_MeshColor)
            Recolor();
        return m_Mesh;
    }
    ++m_MeshesMade;
    m_IsMeshDirty = false;
    m_MeshColor = m_Color;
    m_Placement.isStale = true;
    m_Mesh.Clear();
    PopulateMesh(m_Mesh);
    ApplyEffects();
    m_MeshBounds = m_Mesh.GetBounds();
    return m_Mesh;
}

// A mesh held while its graphic waits still follows its colour, as a panel fades or a label is lit: what was drawn in
// the graphic's colour takes the new one, and whatever has a colour of its own (a marked word, a shadow) keeps it and
// grows as faint as the graphic.
void Graphic::Recolor() {
    const float fade = m_MeshColor.a > 0 ? m_Color.a / m_MeshColor.a : 1;
    for (UIVertex& vertex : m_Mesh.vertices) {
        if (vertex.color == m_MeshColor)
            vertex.color = m_Color;
        else
            vertex.color.a *= fade;
    }
    m_MeshColor = m_Color;
    // Its batch is written again.
    ++m_MeshesMade;
    m_Placement.isStale = true;
}

void Graphic::OnEnable() {
    SetMeshDirty();
    Layout::MarkDirty(GetNode());
}

void Graphic::OnDisable() {
    Layout::MarkDirty(GetNode());
}

void Graphic::OnRectChanged() {
    SetMeshDirty();
}

void Graphic::PopulateMesh(UIMesh& mesh) {
    mesh.AddQuad(GetNode()->LocalRect(), m_Color, {0, 0, 1, 1});
}

void Graphic::ApplyEffects() {
    auto effects = GetNode()->GetComponents<MeshEffect>();
    std::ranges::stable_sort(effects, {}, [](const auto& effect) { return effect->GetStage(); });
    for (const auto& effect : effects) {
        if (effect->IsEnabled()) {
            effect->ModifyMesh(m_Mesh);
        }
    }
}
