/*
 * Draws a sprite as a quad, or as a cheaper mesh where its texels allow. Draw rebuilds the quad
 * when the sprite changes, and calls FindWhatShows when the sprite or its texture's edit count has
 * changed. That leaves at most one of two meshes: m_Tight, which omits clear cells, or m_Framed,
 * an opaque frame around a blended window. Draw uses them only if the material shows the picture
 * unaltered, and falls back to the whole quad otherwise.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Shader.h"
#include "platform/render/TightGrid.h"

FIELDS(SpriteRenderer, m_Sprite, m_Color, m_FlipX, m_FlipY);

SpriteRenderer::SpriteRenderer() {
    SetMaterial(Material::Default());
}

Vector3 SpriteRenderer::FlipScale() const {
    return {m_FlipX ? -1.0f : 1.0f, m_FlipY ? -1.0f : 1.0f, 1};
}

Bounds SpriteRenderer::LocalBounds() const {
    if (!m_Sprite)
        return {};
    const Rect rect = m_Sprite->LocalRect();
    // Mirroring moves the centre but must not make the size negative: a rectangle from -0.5 to 1.5
    // has its centre at 0.5, and flipped it runs from -1.5 to 0.5.
    return {Vector3(rect.Center()) * FlipScale(), Vector3(rect.Size())};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!m_Sprite || m_Color.a <= 0 || !list.Sees(LocalBounds(), GetNode()->LocalToWorld()))
        return;
    if (m_QuadSprite != m_Sprite) {
        m_QuadSprite = m_Sprite;
        m_Quad.SetQuad(m_Sprite->LocalRect(), m_Sprite->UVRect());
        // Forces a new search even if the new sprite's texture happens to have the same edit count
        // as the old one.
        m_FramedEdits.reset();
    }
    if (m_FramedEdits != m_Sprite->GetTexture()->Edits()) {
        m_FramedEdits = m_Sprite->GetTexture()->Edits();
        FindWhatShows();
    }
    const Ref<Material> material = SharedMaterial();
    DrawCall call = MakeCall(m_Quad, material.Get());
    // The flip stands on the right, so it applies first and mirrors the sprite about its own
    // pivot, before the node's transform.
    call.transform = call.transform * Matrix4::TRS({}, {}, FlipScale());
    call.mainTexture = m_Sprite->GetTexture().Get();
    call.tint = m_Color;
    // The picture as it is, where a clear texel draws nothing.
    static const PropertyId color("_Color"), mainTexture("_MainTex");
    // Another shader, or a shifted texture, could show something where the sprite's own texels are
    // clear, so the reduced meshes would be wrong there.
    const bool showsAsItIs = material && material->GetShader()->Name() == ShaderName::SPRITE &&
                             material->GetTextureOffset(mainTexture) == Vector2() &&
                             TightGrid::LeavesClearTexelsOut(*material);
    if (showsAsItIs && m_Tight) {
        call.mesh = m_Tight.Get();
        list.Add(call);
        return;
    }
    // Drawn unblended, what covers what lies behind it lets the rasteriser drop what it hides.
    const bool covers = showsAsItIs && m_Color.a >= 1 && material->GetColor(color).a >= 1;
    if (!covers || !m_Framed) {
        call.opaque = covers && m_IsQuadOpaque;
        list.Add(call);
        return;
    }
    // The window blended, and the frame around it, which is opaque, not.
    call.mesh = m_Framed.Get();
    list.Add(call);
    call.subMesh = 1;
    call.opaque = true;
    list.Add(call);
}

void SpriteRenderer::FindWhatShows() {
    m_Framed = nullptr;
    m_Tight = nullptr;
    const Rect texels = m_Sprite->GetRect();
    const Texture& picture = *m_Sprite->GetTexture();
    const std::optional<Rect> window = TightGrid::Window(picture, texels);
    // A window of no width means that nothing in the rectangle needs blending; no window at all
    // means that the frame split does not apply.
    m_IsQuadOpaque = window && window->width <= 0;
    if (!window) {
        // Not opaque anywhere near its edges: what is clear of it is left out.
        if (const std::optional<TightGrid> grid = TightGrid::Of(picture, texels))
            m_Tight = grid->MeshOver(texels, m_Sprite->LocalRect(), picture.Size());
        return;
    }
    if (window->width <= 0 || window->height <= 0)
        return;
    // Three by three cells, which share their corners: the window in the middle.
    const Rect area = m_Sprite->LocalRect();
    const Rect uvs = m_Sprite->UVRect();
    const float xs[] = {texels.x, window->x, window->Max().x, texels.Max().x};
    const float ys[] = {texels.y, window->y, window->Max().y, texels.Max().y};
    m_Framed = MakeRef<Mesh>();
    std::vector<Vector3>& positions = m_Framed->EditPositions();
    std::vector<Vector2>& coordinates = m_Framed->EditUVs();
    for (const float y : ys) {
        for (const float x : xs) {
            // The fraction of the way across the sprite places a corner in both local space and
            // texture coordinates: texel 25 of a rectangle 100 wide that starts at 0 gives 0.25.
            const Vector2 along((x - texels.x) / texels.width, (y - texels.y) / texels.height);
            positions.emplace_back(area.Min() + area.Size() * along);
            coordinates.push_back(uvs.Min() + uvs.Size() * along);
        }
    }
    const auto cell = [](int column, int row) {
        // Rows hold four corners each, numbered from the lower left, so the middle cell (1, 1) is
        // 5, 9, 10, 6.
        const int lowerLeft = row * 4 + column;
        return std::array{lowerLeft, lowerLeft + 4, lowerLeft + 5, lowerLeft + 1};
    };
    const auto middle = cell(1, 1);
    m_Framed->EditIndices(Topology::Quads, 0).assign(middle.begin(), middle.end());
    // Submesh 1 takes the eight outer cells. Draw relies on this split: 0 is blended, 1 is opaque.
    std::vector<int>& frame = m_Framed->EditIndices(Topology::Quads, 1);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto corners = cell(column, row);
            if (row != 1 || column != 1)
                frame.insert(frame.end(), corners.begin(), corners.end());
        }
    }
    m_Framed->SetBounds(m_Quad.GetBounds());
}
