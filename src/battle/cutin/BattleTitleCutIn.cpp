/*
 * Shows a quest title as an effect in front of its own camera. Play stores the type, the next
 * Update starts the effect, and later ones wait for its end, then turn the camera off and give the
 * effect back.
 */
#include "battle/cutin/BattleTitleCutIn.h"

#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "system/AdjustOrthographicCamera.h"
#include "system/GameSystem.h"

FIELDS(BattleTitleCutIn, m_Camera, m_AdjustOrthographicCamera);
REQUIRED(BattleTitleCutIn, m_Camera);

void BattleTitleCutIn::OnStart() {
    EnableCamera(false);
}

void BattleTitleCutIn::EnableCamera(bool isEnabled) {
    if (m_Camera) {
        m_Camera->SetEnabled(isEnabled);
    }
    if (m_AdjustOrthographicCamera) {
        m_AdjustOrthographicCamera->SetEnabled(isEnabled);
    }
}

void BattleTitleCutIn::Play(eType type) {
    m_Type = type;
    EnableCamera(false);
    m_Step = eStep::Play;
}

void BattleTitleCutIn::Update() {
    if (m_Step == eStep::Play) {
        // Keeps the index inside the three-entry tables: Num, which is 3, becomes 2 and shows the
        // failure title.
        const int type = std::clamp(ToInt(m_Type), 0, ToInt(eType::Num) - 1);
        m_EffectHndl = GameSystem::Inst()->EffectMng()->PlayUnManaged(EFFECT_IDS[type], m_Offsets[type],
                                                                      Quaternion::Euler(0, 180, 0), GetNode(), true,
                                                                      WrapMode::ClampForever, 0, 1, true, 1);
        // Without an effect the cut-in counts as complete at once, and the camera stays off.
        if (!m_EffectHndl) {
            m_Step = eStep::None;
            return;
        }
        // Layer and scale are set before the camera comes on.
        m_EffectHndl->SetLayer(Layers::IndexOf(LAYER_MASK), true);
        m_EffectHndl->SetScale(m_Scales[type]);
        EnableCamera(true);
        m_Step = eStep::Play_Wait;
    } else if (m_Step == eStep::Play_Wait && (!m_EffectHndl || !m_EffectHndl->IsPlaying())) {
        EnableCamera(false);
        Destroy();
        m_Step = eStep::None;
    }
}

void BattleTitleCutIn::Destroy() {
    if (m_EffectHndl) {
        if (const auto system = GameSystem::Inst(); system && system->EffectMng()) {
            // The exchange clears the member, so calling Destroy again does nothing.
            system->EffectMng()->DestroyToCache(std::exchange(m_EffectHndl, nullptr));
        }
    }
}
