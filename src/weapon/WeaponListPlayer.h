#pragma once

#include "system/SingletonComponent.h"
#include "ui/framework/overlays/GlobalUI.h"

class UserBattlePartyData;
class UserPartyData;
class UserSupportPartyData;
class WeaponListUI;

/// Lays the weapon list over the party edit, to choose the weapon of one slot. The choice goes into the party at once;
/// the party edit saves it later. While open it owns the header's back button; every way out gives it back.
class WeaponListPlayer : public SingletonComponent<WeaponListPlayer> {
    COMPONENT(WeaponListPlayer, SingletonComponent<WeaponListPlayer>);

public:
    enum class eStep { Hide, LoadUI, LoadWait, WaitBG, SetupAndPlayIn, Main, UnloadWait };

    /// Both are ignored while it is open, and clear OnClose: subscribe after.
    void Open(const Ref<UserBattlePartyData>& partyData, int slotIdx);
    void Open(const Ref<UserSupportPartyData>& supportPartyData, int slotIdx);
    bool IsOpen() const { return m_Step != eStep::Hide; }
    /// Only while the list is up.
    void Close();
    void GoToMenuEnd() { Close(); }
    /// For the return to the title, which unloads the screen itself.
    void ForceHide() { m_Step = eStep::Hide; }
    Event<>& OnClose() { return m_OnClose; }
    eStep Step() const { return m_Step; }
    const Handle<WeaponListUI>& UI() const { return m_UI; }

private:
    void Update() override;
    void BeginOpen();
    void UpdateSetupAndPlayIn();
    void UpdateMain();
    void UpdateUnloadWait();
    void OnClickBackButton(bool isCallFromShortCut);
    void OnClickButton();
    const UserPartyData& Party() const;
    /// Another slot of the party that holds the weapon, or -1.
    int OtherSlotOf(int64_t weaponMngID) const;
    void ChangeWeapon();

    eStep m_Step = eStep::Hide;
    Handle<WeaponListUI> m_UI;
    Ref<UserBattlePartyData> m_PartyData;
    Ref<UserSupportPartyData> m_SupportPartyData;
    int m_SlotIdx = -1;
    Event<bool> m_SavedBackButtonCallBack;
    Ref<GlobalUI::SceneInfoStack> m_SceneInfoStack;
    Event<> m_OnClose;
};
