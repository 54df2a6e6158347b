#pragma once

#include "ui/framework/UIGroup.h"

class CharaContentsProfile;
class CharaContentsSkill;
class CharaContentsStatus;
class RadioButton;
class SelectedCharaInfoVoiceList;
class UserAbilityData;
class UserCharacterData;
class UserMasterOrbData;
class UserWeaponData;

/// The four tabs about one character. A tab is filled anew whenever it is shown.
class CharaStatusGroup : public UIGroup {
    COMPONENT(CharaStatusGroup, UIGroup);

public:
    enum class eStatusCategoryType { Status, Skill, Profile, Voice };

    /// Once. Weapon, orb and board may be empty.
    void Setup(Ref<UserCharacterData> character, Ref<UserWeaponData> weapon, Ref<UserMasterOrbData> orb,
               Ref<UserAbilityData> ability);
    void Destroy();
    void Open() override;
    void OnChangeIndex(int index);
    /// For when the character has grown.
    void Refresh(Ref<UserCharacterData> character);

    void SetFriendship(int friendship, int64_t friendshipExp);
    void SetSkillExpGauge(bool disable) { m_DisableSkillExpGauge = disable; }
    void SetCurrentCategory(eStatusCategoryType category);
    void SetInteractableCategory(eStatusCategoryType category, bool flag);
    void SetActiveCategory(eStatusCategoryType category, bool flag);

    void SetStatusDetailCallback(Callback<> callback);
    void SetStatusInfoCallback(Callback<> callback);
    void SetCharacterToggleCallback(Callback<int> callback);
    void SetEvolutionToggleCallback(Callback<int> callback);
    void SetSkillAbilityInfoCallback(Callback<Ref<UserAbilityData>> callback);

    // The toggles of the status tab. On is the model, and the evolved form.
    bool GetCharacterToggleState() const;
    void SetCharacterToggleState(bool state);
    bool GetEvolutionToggleState() const;
    void SetEvolutionToggleState(bool state);
    void SetEvolutionToggleUndecided();
    void SetActiveCharacterToggleState(bool state, bool isActive);
    void SetActiveEvolutionToggleState(bool state, bool isActive);
    /// Locks both toggles until LoadToggleState.
    void SaveToggleState();
    void LoadToggleState();

private:
    void EmptyLists();
    void Fill(eStatusCategoryType category);

    Handle<RadioButton> m_RadioButton;
    Handle<CharaContentsStatus> m_Status;
    Handle<CharaContentsSkill> m_Skill;
    Handle<CharaContentsProfile> m_Profile;
    Handle<SelectedCharaInfoVoiceList> m_VoiceList;
    int m_FriendShip = 0;
    int64_t m_FriendShipExp = 0;
    bool m_DisableSkillExpGauge = false;
    /// The icon on which the skill tab opens again.
    int m_PrevSkillIndex = -1;
    Ref<UserCharacterData> m_UserCharaData;
    Ref<UserWeaponData> m_UserWeaponData;
    Ref<UserMasterOrbData> m_UserOrbData;
    Ref<UserAbilityData> m_UserAbilityData;
};
