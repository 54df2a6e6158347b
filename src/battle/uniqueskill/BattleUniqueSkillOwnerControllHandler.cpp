#include "battle/uniqueskill/BattleUniqueSkillOwnerControllHandler.h"
#include "battle/cutin/BattleCutInUtility.h"

#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "platform/animation/ClipPlayer.h"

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

void BattleUniqueSkillOwnerControllHandler::Play() {
    // A cinematic that brings no clip for the owner's parts leaves the owner in its pose.
    if (m_CorvelAnimCtrl && m_CorvelAnimCtrl->GetReferenceAnimHandler(PLAY_KEY)) {
        m_CorvelAnimCtrl->Play(PLAY_KEY, 0, WrapMode::ClampForever);
    }
}

void BattleUniqueSkillOwnerControllHandler::Pause() {
    if (m_CorvelAnimCtrl) {
        m_CorvelAnimCtrl->Pause();
    }
}

bool BattleUniqueSkillOwnerControllHandler::IsPlaying() const {
    if (!m_CorvelAnimCtrl) {
        return false;
    }
    return BattleCutInUtility::IsPlaying(*m_CorvelAnimCtrl);
}

float BattleUniqueSkillOwnerControllHandler::GetMaxSec() const {
    const Ref<ReferenceAnimHandler> clip =
        m_CorvelAnimCtrl ? m_CorvelAnimCtrl->GetReferenceAnimHandler(PLAY_KEY) : nullptr;
    return clip ? clip->m_AnimationTime : 0;
}

float BattleUniqueSkillOwnerControllHandler::GetPlayingSec() const {
    // Before the first pose the normalized time is below 0; the clip has not begun.
    return m_CorvelAnimCtrl ? GetMaxSec() * std::max(m_CorvelAnimCtrl->m_NormalizedPlayTime, 0.0f) : 0;
}

WrapMode BattleUniqueSkillOwnerControllHandler::GetWrapMode() const {
    return m_CorvelAnimCtrl ? m_CorvelAnimCtrl->m_WrapMode : static_cast<WrapMode>(0);
}

void BattleUniqueSkillOwnerControllHandler::Destroy() {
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
