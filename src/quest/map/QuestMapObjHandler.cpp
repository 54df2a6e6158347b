/*
 * Runs the model of one map point: its appear and idle animations, its visibility, and the press
 * that counts as a tap. Play records the current type, and Update moves Appear on to Idle when the
 * clip ends, which the map's opening waits for. A press starts a hold, and a click becomes OnTap
 * only while that hold lasts; time, leaving the model or a camera gesture ends it.
 */
#include "quest/map/QuestMapObjHandler.h"

#include "assets/sound/SoundManager.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"

FIELDS(QuestMapObjHandler, m_ID, m_Transform, m_Anim, m_CorvelAnimCtrl, m_CorvelAnimClipHolders, m_CsbHndl);

void QuestMapObjHandler::OnCreate() {
    // Clips can be added only with a controller, a model and at least one holder; they go in
    // between Open and Close.
    if (m_CorvelAnimCtrl && !m_CorvelAnimClipHolders.empty() && m_CsbHndl) {
        m_CorvelAnimCtrl->Open();
        for (const Handle<CorvelAnimClipHolder>& holder : m_CorvelAnimClipHolders) {
            m_CorvelAnimCtrl->AddClip(m_CsbHndl, holder);
        }
        m_CorvelAnimCtrl->Close();
    }
    m_Model.Setup(m_CsbHndl);
    // The map's camera draws this layer alone.
    m_Model.SetLayer(GetNode(), "QuestMap");
}

void QuestMapObjHandler::Update() {
    if (m_IsHold) {
        m_HoldCount += Time::Delta();
        if (m_HoldCount > HOLD_LIMIT_SEC) {
            ResetHold();
        }
    }
    // Without an animation controller IsPlayingAnim is false, so Appear ends at the next Update
    // and the opening can't get stuck on it.
    if (m_CurrentAnimType == eAnimType::Appear && !IsPlayingAnim()) {
        Play(eAnimType::Idle);
    }
}

const char* QuestMapObjHandler::GetAnimPlayKey(eAnimType animType) {
    return HasIndex(PLAY_KEYS, ToInt(animType)) ? PLAY_KEYS[ToInt(animType)] : "";
}

void QuestMapObjHandler::Play(eAnimType animType) {
    // Set even when there is no controller, because others follow the state through it.
    m_CurrentAnimType = animType;
    if (!m_CorvelAnimCtrl) {
        return;
    }
    if (animType == eAnimType::Appear) {
        m_CorvelAnimCtrl->Play(GetAnimPlayKey(animType), 0, WrapMode::ClampForever);
        if (const auto game = GameSystem::Inst()) {
            game->SoundMng()->PlaySE(eSoundSeListDB::QUEST_MAP_APPEAR);
        }
    } else if (animType == eAnimType::Idle) {
        m_CorvelAnimCtrl->Play(GetAnimPlayKey(animType), 0, WrapMode::Loop);
    }
}

bool QuestMapObjHandler::IsPlayingAnim() const {
    if (!m_CorvelAnimCtrl) {
        return false;
    }
    // A clamped clip holds its last frame, so its end is read from the normalized time reaching 1,
    // not from the play state.
    if (m_CorvelAnimCtrl->m_WrapMode == WrapMode::ClampForever) {
        return m_CorvelAnimCtrl->m_NormalizedPlayTime < 1;
    }
    return m_CorvelAnimCtrl->GetPlayState() == CorvelAnimCtrl::ePlayState_Play;
}

void QuestMapObjHandler::EnableRender() {
    GetNode()->SetActive(true);
    // Overwrites the current animation; a caller that wants Appear must play it after this call.
    Play(eAnimType::Idle);
}

void QuestMapObjHandler::DisableRender() {
    if (m_CsbHndl) {
        m_Model.KillParticle();
    }
    if (m_CorvelAnimCtrl) {
        m_CorvelAnimCtrl->Pause();
    }
    GetNode()->SetActive(false);
}

void QuestMapObjHandler::ResetHold() {
    m_IsHold = false;
    m_HoldCount = 0;
}

void QuestMapObjHandler::OnPointerDown(const PointerEventData& event) {
    if (CustomButton::JudgeOnPointer(event, m_IsEnableInput, false)) {
        m_IsHold = true;
        m_HoldCount = 0;
    }
}

void QuestMapObjHandler::OnPointerClick(const PointerEventData& event) {
    if (CustomButton::JudgeOnPointer(event, m_IsEnableInput, false) && m_IsHold && m_HoldCount <= HOLD_LIMIT_SEC) {
        if (const auto game = GameSystem::Inst()) {
            game->SoundMng()->PlaySE(eSoundSeListDB::SYS_DECISION_1);
        }
        OnTap(Handle<QuestMapObjHandler>(this));
    }
    // Any click ends the hold, whether or not it counted as a tap, so each tap needs a new press.
    ResetHold();
}

void QuestMapObjHandler::OnPointerExit(const PointerEventData& /*event*/) {
    ResetHold();
}
