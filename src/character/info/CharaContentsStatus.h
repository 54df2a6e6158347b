#pragma once

class ArousalLvGauge;
class ArousalLvIcon;
class CharaStatus;
class CustomButton;
class ExpGauge;
class FriendshipGauge;
class LevelDisplay;
class RadioButton;
class Text;
class UserAbilityData;
class UserCharacterData;
class UserMasterOrbData;
class UserWeaponData;

/// The status tab: name, cost, level and the six stats, the gauges, and the two switches of the picture.
class CharaContentsStatus : public Component {
    COMPONENT(CharaContentsStatus, Component);

public:
    void Setup();
    /// Weapon, orb and board may be empty.
    void Apply(int friendship, int64_t friendshipExp, const Ref<UserCharacterData>& userCharacterData,
               const Ref<UserWeaponData>& userWeaponData, const Ref<UserMasterOrbData>& userOrbData,
               const Ref<UserAbilityData>& userAbilityData);
    void SetCostText(int charaCost, int weaponCost);
    void Destroy();

    // Option 0 of the character switch is the illustration, 1 the model; of the evolution switch, before and after.
    bool GetCharacterToggleState() const;
    bool GetEvolutionToggleState() const;
    void SetCharacterToggleState(bool state);
    void SetEvolutionToggleState(bool state);
    void SetEvolutionToggleUndecided();
    void SetActiveCharacterToggleState(bool state, bool isActive);
    void SetActiveEvolutionToggleState(bool state, bool isActive);
    void SaveToggleState();
    void LoadToggleState();

    void OnClickStatusDetailButton() { OnClickStatusDetailCallback(); }
    void OnClickInfoButton() { OnClickInfoCallback(); }
    void OnChangeIndexCharacterSwitch(int index) { OnClickCharacterCallback(index); }
    void OnChangeIndexEvolutionSwitch(int index) { OnClickEvolutionCallback(index); }

    Callback<> OnClickStatusDetailCallback;
    Callback<> OnClickInfoCallback;
    Callback<int> OnClickCharacterCallback;
    Callback<int> OnClickEvolutionCallback;

private:
    /// The option buttons in the order in which they are saved.
    std::array<Handle<CustomButton>, 4> ToggleButtons() const;
    static void SetActiveOption(const Handle<RadioButton>& toggle, bool state, bool isActive);

    Handle<Text> m_NameText;
    Handle<Text> m_CostText;
    Handle<LevelDisplay> m_LevelInfo;
    Handle<CharaStatus> m_StatusDisplay;
    Handle<ExpGauge> m_ExpGauge;
    Handle<ArousalLvIcon> m_ArousalIcon;
    Handle<ArousalLvGauge> m_AroualExpGauge;
    Handle<FriendshipGauge> m_FriendshipGauge;
    Handle<CustomButton> m_StatusDetailButton;
    Handle<RadioButton> m_CharacterToggle;
    Handle<RadioButton> m_EvolutionToggle;
    std::vector<bool> m_SaveToggleState;
};
