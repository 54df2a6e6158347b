#pragma once

#include "character/info/CharaStatusGroup.h"
#include "data/master/SceneInfo.h"
#include "system/SingletonComponent.h"
#include "ui/framework/overlays/GlobalUI.h"

class CharaDetailUI;
class UserAbilityData;
class UserCharacterData;
class UserMasterOrbData;
class UserSupportData;
class UserWeaponData;

/// The one way into a character's detail screen. It lays the screen over whatever scene is up, borrows the header's
/// back button while it is shown, and on close clears a new character's mark and keeps that in the offline save.
class CharaDetailPlayer : public SingletonComponent<CharaDetailPlayer> {
    COMPONENT(CharaDetailPlayer, SingletonComponent<CharaDetailPlayer>);

public:
    using eStatusCategoryType = CharaStatusGroup::eStatusCategoryType;
    /// The screen's, repeated here so that a caller need not include the screen.
    enum class eCategory { Status, Upgrade, LimitBreak, Evolution, Num };
    enum class eMode { Normal, StateOnly, ProfileOnly };
    enum class eStep { Hide, UILoad, LoadWait, SetupAndPlayIn, Main, Unlock, UnloadBegin, UnloadWait, TitleBack };

    /// Ignored unless the overlay is hidden. It clears OnClose and resets the header title, so subscribe after it.
    void Open(eCategory initialCategory, Ref<UserCharacterData> userCharacterData, Ref<UserWeaponData> userWeaponData,
              Ref<UserMasterOrbData> userOrbData, Ref<UserAbilityData> userAbilityData, eMode mode = eMode::Normal,
              eStatusCategoryType startTab = eStatusCategoryType::Status, bool disableVoiceTab = false);
    void Open(Ref<UserCharacterData> userCharacterData, Ref<UserWeaponData> userWeaponData,
              Ref<UserMasterOrbData> userOrbData, Ref<UserAbilityData> userAbilityData, eMode mode = eMode::Normal,
              eStatusCategoryType startTab = eStatusCategoryType::Status, bool disableVoiceTab = false);
    /// An owned character, by management id; one that the player does not hold is ignored.
    void Open(int64_t charaMngID, bool profileStart);
    /// A member of the player's battle party, with the slot's weapon and the party's orb.
    void OpenManagedBattlePartyMember(int partyIndex, int partySlotIndex);
    /// Another player's support character, shown with that player's friendship.
    void Open(const UserSupportData& supportData, Ref<UserMasterOrbData> userOrbData);
    /// A character that the player need not own, at its first level.
    void OpenProfileOnly(int charaId, int arousalLv);

    /// For the next opening only.
    void SetCategoryPermission(bool permitUpgrade, bool permitLimitBreak, bool permitEvolution);
    void SetSceneInfo(eSceneInfo sceneInfo) { m_SceneInfo = sceneInfo; }
    void SetPlayOutSceneInfo(bool isPlayOut) { m_IsPlayOutSceneInfo = isPlayOut; }

    /// True until everything is unloaded; read the results once it turns false.
    bool IsOpen() const { return m_Step != eStep::Hide; }
    eStep Step() const { return m_Step; }
    void Close();
    /// For the return to the title, which tears down the screen itself.
    void ForceHide();

    const std::optional<int>& Friendship() const { return m_FriendShip; }
    const std::optional<int64_t>& FriendshipExp() const { return m_FriendShipExp; }
    bool IsTransitTrigger() const { return m_IsTransitTrigger; }
    const Ref<GlobalUI::SceneInfoStack>& SceneInfoStack() const { return m_SceneInfoStack; }
    eCategory LastCategory() const { return m_LastCategory; }

    /// Raised as the close begins.
    Event<> OnClose;

private:
    void Update() override;
    void UpdateLoadWait();
    void UpdateSetupAndPlayIn();
    void UpdateMain();
    void UpdateUnlock();
    void UpdateUnloadBegin();
    void UpdateUnloadWait();
    /// Whether a new mark was cleared and saved.
    bool Request_CharacterSetShown();
    void OnClickBackButton(bool isCallFromShortCut);
    void OnStartIllustView();
    void OnEndIllustView();
    void LeaveInputBlock();

    eStep m_Step = eStep::Hide;
    eMode m_Mode = eMode::Normal;
    Handle<CharaDetailUI> m_UI;
    Event<bool> m_SavedBackButtonCallBack;
    Ref<GlobalUI::SceneInfoStack> m_SceneInfoStack;
    eStatusCategoryType m_StartTab = eStatusCategoryType::Status;
    bool m_IsInputBlock = false;
    bool m_DisableVoiceTab = false;
    bool m_DisableSkillExpGauge = false;
    Ref<UserCharacterData> m_UserCharacterData;
    Ref<UserWeaponData> m_UserWeaponData;
    Ref<UserMasterOrbData> m_UserOrbData;
    Ref<UserAbilityData> m_UserAbilityData;
    /// A support character's, instead of the player's own.
    std::optional<int> m_FriendShip;
    std::optional<int64_t> m_FriendShipExp;
    eCategory m_InitialCategory = eCategory::Status;
    eCategory m_LastCategory = eCategory::Status;
    bool m_IsTransitTrigger = false;
    /// By category; Status is always allowed.
    std::array<bool, 4> m_CategoryPermission{true, false, false, false};
    eSceneInfo m_SceneInfo = eSceneInfo::CharaDetail;
    bool m_IsPlayOutSceneInfo = true;
    /// The cue sheet that this opening loaded, to release it whatever way the opening ends.
    std::string m_VoiceCueSheet;
};
