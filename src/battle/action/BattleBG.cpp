#include "battle/action/BattleBG.h"

#include "battle/BattleDefine.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbMaterialHandler.h"
#include "engine/core/model/CsbObjectHandler.h"
#include "engine/effects/CorvelParticleEmitter.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

FIELDS(BattleBG, m_ID, m_Transform, m_Anim, m_CorvelAnimCtrls, m_CorvelAnimClipHolders, m_CsbHndl, m_Backdrop);

void BattleBG::OnCreate() {
    if (!m_CsbHndl) {
        return;
    }
    for (size_t i = 0; i < m_CorvelAnimCtrls.size() && i < m_CorvelAnimClipHolders.size(); ++i) {
        if (m_CorvelAnimCtrls[i] && m_CorvelAnimClipHolders[i]) {
            m_CorvelAnimCtrls[i]->Open();
            m_CorvelAnimCtrls[i]->AddClip(m_CsbHndl, m_CorvelAnimClipHolders[i]);
            m_CorvelAnimCtrls[i]->Close();
        }
    }
}

void BattleBG::Play() {
    if (m_CsbHndl) {
        for (const Handle<Renderer>& renderer : m_CsbHndl->GetRendererCache()) {
            if (renderer) {
                renderer->SetSortingOrder(BattleDefine::SORTING_ORDER_BG);
            }
        }
        for (int i = 0; i < m_CsbHndl->GetParticleEmitterNum(); ++i) {
            if (const auto emitter = m_CsbHndl->GetParticleEmitter(i)) {
                emitter->SetSortingOrder(BattleDefine::SORTING_ORDER_BG);
            }
        }
    }
    for (size_t i = 0; i < m_CorvelAnimCtrls.size(); ++i) {
        if (!m_CorvelAnimCtrls[i]) {
            continue;
        }
        m_CorvelAnimCtrls[i]->Play(Format(PLAY_KEY, i), 0, WrapMode::Loop);
        // The layer's state in the clip player goes on a layer of its own, so that the layers play side by side.
        // Each such layer holds that one state, which is thus in step with itself: the clip player has nothing more
        // to synchronise.
        if (const Ref<ClipState> state = m_Anim ? m_Anim->State(Format(PLAY_KEY_FOR_ANIM, m_ID, i)) : nullptr) {
            state->SetLayer(static_cast<int>(i) + 1);
        }
    }
}

bool BattleBG::IsPlayingAnim() const {
    return std::ranges::any_of(m_CorvelAnimCtrls, [](const Handle<CorvelAnimCtrl>& ctrl) {
        return ctrl && ctrl->GetPlayState() == CorvelAnimCtrl::ePlayState_Play;
    });
}

void BattleBG::SetEnableRender(bool flg) {
    if (flg) {
        EnableRender();
    } else {
        DisableRender();
    }
}

void BattleBG::EnableRender() {
    GetNode()->SetActive(true);
    Play();
}

void BattleBG::DisableRender() {
    if (m_CsbHndl) {
        for (int i = 0; i < m_CsbHndl->GetParticleEmitterNum(); ++i) {
            if (const auto emitter = m_CsbHndl->GetParticleEmitter(i)) {
                emitter->Kill();
            }
        }
    }
    for (const Handle<CorvelAnimCtrl>& ctrl : m_CorvelAnimCtrls) {
        if (ctrl) {
            ctrl->Pause();
        }
    }
    GetNode()->SetActive(false);
}

void BattleBG::ChangeColor(Color startColor, Color endColor, float sec) {
    m_StartColor = startColor;
    m_EndColor = endColor;
    m_ColorTime = sec;
    m_ColorTimer = 0;
    SetColor(sec > 0 ? startColor : endColor);
    m_IsUpdateColor = sec > 0;
}

void BattleBG::ResetColor() {
    m_IsUpdateColor = false;
    SetColor(Color::White());
}

void BattleBG::SetColor(Color color) {
    m_CurrentColor = color;
    if (!m_CsbHndl) {
        return;
    }
    // The meshes keep their own alpha; the particles take the colour whole.
    for (const Ref<CsbObjectHandler>& object : m_CsbHndl->m_CsbObjectHandlerArray) {
        if (object && object->GetWork()) {
            Color& mesh = object->EditWork().m_MeshColor;
            mesh = color.WithAlpha(mesh.a);
        }
    }
    for (const CsbHandler::CsbParticleEmitter& tinted : m_CsbHndl->m_CsbParticleEmitterArray) {
        if (tinted.m_CsbMaterialHandler && tinted.m_CsbMaterialHandler->GetWork()) {
            tinted.m_CsbMaterialHandler->EditWork().m_Diffuse = color;
        }
    }
}

void BattleBG::LateUpdate() {
    UpdateColor();
    CoverView();
}

// A picture drawn for the camera at rest shows the clear colour past its edges where the camera has moved off the
// middle (as to a stunned side) or zoomed out (as at a quest's start), or where the screen is of another shape than the
// picture's. So after the camera has moved in each frame, the picture grows about its middle, as little as covers the
// view, and comes back to its own size wherever that covers the view.
void BattleBG::CoverView() {
    if (!m_ViewCamera || !m_ViewCamera->IsOrthographic() || !m_Backdrop) {
        return;
    }
    Node& node = *GetNode();
    if (!m_BackdropBounds) {
        const Handle<Renderer> backdrop = m_Backdrop->GetComponent<Renderer>();
        if (!backdrop || node.LocalScale() != Vector3::One()) {
            return;
        }
        m_BackdropBounds = backdrop->GetBounds();
    }
    const Camera& camera = *m_ViewCamera;
    const Vector2 eye = camera.GetNode()->Position().XY();
    const Vector2 half{camera.OrthographicSize() * camera.Aspect(), camera.OrthographicSize()};
    const Vector2 middle = node.Position().XY();
    const Vector2 low = m_BackdropBounds->Min().XY() - middle;
    const Vector2 high = m_BackdropBounds->Max().XY() - middle;
    if (low.x >= 0 || low.y >= 0 || high.x <= 0 || high.y <= 0) {
        return;
    }
    // The scale at which each of the backdrop's edges reaches the view's edge on its side.
    const Vector2 viewLow = eye - half - middle;
    const Vector2 viewHigh = eye + half - middle;
    const float scale =
        std::max({1.0f, viewLow.x / low.x, viewLow.y / low.y, viewHigh.x / high.x, viewHigh.y / high.y});
    node.SetLocalScale({scale, scale, 1});
}

void BattleBG::UpdateColor() {
    if (!m_IsUpdateColor) {
        return;
    }
    m_ColorTimer += Time::Delta();
    const float k = std::min(m_ColorTimer / m_ColorTime, 1.0f);
    SetColor(Lerp(m_StartColor, m_EndColor, k));
    if (k >= 1) {
        m_IsUpdateColor = false;
    }
}
