#pragma once

#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class CharaListScroll;
class CharaListWindow;

/// The edit scene's character list: one picker over the whole screen. What the player chose is read by the calling
/// state once the screen has played out.
class CharaListUI : public MenuUIBase {
    COMPONENT(CharaListUI, MenuUIBase);

public:
    enum class eStep { Hide, In, Idle, Out, Window, End, Num };
    enum class eButton { None = -1, Chara, CharaHold, Remove };
    enum class eMode { View, PartyEdit, Upgrade, LimitBreak, Evolution };

    void SetViewMode();
    void SetPartyEditMode(int partyIndex, int memberIndex);
    void SetSupportEditMode(int supportPartyIndex, int supportMemberIndex);
    void SetUpgradeMode();
    void SetEvolutionMode();
    void SetLimitBreakMode();
    void SetViewChangeMode();
    void SetAbilityListupMode();

    /// With `isPlayOutOnHoldChara` a hold ends the screen; otherwise it opens the character's detail.
    void Setup(bool isPlayOutOnHoldChara);
    void SetOnClickCallback(Callback<int64_t> handler);
    void ClearCallback();
    void SetScrollValue(float value);

    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void Destroy() override;

    eStep Step() const { return m_Step; }
    eButton SelectButton() const { return m_SelectButton; }
    int64_t SelectCharaMngID() const { return m_SelectCharaMngID; }
    int PartyIndex() const { return m_PartyIndex; }
    int MemberIndex() const { return m_MemberIndex; }
    const Handle<CharaListWindow>& Window() const { return m_CharaListGroup; }

private:
    void Update() override;
    void ChangeStep(eStep step);
    bool IsAnyAnimIn(int state) const;
    void ResetResult(int partyIndex, int memberIndex);
    void OnClickChara(int64_t charaMngID);
    void OnHoldChara(int64_t charaMngID);
    void OnClickRemove();

    eStep m_Step = eStep::Hide;
    Handle<CharaListScroll> m_Scroll;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<CharaListWindow> m_CharaListGroup;
    eButton m_SelectButton = eButton::None;
    int64_t m_SelectCharaMngID = -1;
    int m_PartyIndex = -1;
    int m_MemberIndex = -1;
};
