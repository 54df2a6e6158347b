#include "engine/core/filters/PostProcessRenderer.h"

#include "platform/render/Graphics.h"

FIELDS(PostProcessRenderer);
FIELDS(MultiCameraPostProcessFilter);

void PostProcessRenderer::PassThrough(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    Graphics::Blit(source, destination);
}

void MultiCameraPostProcessFilter::PassThrough(const Ref<RenderTexture>& source,
                                               const Ref<RenderTexture>& destination) {
    Graphics::Blit(source, destination, *m_CorrectMaterial);
}
