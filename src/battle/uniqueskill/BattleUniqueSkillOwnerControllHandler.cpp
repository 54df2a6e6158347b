#include "battle/uniqueskill/BattleUniqueSkillOwnerControllHandler.h"
#include "battle/cutin/BattleCutInUtility.h"

#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Time.h"

FIELDS(BattleUniqueSkillOwnerControllHandler);

void BattleUniqueSkillOwnerControllHandler::Setup(const Handle<CharacterHandler>& owner,
                                                  const std::vector<Handle<CorvelAnimClipHolder>>& clipHolders) {
    m_Owner = owner;
    m_CorvelAnimCtrl = GetNode()->AddComponent<CorvelAnimCtrl>();
    m_CorvelAnimCtrl->Init();
    m_ClipNames.clear();
    m_CorvelAnimCtrl->Open();
    const int partNum = owner && owner->CharaAnim() ? owner->CharaAnim()->ModelSetsNum() : 0;
    for (int i = 0; i < Count(clipHolders) && i < partNum; ++i) {
        const Ref<CharacterAnim::ModelSet>& part = owner->CharaAnim()->ModelSets()[i];
        if (!part || !part->m_CsbHndl || !clipHolders[i]) {
            continue;
        }
        m_CorvelAnimCtrl->AddClip(part->m_CsbHndl, clipHolders[i]);
        m_ClipNames.resize(i + 1);
        m_ClipNames[i] = clipHolders[i]->m_KestroAnimClip ? clipHolders[i]->m_KestroAnimClip->Name() : std::string();
    }
    m_CorvelAnimCtrl->Close();
}

bool BattleUniqueSkillOwnerControllHandler::HasClip() const {
    return m_CorvelAnimCtrl && m_CorvelAnimCtrl->GetReferenceAnimHandler(PLAY_KEY);
}

void BattleUniqueSkillOwnerControllHandler::Play() {
    if (HasClip()) {
        m_CorvelAnimCtrl->Play(PLAY_KEY, 0, WrapMode::ClampForever);
        return;
    }
    // An owner that brings no clip of its own would end the cinematic as it starts, its length being the clip's:
    // it holds its pose for a stand-in length instead, on which the stage, the sounds and the skill's timing run.
    m_StandInSec = 0;
    m_IsStandInPaused = false;
}

void BattleUniqueSkillOwnerControllHandler::Update() {
    if (m_StandInSec >= 0 && !m_IsStandInPaused) {
        m_StandInSec = std::min(m_StandInSec + Time::Delta(), STAND_IN_SEC);
    }
}

void BattleUniqueSkillOwnerControllHandler::Pause() {
    m_IsStandInPaused = true;
    if (m_CorvelAnimCtrl) {
        m_CorvelAnimCtrl->Pause();
    }
}

bool BattleUniqueSkillOwnerControllHandler::IsPlaying() const {
    if (!HasClip()) {
        return m_StandInSec >= 0 && !m_IsStandInPaused && m_StandInSec < STAND_IN_SEC;
    }
    return BattleCutInUtility::IsPlaying(*m_CorvelAnimCtrl);
}

float BattleUniqueSkillOwnerControllHandler::GetMaxSec() const {
    if (!HasClip()) {
        return STAND_IN_SEC;
    }
    return m_CorvelAnimCtrl->GetReferenceAnimHandler(PLAY_KEY)->m_AnimationTime;
}

float BattleUniqueSkillOwnerControllHandler::GetPlayingSec() const {
    if (!HasClip()) {
        return std::max(m_StandInSec, 0.0f);
    }
    // Before the first pose the normalized time is below 0; the clip has not begun.
    return GetMaxSec() * std::max(m_CorvelAnimCtrl->m_NormalizedPlayTime, 0.0f);
}

WrapMode BattleUniqueSkillOwnerControllHandler::GetWrapMode() const {
    return m_CorvelAnimCtrl ? m_CorvelAnimCtrl->m_WrapMode : static_cast<WrapMode>(0);
}

void BattleUniqueSkillOwnerControllHandler::Destroy() {
    m_StandInSec = -1;
    if (!m_CorvelAnimCtrl) {
        return;
    }
    m_CorvelAnimCtrl->Pause();
    if (m_Owner && m_Owner->CharaAnim()) {
        for (int i = 0; i < Count(m_ClipNames) && i < m_Owner->CharaAnim()->ModelSetsNum(); ++i) {
            const Ref<CharacterAnim::ModelSet>& part = m_Owner->CharaAnim()->ModelSets()[i];
            if (m_ClipNames[i].empty() || !part || !part->m_CsbHndl) {
                continue;
            }
            if (const Handle<ClipPlayer>& anim = part->m_CsbHndl->GetAnimationTarget()) {
                anim->Stop(m_ClipNames[i]);
                anim->RemoveClip(m_ClipNames[i]);
            }
        }
    }
    m_CorvelAnimCtrl = nullptr;
}
