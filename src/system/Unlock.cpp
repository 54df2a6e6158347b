/*
 * Runs the announcements as a chain of steps, each with a start and a wait. Play only picks the
 * first step; Update does the work, so nothing is shown before the next Update. A later start
 * point leaves out the earlier announcements, and leaving for a story ends the run before the
 * weapons and quests. Input is blocked through a node that lives only as long as the block.
 */
#include "system/Unlock.h"

#include "growth/CharaQuestUnlock.h"
#include "system/GameSystem.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/CharaUnlockWindow.h"
#include "weapon/WeaponUnlock.h"

Unlock::Unlock() : m_WeaponUnlock(MakeRef<WeaponUnlock>()), m_CharaQuestUnlock(MakeRef<CharaQuestUnlock>()) {}

void Unlock::Play(eStartPoint startPoint, bool isCallOnHome, bool disableGotoCharaQuest) {
    InputBlock(true);
    m_IsCallOnHome = isCallOnHome;
    m_DisableGotoCharaQuest = disableGotoCharaQuest;
    m_Result = eResult::None;
    switch (startPoint) {
    case eStartPoint::CharaADV: m_UnlockStep = eUnlockStep::CharaADV_Start; break;
    case eStartPoint::WeaponUnlock: m_UnlockStep = eUnlockStep::WeaponUnlock_Start; break;
    case eStartPoint::CharaQuestUnlock: m_UnlockStep = eUnlockStep::CharaQuestUnlock_Start; break;
    }
}

void Unlock::Update() {
    // Both are updated before the check, so they keep running even when no announcement is in
    // progress here.
    m_WeaponUnlock->Update();
    m_CharaQuestUnlock->Update();
    if (!IsPlaying()) {
        return;
    }
    // Runs steps until one returns itself, which means it is waiting. When the weapons are done, a
    // single Update goes from WeaponUnlock_Wait through CharaQuestUnlock_Start to
    // CharaQuestUnlock_Wait, with no idle frame between.
    while (IsPlaying()) {
        const eUnlockStep next = RunStep();
        if (std::exchange(m_UnlockStep, next) == next) {
            return;
        }
    }
    // A result that sends the player elsewhere was set by its step and must not be overwritten.
    if (m_Result == eResult::None) {
        m_Result = eResult::Success;
    }
    InputBlock(false);
}

Unlock::eUnlockStep Unlock::RunStep() {
    switch (m_UnlockStep) {
    case eUnlockStep::CharaADV_Start:
        // Play has blocked input; the player needs it back to use the story window.
        InputBlock(false);
        GameSystem::Inst()->GetCharaUnlockWindow()->OpenStackADVPop();
        return eUnlockStep::CharaADV_Wait;
    case eUnlockStep::CharaADV_Wait: return WaitForStories();
    case eUnlockStep::WeaponUnlock_Start:
        InputBlock(true);
        m_WeaponUnlock->Play();
        return eUnlockStep::WeaponUnlock_Wait;
    case eUnlockStep::WeaponUnlock_Wait:
        return m_WeaponUnlock->IsPlaying() ? m_UnlockStep : eUnlockStep::CharaQuestUnlock_Start;
    case eUnlockStep::CharaQuestUnlock_Start: return StartCharaQuests();
    case eUnlockStep::CharaQuestUnlock_Wait: return WaitForCharaQuests();
    default: return m_UnlockStep;
    }
}

Unlock::eUnlockStep Unlock::WaitForStories() {
    const CharaUnlockWindow& window = *GameSystem::Inst()->GetCharaUnlockWindow();
    if (window.IsOpen()) {
        return m_UnlockStep;
    }
    if (!window.IsTransitADV()) {
        return eUnlockStep::WeaponUnlock_Start;
    }
    m_Result = eResult::Success_GotoADV;
    return eUnlockStep::End;
}

Unlock::eUnlockStep Unlock::StartCharaQuests() {
    InputBlock(false);
    // Uses the characters gathered by the weapon step, so it has to come after that step and
    // before the quests are played.
    if (m_IsCallOnHome && !m_DisableGotoCharaQuest) {
        m_CharaQuestUnlock->CheckAndStackUnlock_CharaLvUp({}, m_WeaponUnlock->GetReceivedUserCharaDatas());
    }
    m_CharaQuestUnlock->Play(m_DisableGotoCharaQuest);
    return eUnlockStep::CharaQuestUnlock_Wait;
}

Unlock::eUnlockStep Unlock::WaitForCharaQuests() {
    if (m_CharaQuestUnlock->IsPlaying()) {
        return m_UnlockStep;
    }
    m_WeaponUnlock->StopBGM();
    // Asked before Reset, while the answer still belongs to this run.
    if (m_CharaQuestUnlock->IsGotoQuest()) {
        m_Result = eResult::Success_GotoCharaQuest;
    }
    m_CharaQuestUnlock->Reset();
    return eUnlockStep::End;
}

void Unlock::ForceResetOnReturnTitle() {
    InputBlock(false);
}

void Unlock::InputBlock(bool flg) {
    // Blocking twice keeps the first node, and releasing without one does nothing, so steps can
    // call this without knowing the present state.
    if (flg && !m_InputBlockObj) {
        m_InputBlockObj = Node::Create("unlock_inputblockobj");
    }
    if (!m_InputBlockObj) {
        return;
    }
    if (const Handle<UIInputBlock> block = UIInputBlock::Global()) {
        block->SetBlockObj(m_InputBlockObj, flg);
    }
    if (!flg) {
        // Forgotten at once: the next step may want a new one before this one goes at the end of the frame.
        std::exchange(m_InputBlockObj, {})->Destroy();
    }
}
