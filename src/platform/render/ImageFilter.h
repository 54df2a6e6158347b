#pragma once

#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"

/// Reworks the finished image of the camera on its node. Enabled filters run in the order of the node's components.
class ImageFilter : public Component {
    COMPONENT(ImageFilter, Component);

public:
    /// False while the filter would only copy. It is then left out, and a camera without filters draws straight into
    /// its target.
    virtual bool ChangesImage() const { return true; }
    /// Must fill `destination` by Graphics::Blit. The last filter gets none, which stands for the camera's target.
    virtual void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;
};
