#pragma once

#include "engine/core/filters/ScrollDistortion.h"
#include "platform/scene/Component.h"

class Image;

/// Distorts the image on its node, or every image from there down, by swapping their materials.
class ScrollDistortionWrapper : public Component, public ScrollDistortion {
    COMPONENT(ScrollDistortionWrapper, Component);

public:
    /// Tried again each frame until it finds an image.
    void Setup();
    bool IsAvailable() const { return !m_Images.empty() && !m_Materials.empty(); }
    /// Gives the images the materials that they had.
    void RevertMaterial();

    bool IsChildrenAlsoAffect() const { return m_isChildrenAlsoAffect; }
    void SetChildrenAlsoAffect(bool affect) { m_isChildrenAlsoAffect = affect; }
    /// The queue of the last image; each one before it draws one later.
    int GetRenderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }

private:
    void OnStart() override { Setup(); }
    void Update() override;
    void OnDestroy() override { Forget(); }
    std::vector<Handle<Image>> FindImages() const;
    void Send(Material& material, const Image& image) const;
    void Forget();

    bool m_isChildrenAlsoAffect = false;
    int m_RenderQueue = RenderQueue::TRANSPARENT;
    bool m_BackupIsChildrenAlsoAffect = false;
    // One of each for every image.
    std::vector<Ref<Material>> m_Materials;
    std::vector<Ref<Material>> m_BackupMaterials;
    std::vector<Handle<Image>> m_Images;
};
