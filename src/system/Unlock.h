#pragma once

class CharaQuestUnlock;
class WeaponUnlock;

/// Announces, one after the other, what has just become available: stories, characters' own weapons, character
/// quests. Call Play, poll IsPlaying, then read GetResult.
class Unlock {
public:
    enum class eStartPoint { CharaADV, WeaponUnlock, CharaQuestUnlock };
    enum class eResult { None = -1, Success, Success_GotoADV, Success_GotoCharaQuest };

    Unlock();

    void Play(eStartPoint startPoint, bool isCallOnHome, bool disableGotoCharaQuest);
    bool IsPlaying() const { return m_UnlockStep != eUnlockStep::None && m_UnlockStep != eUnlockStep::End; }
    eResult GetResult() const { return m_Result; }

    void Update();
    void ForceResetOnReturnTitle();

    const Ref<WeaponUnlock>& GetWeaponUnlock() const { return m_WeaponUnlock; }
    const Ref<CharaQuestUnlock>& GetCharaQuestUnlock() const { return m_CharaQuestUnlock; }

private:
    enum class eUnlockStep {
        None = -1,
        CharaADV_Start,
        CharaADV_Wait,
        WeaponUnlock_Start,
        WeaponUnlock_Wait,
        CharaQuestUnlock_Start,
        CharaQuestUnlock_Wait,
        End
    };

    /// Does the work of the current step and gives the next, which is the same while it waits.
    eUnlockStep RunStep();
    eUnlockStep WaitForStories();
    eUnlockStep StartCharaQuests();
    eUnlockStep WaitForCharaQuests();
    void InputBlock(bool flg);

    Ref<WeaponUnlock> m_WeaponUnlock;
    Ref<CharaQuestUnlock> m_CharaQuestUnlock;
    eUnlockStep m_UnlockStep = eUnlockStep::None;
    eResult m_Result = eResult::None;
    bool m_IsCallOnHome = false;
    bool m_DisableGotoCharaQuest = false;
    Handle<Node> m_InputBlockObj;
};
