/*
 * Gives each image it finds a distortion material of its own and refreshes those materials every
 * frame. Setup fills three parallel lists (images, new materials, replaced materials), which the
 * other methods read by the same index. Forget puts the replaced materials back and empties the
 * lists, which is what lets Setup run again.
 */
#include "engine/core/filters/ScrollDistortionWrapper.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

FIELDS(ScrollDistortionWrapper, m_Level, m_NoiseParam, m_LevelParam, m_NoiseSpeed, m_LevelSpeed, m_NoiseTexture,
       m_LevelTexture, m_isChildrenAlsoAffect, m_RenderQueue);

std::vector<Handle<Image>> ScrollDistortionWrapper::FindImages() const {
    if (m_isChildrenAlsoAffect)
        return GetComponentsInChildren<Image>();
    if (const Handle<Image> own = GetComponent<Image>())
        return {own};
    return {};
}

// A filled image list means the swap is done. Without this check a second call would record the
// distortion materials as the ones to restore.
void ScrollDistortionWrapper::Setup() {
    if (!m_Images.empty())
        return;
    m_Images = FindImages();
    for (const Handle<Image>& image : m_Images) {
        const Ref<Material> material = MakeMaterial(eBlendMode_Std);
        Send(*material, *image);
        m_Materials.push_back(material);
        // Must be read before the next line replaces it, or RevertMaterial would have nothing but
        // the distortion to give back.
        m_BackupMaterials.push_back(image->GetMaterial());
        image->SetMaterial(material);
    }
    m_BackupIsChildrenAlsoAffect = m_isChildrenAlsoAffect;
}

void ScrollDistortionWrapper::Send(Material& material, const Image& image) const {
    // With no noise texture the level goes out as 0, whatever m_Level says.
    material.SetFloat("_DistortionLevel", m_NoiseTexture ? m_Level : 0);
    SendChangedWindows(material);
    material.SetTexture("_Texture_Albedo", image.GetSprite() ? image.GetSprite()->GetTexture() : nullptr);
    if (m_NoiseTexture)
        material.SetTexture("_Texture_Noise", m_NoiseTexture);
    if (m_LevelTexture)
        material.SetTexture("_Texture_Level", m_LevelTexture);
}

void ScrollDistortionWrapper::Update() {
    // Emptying the lists makes IsAvailable false, so the same call goes on to Setup and collects
    // images under the new setting.
    if (m_isChildrenAlsoAffect != m_BackupIsChildrenAlsoAffect)
        Forget();
    if (!IsAvailable()) {
        Setup();
        return;
    }
    for (int i = 0; i < Count(m_Images); ++i) {
        if (!m_Images[i] || !m_Images[i]->MainTexture())
            continue;
        Send(*m_Materials[i], *m_Images[i]);
        // With a queue of 3000 and three images, they get 3002, 3001 and 3000.
        m_Materials[i]->SetRenderQueue(m_RenderQueue + Count(m_Images) - 1 - i);
    }
    Scroll();
}

// Clearing the backups makes a second call do nothing, so Forget may follow an earlier revert.
void ScrollDistortionWrapper::RevertMaterial() {
    for (size_t i = 0; i < m_BackupMaterials.size(); ++i) {
        if (m_Images[i])
            m_Images[i]->SetMaterial(m_BackupMaterials[i]);
    }
    m_BackupMaterials.clear();
}

void ScrollDistortionWrapper::Forget() {
    RevertMaterial();
    m_Materials.clear();
    m_Images.clear();
}
