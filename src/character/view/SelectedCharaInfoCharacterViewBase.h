#pragma once

#include "character/CharacterEnums.h"

class CharacterDataController;
class EquipWeaponCharacterDataController;

/// One way to portray a character. It loads, plays in, stays and plays out; a request names the state up to which it
/// goes on by itself. A request that does not fit the present state is ignored.
class SelectedCharaInfoCharacterViewBase : public Component {
    COMPONENT(SelectedCharaInfoCharacterViewBase, Component);

public:
    /// As a target, Invalid means that the owner takes every step; Num, given to a play-out, that the view finishes it.
    enum class eState { Invalid, Wait, Prepare, Prepared, In, Idle, Out, Num };

    /// Empty in Wait, with no permission given, advancing each frame by itself.
    virtual void Setup();
    virtual void Destroy() { m_FinishInCallback = nullptr; }
    /// `callback` runs whenever the view has played in. Permissions given before are kept.
    virtual void RequestLoad(int charaID, int weaponID, eState toStateAutomaticallyAdvance, Callback<> callback);
    /// A busy view drops the ids and, when shown, plays out; from there it may go on up to the target with the
    /// picture it has. Its controller asks again once it is at rest.
    virtual void ForceRequestLoad(int charaID, int weaponID, eState toStateAutomaticallyAdvance);
    virtual void ManualUpdateInternal();
    /// Loads the character first, unless it is the remembered one; a negative id is ignored.
    virtual void PlayIn(eState toStateAutomaticallyAdvance, int charaId, int weaponId);
    virtual void RequestPlayIn() { RegisterStateAutomaticAdvance(eState::In); }
    /// From Prepare or Prepared, into In at once. Any target but Invalid lets it finish its in-play by itself; it stays
    /// shown from there until it is played out.
    virtual void PlayIn(eState toStateAutomaticallyAdvance);
    /// Runs the callback and shows the view at once, whether or not its in-play has ended.
    virtual void FinishIn();
    virtual void PlayOut(bool autoFinish) { PlayOut(autoFinish ? eState::Num : eState::Invalid); }
    virtual void PlayOut(eState toStateAutomaticallyAdvance);
    /// From Out only; ends in Prepared, not in Wait.
    virtual void FinishWait();
    /// Takes a view that was never set up to Wait.
    virtual void Recovery();
    virtual void SetLimitBreak(int /*lb*/) {}
    virtual void SetArousal(eRare /*rarity*/, int /*arousalLevel*/) {}
    virtual void SetReflection(eRare /*rarity*/, int /*arousalLevel*/) {}
    virtual void Replace(int /*charaID*/) {}
    virtual bool IsPreparing() const { return false; }
    virtual bool IsAnimStateIn() const { return false; }
    virtual bool IsAnimStateOut() const { return false; }

    void PlayIn(eState toStateAutomaticallyAdvance, const EquipWeaponCharacterDataController& partyMember);
    void PlayIn(eState toStateAutomaticallyAdvance, const CharacterDataController& character);
    eState GetState() const { return m_State; }
    void SetManualUpdate(bool manualUpdate) { m_ManualUpdate = manualUpdate; }
    void ManualUpdate();

    /// Returning to Wait while allowed to leave it reloads the remembered character.
    void SetState(eState state);
    void SetStateAndRegisterStateAutomaticAdvanceRange(eState state, eState toStateAutomaticallyAdvance);
    /// Lets the view leave, once, each state from `begin` to the one before `end`.
    void RegisterStateAutomaticAdvanceRange(eState begin, eState end);
    void RegisterStateAutomaticAdvance(eState state) { Allow(state, true); }
    void ResetAllowStateAdvance(eState state) { Allow(state, false); }
    void ResetAllowStateAdvanceAll() { m_AllowStateAdvances = {}; }
    bool IsAllowStateAdvance(eState state) const;

protected:
    /// When it begins to play in, and to play out.
    virtual void OnBeginIn() {}
    virtual void OnBeginOut() {}
    bool CanLoad() const { return m_State == eState::Wait || m_State == eState::Prepared; }
    bool CanPlayIn() const { return m_State == eState::Prepare || m_State == eState::Prepared; }

    /// What it reloads when it returns to Wait: only a replaced illustration has one, as every load forgets them.
    int m_CharaID = -1;
    int m_WeaponID = -1;

private:
    void Update() override;
    void Allow(eState state, bool isAllowed);
    void ForgetIDs() { m_CharaID = m_WeaponID = -1; }

    eState m_State = eState::Invalid;
    std::array<bool, ToInt(eState::Num)> m_AllowStateAdvances{};
    bool m_ManualUpdate = false;
    Callback<> m_FinishInCallback;
};
