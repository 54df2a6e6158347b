#include "platform/render/SpriteRenderer.h"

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
    return {Vector3(rect.Center()) * FlipScale(), Vector3(rect.Size())};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!m_Sprite || m_Color.a <= 0 || !list.Sees(LocalBounds(), GetNode()->LocalToWorld()))
        return;
    if (m_QuadSprite != m_Sprite) {
        m_QuadSprite = m_Sprite;
        m_Quad.SetQuad(m_Sprite->LocalRect(), m_Sprite->UVRect());
    }
    DrawCall call = MakeCall(m_Quad, SharedMaterial().Get());
    call.transform = call.transform * Matrix4::TRS({}, {}, FlipScale());
    call.mainTexture = m_Sprite->GetTexture().Get();
    call.tint = m_Color;
    list.Add(call);
}
