#pragma once

class CharaStatus;
class ClassIcon;
class ElementIcon;
class OutputCharaParam;
class TemplateCloner;
class Text;
class UserAbilityData;
class UserCharacterData;
class UserMasterOrbData;
class UserSupportData;
class UserWeaponData;

/// One member's row of the party detail: icons, name, level, cost and the seven stats.
class PartyDetailCharaPanel : public Component {
    COMPONENT(PartyDetailCharaPanel, Component);

public:
    /// "  7+ 3", or "  7" without a weapon's cost.
    static std::string CostText(int charaCost, int weaponCost);
    /// " 30 / 50".
    static std::string LevelText(int lv, int maxLv);

    /// Every argument may be none; without a character the row is empty.
    void Apply(const Ref<UserCharacterData>& userCharaData, const Ref<UserWeaponData>& userWeaponData,
               const Ref<UserMasterOrbData>& userOrbData, const Ref<UserAbilityData>& userAbilityData);
    void Apply(const Ref<UserSupportData>& userSupportData, const Ref<UserMasterOrbData>& userOrbData);
    void ApplyParam(int charaID, int weaponID, int maxLv, int charaCost, const OutputCharaParam& param);
    void Clear();
    bool IsShown() const;

private:
    Handle<Node> m_CharaObj;
    Handle<TemplateCloner> m_CharaIconCloner;
    Handle<TemplateCloner> m_WeaponIconCloner;
    Handle<ElementIcon> m_ElementIcon;
    Handle<ClassIcon> m_ClassIcon;
    Handle<Text> m_CharaNameText;
    Handle<Text> m_LvText;
    Handle<Text> m_CostText;
    Handle<CharaStatus> m_CharaStatus;
};
