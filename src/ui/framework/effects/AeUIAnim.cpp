/*
 * Drives all layers below the node from one clock. Play shows them and takes the longest time line
 * as the length, Update poses them and moves the clock on, and running past the end hides them
 * again.
 */
#include "ui/framework/effects/AeUIAnim.h"

#include "ui/framework/effects/AeUILayer.h"

ENUM(AeUIAnim::eInterpolation, Linear, Bezier);
FIELDS(AeUIAnim);
METHODS(AeUIAnim, Play, Stop);

void AeUIAnim::Play() {
    SetLayerActive(true);
    m_IsPlaying = true;
    m_PlayingSec = 0;
    m_MaxSec = GetMaxSec();
    UpdateLayers(0);
}

void AeUIAnim::Stop() {
    m_IsPlaying = false;
    m_PlayingSec = 0;
    UpdateLayers(0);
}

float AeUIAnim::GetMaxSec() {
    float longest = 0;
    for (const auto& layer : Layers()) {
        longest = std::max(longest, layer->GetMaxSec());
    }
    return longest;
}

void AeUIAnim::SetLayerActive(bool flg) {
    for (const auto& layer : Layers()) {
        layer->GetNode()->SetActive(flg);
    }
}

void AeUIAnim::UpdateLayers(float playSec) {
    for (const auto& layer : Layers()) {
        layer->UpdateTimeLine(playSec);
    }
}

void AeUIAnim::OnStart() {
    // Play may have come before the start; hiding the layers then would blank a running animation.
    if (!m_IsPlaying) {
        SetLayerActive(false);
    }
}

void AeUIAnim::Update() {
    if (!m_IsPlaying) {
        return;
    }
    UpdateLayers(m_PlayingSec);
    m_PlayingSec += Time::Delta();
    if (m_PlayingSec > m_MaxSec) {
        m_PlayingSec = m_MaxSec;
        m_IsPlaying = false;
        SetLayerActive(false);
    }
}

const std::vector<Handle<AeUILayer>>& AeUIAnim::Layers() {
    if (!m_AeUILayers) {
        // Inactive layers count, since they are switched off between plays. The list is kept, so a
        // layer added later is not picked up.
        m_AeUILayers = GetComponentsInChildren<AeUILayer>(Inactive::Include);
    }
    return *m_AeUILayers;
}
