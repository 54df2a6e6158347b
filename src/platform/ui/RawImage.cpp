/*
 * Draws one tinted quad over the node's rectangle, with m_Uv choosing the part of the texture.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/Texture.h"
#include "platform/ui/ShortFields.h"

SHORT_FIELDS(RawImage, m_Texture, m_Uv);

void RawImage::SetTexture(Ref<Texture> texture) {
    SetMeshField(m_Texture, texture);
}

void RawImage::SetNativeSize() {
    // A 512 by 256 texture with a uv width of 0.5 gives 256 by 256.
    if (m_Texture)
        GetNode()->SetSize({m_Texture->Width() * m_Uv.width, m_Texture->Height() * m_Uv.height});
}

void RawImage::PopulateMesh(UIMesh& mesh) {
    mesh.AddQuad(GetNode()->LocalRect(), GetColor(), m_Uv);
}
