#pragma once

class UserCharacterData;
class UserWeaponData;
struct CharacterQuestListDB_Param;

/// Collects the characters whose quests their growth has just opened, and offers the player to go there.
class CharaQuestUnlock : public Tracked {
public:
    static bool CheckUnlockedCharaQuest(const CharacterQuestListDB_Param& charaQuestListParam);

    // Each is true when it found a quest that has just opened.
    /// With a `beforeLv` of -1, every level reached counts as new.
    bool CheckAndStackUnlock_CharaLvUp(int beforeLv, const UserCharacterData& after);
    /// `beforeLvs` pairs up with `afters`; when it is empty, no earlier level is known.
    bool CheckAndStackUnlock_CharaLvUp(const std::vector<int>& beforeLvs,
                                       const std::vector<Ref<UserCharacterData>>& afters);
    bool CheckAndStackUnlock_CharaEvolution(const UserCharacterData& after);
    bool CheckAndStackUnlock_WeaponEvolution(int64_t afterWeaponMngID);
    bool CheckAndStackUnlock_WeaponEvolution(const UserWeaponData& after);

    /// A character is stacked once.
    void AddUnlockData(int64_t charaMngID, int charaID);
    bool IsExistUnlockData() const { return !m_UnlockDatas.empty(); }
    std::vector<int> GetUnlockCharaIDs() const;

    /// True when the window opened.
    bool Play(bool disableGotoCharaQuest);
    bool IsPlaying() const { return m_Step != eStep::None && m_Step != eStep::End; }
    /// True once it has ended.
    bool Update() const { return m_Step == eStep::End; }
    void OnConfirmGotoQuest(bool isYes);
    bool IsGotoQuest() const { return m_IsGotoQuest; }
    /// Forgets the stack and the answer.
    void Reset();

private:
    enum class eStep { None = -1, GotoQuestConfirm, GotoQuestConfirm_Wait, End };

    struct UnlockData {
        int64_t m_CharaMngID;
        int m_CharaID;
    };

    /// Stacks the first owned card of that id, if one of its quests `hasOpened`.
    bool StackIfAny(int charaID, const std::function<bool(const CharacterQuestListDB_Param&)>& hasOpened);

    eStep m_Step = eStep::None;
    std::vector<UnlockData> m_UnlockDatas;
    bool m_IsGotoQuest = false;
};
