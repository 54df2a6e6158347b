/*
 * Builds the jump's stage around its mesh root, hangs the members on the locators and runs stage
 * and members together. Setup comes first; without a mesh root the handles stay null and the other
 * calls do nothing. Destroy gives the members and the camera back, and has to run before the
 * stage's node goes.
 */
#include "battle/together/BattleMireloJumpObjectHandler.h"
#include "battle/cutin/BattleCutInUtility.h"

#include "battle/battler/CharacterBattle.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterHandler.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/effects/CorvelParticleEmitter.h"
#include "platform/animation/ClipPlayer.h"

FIELDS(BattleMireloJumpObjectHandler);

void BattleMireloJumpObjectHandler::Setup(const std::string& resourceName,
                                          const Handle<CorvelAnimClipHolder>& clipHolder,
                                          const std::vector<Handle<CharacterHandler>>& charaHndls) {
    m_BaseTransform = GetNode()->Find(CharacterUtility::ConvertCorvelFbx2TemplateObjPath(resourceName, false));
    if (!m_BaseTransform) {
        return;
    }
    m_Anim = m_BaseTransform->GetComponent<ClipPlayer>();
    m_CorvelAnimCtrl = m_BaseTransform->AddComponent<CorvelAnimCtrl>();
    m_CsbHndl = m_BaseTransform->GetComponent<CsbHandler>();
    m_CorvelAnimCtrl->Open();
    // The clip is added between Open and Close, and Play later starts it by PLAY_KEY.
    m_CorvelAnimCtrl->AddClip(m_CsbHndl, clipHolder);
    m_CorvelAnimCtrl->Close();
    m_CharaHndls = charaHndls;
    for (int i = 0; i < Count(m_CharaHndls); ++i) {
        // The count chooses the locator set: three members take loc_3_0 to loc_3_2. A null member
        // still uses up its place.
        SetCharaParent(m_CharaHndls[i], GetLocator(Count(m_CharaHndls), i));
    }
}

Handle<Node> BattleMireloJumpObjectHandler::GetLocator(int total, int index) const {
    return m_BaseTransform ? m_BaseTransform->Find(Format(LOCATOR_KEY, total, index)) : nullptr;
}

void BattleMireloJumpObjectHandler::SetCharaParent(const Handle<CharacterHandler>& charaHndl,
                                                   const Handle<Node>& locator) const {
    if (!charaHndl) {
        return;
    }
    charaHndl->GetNode()->SetParent(locator, Keep::Local);
    charaHndl->ResetScale();
    // The parent change keeps the local values, so the old offset has to be cleared for the member
    // to stand exactly on its locator.
    charaHndl->GetNode()->SetLocalPosition({});
}

void BattleMireloJumpObjectHandler::AttachCamera(const Handle<Camera>& camera) {
    if (m_CsbHndl) {
        m_CsbHndl->AttachCamera(0, camera);
    }
}

void BattleMireloJumpObjectHandler::DetachCamera() {
    if (m_CsbHndl) {
        m_CsbHndl->DetachCamera();
    }
}

void BattleMireloJumpObjectHandler::DetachAllCharas() {
    for (const Handle<CharacterHandler>& chara : m_CharaHndls) {
        if (chara) {
            // Leaves the member without a parent, so it no longer belongs to the stage when that
            // is destroyed.
            chara->GetNode()->SetParent(nullptr, Keep::Local);
        }
    }
    m_CharaHndls.clear();
}

void BattleMireloJumpObjectHandler::Destroy() {
    DetachAllCharas();
    DetachCamera();
    // With these handles null, a later Play, Pause or camera call falls through its check.
    m_BaseTransform = nullptr;
    m_CorvelAnimCtrl = nullptr;
    m_CsbHndl = nullptr;
}

void BattleMireloJumpObjectHandler::Play() {
    if (!m_CsbHndl || !m_CorvelAnimCtrl) {
        return;
    }
    // Particles from before are cleared ahead of the clip's start.
    BattleCutInUtility::KillParticles(m_CsbHndl);
    m_CorvelAnimCtrl->Play(PLAY_KEY, 0, WrapMode::ClampForever);
    for (int i = 0; i < Count(m_CharaHndls); ++i) {
        if (m_CharaHndls[i] && m_CharaHndls[i]->CharaBattle()) {
            // The index is the member's place, the same that chose its locator.
            m_CharaHndls[i]->CharaBattle()->RequestMireloJump(i);
        }
    }
}

void BattleMireloJumpObjectHandler::Pause() {
    if (m_CorvelAnimCtrl) {
        m_CorvelAnimCtrl->Pause();
    }
}

bool BattleMireloJumpObjectHandler::IsPlaying() const {
    if (!m_CorvelAnimCtrl) {
        return false;
    }
    return BattleCutInUtility::IsPlaying(*m_CorvelAnimCtrl);
}
